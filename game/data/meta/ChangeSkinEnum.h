#pragma once

namespace Proj_ylm {

/// The four kinds of skins the player owns and wears.
enum class ChangeSkinEnum : int { None = 0, Exterio = 1, Arms = 2, Skill = 3, BallEffects = 4 };

} // namespace Proj_ylm
