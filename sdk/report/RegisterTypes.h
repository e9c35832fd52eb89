#pragma once

namespace Sdk {
/// Registers the report manager (idempotent).
void RegisterReportTypes();
} // namespace Sdk
