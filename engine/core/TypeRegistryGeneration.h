#pragma once

#include <cstdint>

namespace engine {

/// Changes whenever a type is added to or dropped from the registry, so look-ups cached by type
/// name can tell they must be checked again.
std::uint64_t TypeRegistryGeneration();

} // namespace engine
