#pragma once

#include "engine/routine/Task.h"
#include "framework/resources/AssetbundleModule.h"
#include "framework/kernel/GameFrameEntry.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {
class AudioClip;
class GameObject;
class Sprite;
class Texture2D;
} // namespace engine

namespace GameFramework {

/// The static awaitable loading facade over the asset-bundle module (classic back end; it does
/// not check the back-end switch). Every load comes in two forms: a task that ends with the
/// asset, and a callback form that hands out a load id at once (LoadTakId, before anything else)
/// and later calls CallBack with that id and the asset. Sprites made from textures and textures
/// cut from atlas sprites are made once per cache key and kept in the module's caches; a load
/// that yields nothing caches nothing. The module is fetched from the host on every call.
/// Main thread only.
class LoadHelper {
public:
    /// Takes the id of a callback load.
    using LoadTakIdCallback = std::function<void(int)>;
    /// Completion of a callback asset load: load id, asset (null when it could not be loaded).
    template <class T>
    using AssetCallback = std::function<void(int, T*)>;
    /// Completion of a callback scene load.
    using SceneCallback = std::function<void(int)>;
    using ProgressCallback = std::function<void(float)>;

    // Load ids
    /// The last id handed out; 0 before the first.
    static int LastLoadId() { return lastLoadId; }
    /// Sets the last id (the next one follows it); for tests of the wrap-around.
    static void SetLastLoadId(int id) { lastLoadId = id; }
    /// 1, 2, ..., 2147483646, then 0, 1, ... again; 2147483647 is never handed out.
    static int NextLoadId();

    // Awaitable loads
    /// Asset `assetName` (empty: N's last segment to the first dot) of bundle N.
    template <class T>
    static engine::Task<T*> LoadAsset(std::string assetBundleName, std::string assetName) {
        if (assetName.empty()) assetName = LastSegmentToFirstDot(assetBundleName);
        T* asset = co_await Module()->template LoadAsset<T>(std::move(assetBundleName), std::move(assetName));
        co_return asset;
    }
    /// Texture N's last segment from bundle "Textures/" + N + ".png".
    static engine::Task<engine::Texture2D*> LoadTexture(std::string assetBundleName);
    /// A sprite over the whole texture of LoadTexture, pivot at the lower-left corner.
    static engine::Task<engine::Sprite*> LoadSprite(std::string assetBundleName);
    /// A sprite over the whole texture N's last segment to the last dot of bundle N itself.
    static engine::Task<engine::Sprite*> LoadSpriteForAll(std::string assetBundleName);
    /// A texture holding the pixels of sprite `spriteName` of atlas `uiAtlas`.
    static engine::Task<engine::Texture2D*> LoadTexture2DForAtlas(std::string uiAtlas, std::string spriteName);
    /// A new clone of the template of bundle "Prefabs/" + N + ".prefab".
    static engine::Task<engine::GameObject*> LoadPrefab(std::string PrefabsName);
    /// A new clone of the template of bundle "Model/" + N + ".prefab".
    static engine::Task<engine::GameObject*> LoadModelPrefab(std::string PrefabsName);
    /// Audio clip N's last segment to the first dot, from bundle N.
    static engine::Task<engine::AudioClip*> LoadSound(std::string assetBundleName);
    /// Loads scene sceneName's last segment from bundle "scene/" + lower(sceneName) + ".scnx.pakx".
    static engine::Task<> LoadScene(std::string sceneName, bool isAdditive, ProgressCallback cbProgress = {});

    // Callback loads (CallBack and LoadTakId may be empty)
    template <class T>
    static void LoadAsset(const std::string& assetBundleName, AssetCallback<T> CallBack, LoadTakIdCallback LoadTakId,
                          std::string assetName = {}) {
        const int id = TakeId(LoadTakId);
        if (assetName.empty()) assetName = LastSegmentToFirstDot(assetBundleName);
        Module()->template SynLoadAsset<T>(assetBundleName, std::move(assetName), Complete<T>(id, std::move(CallBack)));
    }
    static void LoadTexture(const std::string& assetBundleName, AssetCallback<engine::Texture2D> CallBack,
                            LoadTakIdCallback LoadTakId);
    static void LoadPrefab(const std::string& PrefabsName, AssetCallback<engine::GameObject> CallBack,
                           LoadTakIdCallback LoadTakId);
    static void LoadModelPrefab(const std::string& PrefabsName, AssetCallback<engine::GameObject> CallBack,
                                LoadTakIdCallback LoadTakId);
    static void LoadScene(std::string sceneName, SceneCallback CallBack, LoadTakIdCallback LoadTakId, bool isAdditive,
                          ProgressCallback cbProgress = {});

    // Name rules (N with "/" separators; its last segment is AssetbundleModule::Last)
    /// The last segment up to its first ".".
    static std::string LastSegmentToFirstDot(std::string_view name);
    /// The last segment up to its last ".".
    static std::string LastSegmentToLastDot(std::string_view name);

    // Cache keys: the kind of object and where it came from (bundle name as asked, letter case
    // kept, and asset; or atlas and sprite), so that objects of different sources never stand in
    // for one another.
    /// Key of a sprite over the whole texture `assetName` of bundle `bundleName`.
    static std::string SpriteKey(std::string_view bundleName, std::string_view assetName);
    /// Key of the texture cut from sprite `spriteName` of atlas `uiAtlas`.
    static std::string AtlasTextureKey(std::string_view uiAtlas, std::string_view spriteName);

private:
    static AssetbundleModule* Module() { return GameFrameEntry::GetModule<AssetbundleModule>(); }
    static int TakeId(const LoadTakIdCallback& LoadTakId) {
        const int id = NextLoadId();
        if (LoadTakId) LoadTakId(id);
        return id;
    }
    template <class T>
    static std::function<void(T*)> Complete(int id, AssetCallback<T> CallBack) {
        if (!CallBack) return {};
        return [id, CallBack = std::move(CallBack)](T* asset) { CallBack(id, asset); };
    }
    static engine::Task<engine::Sprite*> LoadWholeTextureSprite(std::string bundleName, std::string assetName);
    static engine::Task<> LoadSceneThenCall(int id, std::string sceneName, SceneCallback CallBack, bool isAdditive,
                                            ProgressCallback cbProgress);

    static inline std::int32_t lastLoadId = 0;
};

} // namespace GameFramework
