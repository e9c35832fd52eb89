#pragma once

namespace Sdk {
/// Registers the hub, its app-information manager, the video button and their answers (idempotent).
void RegisterHubTypes();
} // namespace Sdk
