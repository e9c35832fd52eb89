#pragma once

namespace Sdk {
/// Registers the tools manager with the app's answers it receives, and the tools' views (idempotent).
void RegisterToolsTypes();
} // namespace Sdk
