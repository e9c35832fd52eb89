#pragma once

namespace GameFramework {

/// Which volume setting scales a sound; 0 stands for every kind where an operation takes one.
enum class VoiceType { Music = 1, Sound = 2 };

} // namespace GameFramework
