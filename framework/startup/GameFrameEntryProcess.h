#pragma once

namespace GameFramework {
/// Installs the start-up chain's parts of GameFrameEntry's operations (the classic resource tick,
/// the services' reset at Shutdown, the process-wide settings and the hops between games) into
/// GameFrameStartup. Idempotent; the boot calls it with the framework's types.
void InstallGameFrameStartup();
} // namespace GameFramework
