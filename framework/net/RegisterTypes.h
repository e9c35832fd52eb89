#pragma once

namespace GameFramework {
/// Registers the types of this folder and hands the data layer the account server's save-data
/// sync (idempotent).
void RegisterNetTypes();
} // namespace GameFramework
