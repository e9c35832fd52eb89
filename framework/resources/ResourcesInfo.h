#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "framework/kernel/Any.h"
#include "framework/resources/IResCallBackInfo.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class AssetBundle;
class GameObject;
class Sprite;
class Texture2D;
} // namespace engine

namespace GameFramework {

/// Handle of one bundle loaded by the classic resource module. The module makes it when the
/// bundle's loader first completes and hands the same handle to every completion callback of
/// that bundle; releasing it (ResourcesModule::UnloadUnusedBundle) gives the module's bundle
/// reference back. Objects taken from it belong to the bundle and go when the bundle is
/// unloaded. Main thread.
class ResourcesInfo : public IResCallBackInfo, public std::enable_shared_from_this<ResourcesInfo> {
public:
    /// Called with the handle when the module releases it.
    using OnUnloadedHandler = std::function<void(const std::shared_ptr<ResourcesInfo>&)>;

    ResourcesInfo() = default;
    /// A handle of `bundleName` without a bundle (not ready).
    explicit ResourcesInfo(std::string bundleName) : bundleName(std::move(bundleName)) {}

    // State
    /// Released; set once, never cleared.
    bool isReleased = false;
    /// Set by the loader that made the handle; called once on release.
    OnUnloadedHandler onUnloaded;
    /// Lower-case logical name of the bundle.
    std::string bundleName;
    /// Arguments of the request that completed the load first.
    ObjectArray args;
    /// The bundle was handed over and the main object may be taken.
    bool isReady = false;

    const std::string& BundleName() const { return bundleName; }
    /// The loaded bundle; null when there is none, after release or once the bundle was unloaded.
    std::shared_ptr<engine::AssetBundle> MyAssetBundle() const;
    /// Hands the handle its bundle (the module does this when the load completes).
    void SetAssetBundle(std::shared_ptr<engine::AssetBundle> bundle);
    /// No bundle behind the handle.
    bool IsEmpty() const { return !MyAssetBundle(); }

    // IResCallBackInfo
    /// The bundle's first asset, loaded on first use; null before the handle is ready, without
    /// a bundle or when the bundle lists no asset (the last two logged as errors).
    engine::Object* mainObject() override;
    using IResCallBackInfo::Instantiate;
    /// A clone of the main object when it is an object template, named after it; else null.
    engine::GameObject* Instantiate(bool active) override;
    /// The same clone placed at `position` with `rotation` (world).
    engine::GameObject* Instantiate(const engine::Vector3& position, const engine::Quaternion& rotation, bool active);
    const ObjectArray& GetArgs() const override { return args; }

    // Assets
    /// The asset `assetName` of type T from the bundle, loaded at once; null when the bundle is
    /// gone or holds no such asset.
    template <class T>
    T* LoadAsset(std::string_view assetName) {
        return static_cast<T*>(LoadAssetOfKind(assetName, T::StaticKind));
    }
    engine::Asset* LoadAssetOfKind(std::string_view assetName, engine::AssetKind kind);
    /// A sprite over the whole main texture with the pivot given (0 to 1), made once and kept;
    /// null when the main object is no texture.
    engine::Sprite* LoadSprite(float pivotX, float pivotY);
    /// A texture holding the pixels of the sprite `spriteName` of the main sprite atlas, made once
    /// per sprite name and kept; null when the main object is no atlas or lacks the sprite.
    engine::Texture2D* LoadTextureForAtlas(const std::string& spriteName);

    // Release
    /// Forgets the bundle, the caches and the arguments; with `notify` calls onUnloaded once.
    /// Marks the handle released. Used by the module.
    void Release(bool notify);
    /// Checks that `user` exists; a null user throws GameFrameworkException "Please set the user!".
    void CheckUser(const engine::Object* user) const;

private:
    std::weak_ptr<engine::AssetBundle> m_bundle;
    engine::Ref<engine::Asset> m_mainObject;
    engine::Ref<engine::Sprite> m_sprite;
    std::map<std::string, engine::Ref<engine::Texture2D>, std::less<>> m_atlasTextures;
};

} // namespace GameFramework
