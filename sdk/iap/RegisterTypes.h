#pragma once

namespace Sdk {
/// Registers the purchase manager and the app's answers it receives (idempotent).
void RegisterIapTypes();
} // namespace Sdk
