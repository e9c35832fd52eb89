#pragma once

namespace Sdk {
/// Registers the SDK layer's types (RegisterTypes) and installs its answers to the framework's calls.
void InstallFrameworkBridge();
} // namespace Sdk
