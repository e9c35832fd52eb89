#pragma once

#include <string>

namespace Proj_ylm {

/// The notices the in-battle joystick screen shows for the match; the screen implements it and
/// the match finds it on the UI module's registry by the screen's class name.
class IJpyStickTips {
public:
    virtual ~IJpyStickTips() = default;
    /// The kill notice with the dead role's name.
    virtual void ShowKillTip(const std::string& name) = 0;
    /// The final-duel notice.
    virtual void ShowBattleTip() = 0;

    /// The open joystick screen's notices, or null.
    static IJpyStickTips* Open();
};

} // namespace Proj_ylm
