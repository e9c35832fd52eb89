#pragma once

#include "server/store/SaveStore.h"

#include <memory>
#include <string>

namespace saveserver {

/// Opens the store a `--store` text names: "sqlite:PATH" or a "postgresql://..." URI
/// ("postgres://" too). `connections` sizes the PostgreSQL pool. Throws StoreError.
std::unique_ptr<SaveStore> OpenStore(const std::string& spec, int connections);

} // namespace saveserver
