#pragma once

namespace GameFramework {
/// Registers the start-up chain's modules and components and installs its parts of the module
/// host's operations (InstallGameFrameStartup); idempotent.
void RegisterStartupTypes();
/// Registers every type of the framework layer and the engine below it (idempotent).
void RegisterFrameworkTypes();
} // namespace GameFramework
