#pragma once

namespace Proj_ylm {

/// How the battle screen's joystick base behaves under the finger.
enum class E_JoystickType : int {
    Normal = 0,        ///< the base stays where the layout puts it
    CanChangePos = 1,  ///< the base jumps to where the finger goes down
    CanMove = 2,       ///< as CanChangePos, and the base follows a finger beyond the radius
};

} // namespace Proj_ylm
