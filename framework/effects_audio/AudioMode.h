#pragma once

namespace GameFramework {

/// Flat or spatial sound.
enum class AudioMode { A2D = 1, A3D = 2 };

} // namespace GameFramework
