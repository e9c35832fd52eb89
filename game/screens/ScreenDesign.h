#pragma once

#include "engine/math/Vector2.h"

namespace Proj_ylm {

/// The resolution the screens' templates are laid out for: the UI canvas's scaler maps it onto
/// the screen (matching the width on screens taller than it, the height on wider ones).
inline constexpr engine::Vector2 kScreenDesignResolution{1080.0f, 1920.0f};

} // namespace Proj_ylm
