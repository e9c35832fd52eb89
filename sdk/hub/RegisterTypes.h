#pragma once

namespace Sdk {
/// Registers the SDK layer's components and the app's answers they receive (idempotent).
void RegisterTypes();
} // namespace Sdk
