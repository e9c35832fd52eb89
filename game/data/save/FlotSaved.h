#pragma once

namespace Proj_ylm {

/// Float slots of the saved record; the value is the index in `FlotSavedArray`.
enum class FlotSaved : int {
    Music = 0,      ///< music volume, 0 to 1
    Sound = 1,      ///< sound volume, 0 to 1
    MaxSaved = 100, ///< array length, not a slot
};

} // namespace Proj_ylm
