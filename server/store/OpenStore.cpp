#include "server/store/OpenStore.h"

#include "server/store/PostgresSaveStore.h"
#include "server/store/SqliteSaveStore.h"

namespace saveserver {

std::unique_ptr<SaveStore> OpenStore(const std::string& spec, int connections) {
    if (spec.starts_with("sqlite:")) {
        const std::string path = spec.substr(7);
        if (path.empty()) throw StoreError("--store sqlite: needs a file path");
        return std::make_unique<SqliteSaveStore>(path);
    }
    if (spec.starts_with("postgresql://") || spec.starts_with("postgres://"))
        return std::make_unique<PostgresSaveStore>(spec, connections);
    throw StoreError("unknown store '" + spec + "' (use sqlite:PATH or postgresql://...)");
}

} // namespace saveserver
