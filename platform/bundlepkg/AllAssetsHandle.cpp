/*
 * Reads the loaded assets from the handle's provider, guarding against an invalid handle, and
 * wraps typed completion handlers in the parameterless closure that AddCompletion takes.
 */
#include "platform/bundlepkg/AllAssetsHandle.h"

#include "platform/bundlepkg/detail/AssetProvider.h"

namespace platform::bundlepkg {

std::vector<engine::Asset*> AllAssetsHandle::AllAssetObjects() const {
    return IsValid() ? Provider()->GetAllAssets() : std::vector<engine::Asset*>{};
}

void AllAssetsHandle::OnCompleted(std::function<void(AllAssetsHandle&)> handler) {
    if (!handler) return;
    AddCompletion([this, handler = std::move(handler)] { handler(*this); });
}

} // namespace platform::bundlepkg
