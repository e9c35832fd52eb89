#pragma once

namespace engine {

/// Registers the rendering components (called by RegisterEngineTypes).
void RegisterRenderTypes();

} // namespace engine
