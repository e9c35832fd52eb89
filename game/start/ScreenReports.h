#pragma once

namespace Proj_ylm {

/// Reports every screen of the game as it opens (ui_open, with the screen opened before it)
/// and closes (ui_close, with the seconds it was open), from the UI module's "OpenUI" and
/// "CloseUI" messages.
class ScreenReports {
public:
    ScreenReports() = delete;
    /// Starts listening; later calls change nothing until the listeners are dropped.
    static void Listen();
};

} // namespace Proj_ylm
