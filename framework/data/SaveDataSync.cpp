/*
 * Holds the installed sync in a function-local static created on first use; Install never stores
 * null, so Get can dereference it unchecked.
 */
#include "framework/data/SaveDataSync.h"

namespace GameFramework {

namespace {
std::shared_ptr<SaveDataSync>& Installed() {
    static std::shared_ptr<SaveDataSync> sync = std::make_shared<SaveDataSync>();
    return sync;
}
} // namespace

SaveDataSync& SaveDataSync::Get() { return *Installed(); }

void SaveDataSync::Install(std::shared_ptr<SaveDataSync> sync) {
    Installed() = sync ? std::move(sync) : std::make_shared<SaveDataSync>();
}

} // namespace GameFramework
