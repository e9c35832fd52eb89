#pragma once

#include "engine/core/Object.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Kinds of asset a bundle can hold; the names are written into the table of contents.
enum class AssetKind {
    Text,
    Texture2D,
    Sprite,
    SpriteAtlas,
    Material,
    Font,
    AudioClip,
    AnimationClip,
    AnimatorController,
    GameObjectTemplate,
    SceneAsset,
    AssetBundleManifest,
};

/// The kind's name as stored in bundles ("Texture2D").
std::string_view AssetKindName(AssetKind kind);
/// The kind of a stored name; empty for unknown names.
std::optional<AssetKind> AssetKindFromName(std::string_view name);

/// Base of loaded assets. Every asset is owned by the process-wide asset store once adopted;
/// others hold Ref<T> handles, which read empty after Object::Destroy.
class Asset : public Object {
public:
    explicit Asset(std::string name) : Object(std::move(name)) {}
    /// The kind, which selects how the asset is stored in a bundle.
    virtual AssetKind Kind() const = 0;

    /// Hands an asset to the store and answers it (non-owning).
    template <class T>
    static T* Adopt(std::unique_ptr<T> asset) {
        T* raw = asset.get();
        AdoptAsset(std::move(asset));
        return raw;
    }
    /// Number of live assets in the store.
    static int LiveCount();

protected:
    void DestroyNow() override;

private:
    static void AdoptAsset(std::unique_ptr<Asset> asset);
};

} // namespace engine
