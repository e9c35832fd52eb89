#pragma once

namespace Sdk {
/// Installs the SDK layer's answers to the framework's calls.
void InstallFrameworkBridge();
} // namespace Sdk
