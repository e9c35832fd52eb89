#pragma once

namespace engine {

/// Extra textures a camera renders for its shaders (flags).
enum class DepthTextureMode : int { None = 0, Depth = 1, DepthNormals = 2, MotionVectors = 4 };

} // namespace engine
