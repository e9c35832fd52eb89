#include "engine/assets/Asset.h"

#include "engine/log/Debug.h"

#include <algorithm>
#include <array>
#include <vector>

namespace engine {

namespace {
constexpr std::array<std::string_view, 12> kKindNames = {
    "Text",     "Texture2D",     "Sprite",        "SpriteAtlas",        "Material",   "Font",
    "AudioClip", "AnimationClip", "AnimatorController", "GameObjectTemplate", "SceneAsset", "AssetBundleManifest",
};

std::vector<std::unique_ptr<Asset>>& Store() {
    static std::vector<std::unique_ptr<Asset>> store;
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
    if (asset) Store().push_back(std::move(asset));
}

int Asset::LiveCount() {
    return static_cast<int>(Store().size());
}

void Asset::DestroyNow() {
    auto& store = Store();
    auto it = std::find_if(store.begin(), store.end(), [this](const auto& p) { return p.get() == this; });
    if (it == store.end()) {
        Debug::LogWarning("Asset '" + GetName() + "' is not in the asset store; its owner frees it");
        return;
    }
    // Move out first so the store is consistent while the destructor runs.
    std::unique_ptr<Asset> doomed = std::move(*it);
    store.erase(it);
}

} // namespace engine
