#pragma once

namespace Proj_ylm {

/// The testers' system menu. Only its local-time switch exists so far.
class SystemDebugMenu {
public:
    SystemDebugMenu() = delete;

    /// Stores 1 (on) or 0 (off) under "isLocal" in the stored preferences, which makes the time
    /// helpers read the device clock instead of the server's, and shows a toast saying so.
    static void SetUseLocalTime(bool useLocal);
    /// Whether the local-time switch is on.
    static bool IsUseLocalTime();
};

} // namespace Proj_ylm
