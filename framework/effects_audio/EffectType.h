#pragma once

namespace GameFramework {

/// Kinds of effect rows.
enum class EffectType { Normal = 0, Fly = 1, Line = 2, Scene = 3 };

} // namespace GameFramework
