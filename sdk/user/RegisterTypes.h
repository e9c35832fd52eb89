#pragma once

namespace Sdk {
/// Registers the accounts manager and the app's answers it receives (idempotent).
void RegisterUserTypes();
} // namespace Sdk
