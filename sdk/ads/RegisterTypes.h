#pragma once

namespace Sdk {
/// Registers the ads manager and the app's answers it receives (idempotent).
void RegisterAdsTypes();
} // namespace Sdk
