#pragma once

#include "engine/routine/Task.h"
#include "framework/kernel/Any.h"
#include "framework/resources/LoadAssetCompleteHandler.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class SpriteAtlas;
}

namespace GameFramework {

class ResLoader;

/// The static loading facade of the classic back end. Each operation checks that the classic
/// back end is in use, adds the kind folder and extension and hands the request to the classic
/// resource module (sprite atlases: to the asset-bundle module), fetched from the module host on
/// every call. The module lower-cases the name and appends ".pakx". Holds no state; main thread.
///
/// Handlers receive the bundle's handle once, on success and on failure alike; a refused call
/// (package back end active) logs one error line and loads nothing, and its handler never runs.
class ResLoadHelper {
public:
    /// Error line of a call made while the package back end is active.
    static constexpr std::string_view WrongBackEndError = "当前使用的是新资源加载，请使用NewResLoadHelper";

    // Bundles by name, unchanged
    /// Queues bundle lower(name) + ".pakx"; answers its loader, or null when refused.
    static std::shared_ptr<ResLoader> LoadAsset(const std::string& assetBundleName, LoadAssetCompleteHandler handler,
                                                ObjectArray args = {});
    /// The same bundle, started before this returns instead of at the module's next update.
    static void LoadAssetNow(const std::string& assetBundleName, LoadAssetCompleteHandler handler, ObjectArray args = {});
    /// Queues bundle lower(name), without the bundle extension.
    static void LoadAssetNoExtName(const std::string& assetBundleName, LoadAssetCompleteHandler handler,
                                   ObjectArray args = {});

    // Object templates
    /// Queues bundle lower(name + ".prefab") + ".pakx".
    static void LoadPrefabOri(const std::string& assetBundleName, LoadAssetCompleteHandler handler, ObjectArray args = {});
    /// LoadPrefabOri of "Prefabs/" + name.
    static void LoadPrefab(const std::string& assetBundleName, LoadAssetCompleteHandler handler, ObjectArray args = {});
    /// Template bundle of "Model/" + name.
    static void LoadModelPrefab(const std::string& assetBundleName, LoadAssetCompleteHandler handler,
                                ObjectArray args = {});

    // Textures and materials
    /// Bundle of "Textures/" + name; the caller gives the image extension.
    static void LoadTexture(const std::string& assetBundleName, LoadAssetCompleteHandler handler, ObjectArray args = {});
    /// Bundle of "Materials/" + name + ".mat".
    static void LoadMaterial(const std::string& assetBundleName, LoadAssetCompleteHandler handler, ObjectArray args = {});

    // Scenes
    /// Bundle "scene/" + lower(name) + ".scnx.pakx"; the handler receives null.
    static void LoadScene(const std::string& sceneName, LoadAssetCompleteHandler handler, bool isAdditive,
                          LoadProgressHandler cbProgress = {});

    // Sprite atlases (asset-bundle module)
    /// Atlas from bundle lower("UIAtlas/" + name + ".spriteatlas") + ".pakx"; callBack receives
    /// it, or null when it cannot be loaded.
    static void LoadSpriteAtlas(const std::string& uiAtlasName, std::function<void(engine::SpriteAtlas*)> callBack);
    /// The same atlas as a task; ends with null when refused or not found.
    static engine::Task<engine::SpriteAtlas*> LoadSpriteAtlasAsync(std::string uiAtlasName);

    /// True on the classic back end; otherwise logs WrongBackEndError and answers false.
    static bool CheckResMode();
};

} // namespace GameFramework
