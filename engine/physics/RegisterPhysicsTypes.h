#pragma once

namespace engine {

/// Registers the physics components (called by RegisterEngineTypes).
void RegisterPhysicsTypes();

} // namespace engine
