#pragma once

namespace engine {

/// Registers the animation components and curve records (called by RegisterEngineTypes).
void RegisterAnimationTypes();

} // namespace engine
