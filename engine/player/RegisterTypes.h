#pragma once

namespace engine {
/// Registers the engine's own component types (idempotent).
void RegisterEngineTypes();
} // namespace engine
