/*
 * Reads the loaded asset from the handle's provider, instantiates it when it is a template, and
 * adapts typed completion handlers for AddCompletion.
 */
#include "platform/bundlepkg/AssetHandle.h"

#include "platform/bundlepkg/detail/AssetProvider.h"

#include "engine/assets/GameObjectTemplate.h"

namespace platform::bundlepkg {

engine::Asset* AssetHandle::AssetObject() const { return IsValid() ? Provider()->GetAsset() : nullptr; }

engine::GameObject* AssetHandle::InstantiateSync(engine::Transform* parent) const {
    auto* templ = GetAssetObject<engine::GameObjectTemplate>();
    // Null covers both no asset and an asset of another kind.
    return templ ? templ->Instantiate(parent) : nullptr;
}

void AssetHandle::OnCompleted(std::function<void(AssetHandle&)> handler) {
    if (!handler) return;
    AddCompletion([this, handler = std::move(handler)] { handler(*this); });
}

} // namespace platform::bundlepkg
