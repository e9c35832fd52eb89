#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Task.h"
#include "engine/routine/Waits.h"
#include "framework/kernel/GameFrameModule.h"
#include "framework/kernel/ModulePriority.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace engine {
class GameObject;
class Material;
class Sprite;
class SpriteAtlas;
class Texture2D;
} // namespace engine

namespace GameFramework {

class AssetBundleLoadOperation;

/// Framework module of the classic asset-bundle back end. Init creates the asset-bundle
/// manager and loads the running game's dependency manifest; afterwards the module fronts the
/// manager for awaitable loads (engine::Task) and callback loads (the Syn* forms) of assets,
/// object templates (a new clone per load), materials, sprite atlases and scenes.
///
/// Bundle names: every public load lower-cases the caller's name and adds the kind's folder and
/// extension plus ".pakx"; asset names keep their letter case. Nothing loaded through the
/// module is released before Shutdown. Loads still running when the module shuts down (or
/// goes away) end with none and store nothing. Main thread only.
class AssetbundleModule : public GameFrameModule {
    ENGINE_TYPE("GameFramework.AssetbundleModule")

public:
    /// Extension of every bundle file name.
    static constexpr std::string_view BundleExtension = ".pakx";
    /// Extension of scene bundles, before BundleExtension.
    static constexpr std::string_view SceneExtension = ".scnx";

    /// Progress of a scene load, 0..1, at most once per frame.
    using ProgressCallback = std::function<void(float)>;
    /// End of a callback scene load: the active scene's name, or empty when the scene did not load.
    using SceneCallback = std::function<void(const std::string&)>;

    AssetbundleModule();
    ~AssetbundleModule() override;

    // Module contract
    int Priority() const override { return ModulePriority::AssetbundleModule; }
    /// Arguments ignored. Already initialised: calls initCallback at once. Otherwise creates the
    /// bundle manager, empties the sprite and texture caches and loads the manifest over frames;
    /// initCallback follows two frames after the manifest load has ended.
    void Init(const ObjectArray& args) override;
    void Start() override {}
    void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) override {}
    /// Empties the caches, shuts the bundle manager down and clears isInit.
    void Shutdown() override;

    // Caches (references only; the module never destroys what they hold)
    /// The sprite stored under `name`, or null.
    engine::Sprite* GetSprite(std::string_view name) const;
    /// Stores `sprite` under `name`, replacing an existing entry.
    void AddSprite(const std::string& name, engine::Sprite* sprite);
    /// The 2D texture stored under `name`, or null.
    engine::Texture2D* GetTexture2D(std::string_view name) const;
    /// Stores `texture` under `name`, replacing an existing entry.
    void AddGetTexture2D(const std::string& name, engine::Texture2D* texture);
    /// last(N): the text after the last "/", all of N without one.
    static std::string Last(std::string_view name);
    /// Key of an asset in the asset cache: full bundle name, asset name and asset kind.
    static std::string CacheKey(std::string_view bundleName, std::string_view assetName, engine::AssetKind kind);
    /// The object cached under `key`; null when there is none or it has been destroyed.
    engine::Object* GetCachedAsset(std::string_view key) const;
    /// Stores `asset` (may be null) under `key`, replacing an existing entry.
    void SetCachedAsset(const std::string& key, engine::Object* asset);

    // Assets (T: an engine asset type with a StaticKind)
    /// Loads asset `assetName` of bundle `bundleName` as given (no name forming, no cache).
    /// Ends with the asset, or null after the error line "加载资源失败:...".
    template <class T>
    engine::Task<T*> LoadAssetInternal(std::string bundleName, std::string assetName) {
        engine::Asset* asset = co_await LoadAssetOfKind(std::move(bundleName), std::move(assetName), T::StaticKind);
        co_return asset && asset->Kind() == T::StaticKind ? static_cast<T*>(asset) : nullptr;
    }
    /// Loads from bundle lower(assetBundleName) + ".pakx"; neither reads nor fills the cache.
    template <class T>
    engine::Task<T*> LoadAsset(std::string assetBundleName, std::string assetName) {
        return LoadAssetInternal<T>(AssetBundleNameOf(assetBundleName), std::move(assetName));
    }
    /// LoadAsset through the cache: a cached asset is handed to `result` during the call;
    /// otherwise the load's result (null on failure) is cached and handed over.
    template <class T>
    void SynLoadAsset(std::string assetBundleName, std::string assetName, std::function<void(T*)> result) {
        std::function<void(engine::Asset*)> untyped;
        if (result)
            untyped = [result = std::move(result)](engine::Asset* a) {
                result(a && a->Kind() == T::StaticKind ? static_cast<T*>(a) : nullptr);
            };
        SynLoadAssetTask(AssetBundleNameOf(assetBundleName), std::move(assetName), T::StaticKind, std::move(untyped))
            .Forget();
    }

    // Object templates
    /// A new clone of template `assetName` (last part of assetBundleName when empty) from bundle
    /// lower(assetBundleName + ".prefab") + ".pakx"; the template is loaded once and cached.
    /// Ends with null when the template cannot be loaded.
    engine::Task<engine::GameObject*> LoadPrefab(std::string assetBundleName, std::string assetName = {});
    /// LoadPrefab handing the clone (null on failure) to `result`; during the call on a cache hit.
    void SynLoadPrefab(std::string assetBundleName, std::function<void(engine::GameObject*)> result,
                       std::string assetName = {});

    // Materials and sprite atlases (N: the caller's name, its last part names the asset)
    /// Material from bundle lower("Materials/" + N + ".mat") + ".pakx"; no cache.
    engine::Task<engine::Material*> LoadMaterial(std::string assetBundleName);
    /// The same through the cache.
    void SynLoadMaterial(std::string materialName, std::function<void(engine::Material*)> callback);
    /// Sprite atlas from bundle lower("UIAtlas/" + N + ".spriteatlas") + ".pakx"; no cache.
    engine::Task<engine::SpriteAtlas*> LoadSpriteAtlas(std::string assetBundleName);
    /// The same through the cache.
    void SynLoadSpriteAtlas(std::string atlasName, std::function<void(engine::SpriteAtlas*)> callback);

    // Scenes
    /// Loads scene last(sceneName) from bundle "scene/" + lower(sceneName) + ".scnx.pakx",
    /// reporting progress once per frame (last value 1). Ends true when the scene is open.
    engine::Task<bool> LoadScene(std::string sceneName, bool isAdditive, ProgressCallback cbProgress = {});
    /// LoadScene ending in `complete`.
    void SynLoadScene(std::string sceneName, bool isAdditive, SceneCallback complete, ProgressCallback cbProgress = {});
    /// Scene load from a bundle named as given; ends true when the scene is open.
    engine::Task<bool> LoadLevel(std::string sceneAssetBundle, std::string levelName, bool isAdditive,
                                 ProgressCallback cbProgress);
    /// Callback form: `complete` receives the active scene's name, or empty when the scene did not load.
    void LoadLevel(std::string sceneAssetBundle, std::string levelName, bool isAdditive, ProgressCallback cbProgress,
                   SceneCallback complete);

private:
    /// Life of the module as the loads in flight see it.
    struct State {
        bool alive = true;   ///< cleared when the module is destroyed
        int generation = 0;  ///< advanced by Shutdown; a load of an older generation is stale
    };
    /// Waits for the end of a frame; one object reused by every scene load.
    struct EndOfFrameWait {
        engine::detail::WaitAwaiter operator co_await() const { return engine::WaitForEndOfFrame(); }
    };

    /// lower(name) + ".pakx".
    static std::string AssetBundleNameOf(std::string_view name);
    /// The module went away or shut down since the load of `generation` began.
    static bool IsStale(const State& state, int generation);
    /// Waits until `op` is done or the load has gone stale.
    static engine::detail::WaitAwaiter WaitForOperation(std::shared_ptr<AssetBundleLoadOperation> op,
                                                        std::shared_ptr<State> state, int generation);

    engine::Routine LoadManifestRoutine(std::shared_ptr<State> state);
    engine::Task<engine::Asset*> LoadAssetOfKind(std::string bundleName, std::string assetName, engine::AssetKind kind);
    engine::Task<> SynLoadAssetTask(std::string bundleName, std::string assetName, engine::AssetKind kind,
                                    std::function<void(engine::Asset*)> result);
    engine::Task<> SynLoadPrefabTask(std::string assetBundleName, std::function<void(engine::GameObject*)> result,
                                     std::string assetName);
    engine::Task<bool> LoadLevelTask(std::string sceneAssetBundle, std::string levelName, bool isAdditive,
                                     ProgressCallback cbProgress, SceneCallback complete, bool callComplete);

    std::map<std::string, engine::Ref<engine::Sprite>, std::less<>> spriteCache;
    std::map<std::string, engine::Ref<engine::Texture2D>, std::less<>> textureCache;
    std::map<std::string, engine::Ref<engine::Object>, std::less<>> assetCache;
    EndOfFrameWait endOfFrameWait;
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace GameFramework
