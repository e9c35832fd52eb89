#pragma once

namespace GameFramework {

/// The kind of action a node builds for a row.
enum class AudioActionType { Once = 1, Loop = 2, Fade = 3, LoopFade = 4 };

} // namespace GameFramework
