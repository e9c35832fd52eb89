#pragma once

#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/Texture2D.h"
#include "engine/routine/Task.h"
#include "framework/data/AppSetting.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/resources/YOResourcesModule.h"

#include <functional>
#include <memory>
#include <string>

namespace GameFramework {

/// The loading facade of the package back end: checks that the back end is in use, adds the
/// kind folder and extension and hands the request to YOResourcesModule (fetched from the module
/// host on every call). Refused calls log one error line, load nothing, never call back and
/// answer null. Static; main thread.
class NewResLoadHelper {
public:
    NewResLoadHelper() = delete;

    using AssetHandle = YOResourcesModule::AssetHandle;
    using SceneHandle = YOResourcesModule::SceneHandle;
    using AllAssetsHandle = YOResourcesModule::AllAssetsHandle;
    using AssetHandler = YOResourcesModule::AssetHandler;
    using SceneHandler = YOResourcesModule::SceneHandler;
    using AllAssetsHandler = YOResourcesModule::AllAssetsHandler;
    using LoadProgressHandler = YOResourcesModule::LoadProgressHandler;
    /// Receives the loaded atlas, or null when the load failed.
    using SpriteAtlasCallback = std::function<void(engine::SpriteAtlas*)>;

    /// True when AppSetting::UseNewRes is on; otherwise logs
    /// "当前使用的是旧资源加载，请使用ResLoadHelper" and answers false.
    static bool CheckResMode();

    // Callback loads
    /// Any asset at lower(assetBundleName).
    static std::shared_ptr<AssetHandle> LoadAsset(const std::string& assetBundleName, AssetHandler handler, ObjectArray args = {});
    /// The object template at lower(assetBundleName + ".prefab").
    static std::shared_ptr<AssetHandle> LoadPrefabOri(const std::string& assetBundleName, AssetHandler handler, ObjectArray args = {});
    /// The object template at lower("Prefabs/" + assetBundleName + ".prefab").
    static std::shared_ptr<AssetHandle> LoadPrefab(const std::string& assetBundleName, AssetHandler handler, ObjectArray args = {});
    /// The asset at lower("Textures/" + assetBundleName); no extension is added.
    static void LoadTexture(const std::string& assetBundleName, AssetHandler handler, ObjectArray args = {});
    /// The material at lower("Materials/" + assetBundleName + ".mat").
    static std::shared_ptr<AssetHandle> LoadMaterial(const std::string& assetBundleName, AssetHandler handler, ObjectArray args = {});
    /// The atlas at "UIAtlas/" + uiAtlasName + ".spriteatlas" (letter case kept); `callBack`
    /// receives it (null on failure) and must be given (else GameFrameworkException).
    static std::shared_ptr<AssetHandle> LoadSpriteAtlas(const std::string& uiAtlasName, SpriteAtlasCallback callBack);
    /// The scene at "scene/" + lower(sceneName) + ".scnx"; it always replaces the open scenes and
    /// reports no progress, whatever isAdditive and cbProgress say.
    static std::shared_ptr<SceneHandle> LoadScene(const std::string& sceneName, SceneHandler handler, bool isAdditive = false,
                                                  LoadProgressHandler cbProgress = {});
    /// Every asset of the bundle holding `location` (unchanged).
    static std::shared_ptr<AllAssetsHandle> LoadAllAssets(const std::string& location, AllAssetsHandler handler);

    // Awaitable and synchronous loads
    /// Typed load of `location` (unchanged); null when refused.
    template <class T>
    static engine::Task<std::shared_ptr<AssetHandle>> LoadAssetAsync(std::string location) {
        if (!CheckResMode()) co_return nullptr;
        co_return co_await Module()->LoadAssetAsync<T>(std::move(location));
    }
    /// Typed synchronous load of lower(location); no back-end check: call it only on the
    /// package back end. Null (with "not Initialize") before the module has initialised.
    template <class T>
    static std::shared_ptr<AssetHandle> LoadAssetSync(const std::string& location) {
        return Module()->LoadAssetSync<T>(location);
    }
    /// Texture at "Textures/" + location + ".png", letter case kept; null when refused.
    static engine::Task<std::shared_ptr<AssetHandle>> LoadTextureAsync(std::string location);
    /// Atlas at lower("UIAtlas/" + uiAtlasName + ".spriteatlas"); null when refused.
    static engine::Task<std::shared_ptr<AssetHandle>> LoadSpriteAtlasAsync(std::string uiAtlasName);

    /// The package unloads what nothing references; no back-end check.
    static void UnloadUnusedAssets();

private:
    static YOResourcesModule* Module() { return GameFrameEntry::GetModule<YOResourcesModule>(); }
};

} // namespace GameFramework
