#pragma once

namespace Sdk {
/// Registers the SDK layer's components and the app's answers they receive, folder by folder,
/// and links the folders that reach the managers above them (idempotent).
void RegisterTypes();
} // namespace Sdk
