#pragma once

namespace GameFramework {
/// Registers the scene components of web requests, downloads and the remote log.
void RegisterTransferTypes();
} // namespace GameFramework
