/*
 * Keeps the process-wide store that owns adopted assets, and translates asset kinds to and from
 * the names bundles use. AdoptAsset links an asset into a list and indexes it by address;
 * DestroyNow uses that index to unlink and free it. Nothing here locks the store.
 */
#include "engine/assets/Asset.h"
#include "engine/assets/LiveAssets.h"

#include "engine/log/Debug.h"

#include <array>
#include <iterator>
#include <list>
#include <unordered_map>

namespace engine {

namespace {
// Indexed by the enum's value, so the order must match AssetKind: Font has the value 5 and its
// name sits at index 5. Renaming an entry makes bundles written with the old name fail to open.
constexpr std::array<std::string_view, 12> kKindNames = {
    "Text",     "Texture2D",     "Sprite",        "SpriteAtlas",        "Material",   "Font",
    "AudioClip", "AnimationClip", "AnimatorController", "GameObjectTemplate", "SceneAsset", "AssetBundleManifest",
};

/// Every live asset in the order it was adopted, with an index by address, so destroying one
/// does not search the others.
struct AssetStore {
    std::list<std::unique_ptr<Asset>> assets;
    std::unordered_map<const Asset*, std::list<std::unique_ptr<Asset>>::iterator> index;
};

AssetStore& Store() {
    static AssetStore store;
    return store;
}
} // namespace

std::string_view AssetKindName(AssetKind kind) {
    return kKindNames[static_cast<std::size_t>(kind)];
}

std::optional<AssetKind> AssetKindFromName(std::string_view name) {
    for (std::size_t i = 0; i < kKindNames.size(); ++i)
        if (kKindNames[i] == name) return static_cast<AssetKind>(i);
    return std::nullopt;
}

void Asset::AdoptAsset(std::unique_ptr<Asset> asset) {
    if (!asset) return;
    AssetStore& store = Store();
    const Asset* key = asset.get();
    store.assets.push_back(std::move(asset));
    // List iterators survive insertions and removals elsewhere in the list, which is what lets the
    // index keep them.
    store.index.emplace(key, std::prev(store.assets.end()));
}

int Asset::LiveCount() {
    return static_cast<int>(Store().assets.size());
}

void Asset::DestroyNow() {
    AssetStore& store = Store();
    auto found = store.index.find(this);
    if (found == store.index.end()) {
        Debug::LogWarning("Asset '" + GetName() + "' is not in the asset store; its owner frees it");
        return;
    }
    // Move out first so the store is consistent while the destructor runs.
    std::unique_ptr<Asset> doomed = std::move(*found->second);
    store.assets.erase(found->second);
    store.index.erase(found);
}

// Visits in adoption order. The visitor must not destroy the visited asset at once, because that
// erases the list node the loop stands on.
void ForEachLiveAsset(const std::function<void(const Asset&)>& visit) {
    for (const auto& asset : Store().assets)
        if (asset) visit(*asset);
}

} // namespace engine
