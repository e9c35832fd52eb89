#pragma once

#include "engine/assets/GameObjectTemplate.h"
#include "engine/log/AsciiText.h"
#include "engine/routine/Task.h"
#include "framework/data/Utils.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/GameFrameModule.h"
#include "framework/kernel/TeamType.h"
#include "platform/bundlepkg/AllAssetsHandle.h"
#include "platform/bundlepkg/AssetHandle.h"
#include "platform/bundlepkg/AssetPackage.h"
#include "platform/bundlepkg/PackageOperation.h"
#include "platform/bundlepkg/SceneHandle.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace GameFramework {

/// The package-backed resource back end: creates and initialises the one asset-bundle package
/// ("DefaultPackage") in the chosen play mode with this system's decryption, query and remote
/// services, forms the locations callers ask for and hands the package's load handles back.
/// Handles are shared: the package completes them, callers keep them while they use the asset.
/// Main thread only.
class YOResourcesModule : public GameFrameModule {
    ENGINE_TYPE("GameFramework.YOResourcesModule")

public:
    using AssetHandle = platform::bundlepkg::AssetHandle;
    using SceneHandle = platform::bundlepkg::SceneHandle;
    using AllAssetsHandle = platform::bundlepkg::AllAssetsHandle;
    /// Called once with the handle when its load completes (succeeded or failed).
    using AssetHandler = std::function<void(std::shared_ptr<AssetHandle>)>;
    using SceneHandler = std::function<void(std::shared_ptr<SceneHandle>)>;
    using AllAssetsHandler = std::function<void(std::shared_ptr<AllAssetsHandle>)>;
    /// Progress fraction 0..1; scene loads here never call it.
    using LoadProgressHandler = std::function<void(float)>;

    /// Name of the package this system uses.
    static constexpr std::string_view PackageName = "DefaultPackage";
    /// Play modes given to Init: editor simulation, offline, host.
    static constexpr int EditorSimulateMode = 1;
    static constexpr int OfflineMode = 2;
    static constexpr int HostMode = 3;

    /// Play mode given to Init (1, 2 or 3).
    int playMode = 0;
    /// The package "DefaultPackage"; set by Init, lives for the process.
    std::shared_ptr<platform::bundlepkg::AssetPackage> package;

    // Module contract
    /// args[0]: play mode (int), args[1]: TeamType (or its int value). A second Init after a
    /// success only reports to initCallback. Arguments of the wrong shape throw
    /// GameFrameworkException; an unknown play mode fails the initialisation.
    void Init(const ObjectArray& args) override;
    void Start() override {}
    void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) override {}
    void Shutdown() override {}

    // Initialisation outcome
    /// The last initialisation ended in failure (isInit stays unset).
    bool InitFailed() const { return m_initFailed; }
    /// Why the last initialisation failed; empty otherwise.
    const std::string& InitError() const { return m_initError; }
    /// Whether the package's bundle `bundleName` can be read now: its first asset is loaded at
    /// once and let go. False with `error` naming the bundle and why (not listed, file missing
    /// or damaged).
    virtual bool CheckBundleReadable(std::string_view bundleName, std::string& error);

    // Callback loads (handlers run once, on the main thread; they may be empty). A package that
    // has not initialised (still running, or failed) fails the handles it answers. Before Init
    // has created the package they log "not Initialize" and answer null without calling back.
    /// Any asset at lower(location).
    std::shared_ptr<AssetHandle> LoadAsset(const std::string& location, AssetHandler handler, ObjectArray args = {});
    /// Same as LoadAsset, without the handle.
    void LoadAssetNoExtName(const std::string& location, AssetHandler handler, ObjectArray args = {});
    /// The object template at lower(location + ".prefab").
    std::shared_ptr<AssetHandle> LoadPrefab(const std::string& location, AssetHandler handler, ObjectArray args = {});
    /// The atlas at "UIAtlas/" + atlasName + ".spriteatlas", letter case kept.
    std::shared_ptr<AssetHandle> LoadSpriteAtlas(const std::string& atlasName, AssetHandler handler, ObjectArray args = {});
    /// The scene at "scene/" + lower(sceneName) + ".scnx", always replacing the open scenes
    /// (isAdditive and progress are not used), priority 100.
    std::shared_ptr<SceneHandle> LoadScene(const std::string& sceneName, SceneHandler handler, bool isAdditive = false,
                                           LoadProgressHandler progress = {}, ObjectArray args = {});
    /// Every asset of the bundle holding `location` (unchanged).
    std::shared_ptr<AllAssetsHandle> LoadAllAssets(const std::string& location, AllAssetsHandler handler);

    // Queries and unloading
    /// The package's bundle name for `location` (unchanged); empty before the package exists.
    std::string GetBundleName(const std::string& location) const;
    /// The package unloads assets and bundles nothing references any more.
    void UnloadUnusedAssets();

    // Typed loads
    /// Awaitable typed load of `location` (unchanged), through _LoadAssetAsync.
    template <class T>
    engine::Task<std::shared_ptr<AssetHandle>> LoadAssetAsync(std::string location) {
        co_return co_await _LoadAssetAsync<T>(std::move(location));
    }
    /// Awaitable typed load of `location` (unchanged); object templates get their shaders reset.
    /// Yields null (with "not Initialize") before Init has created the package.
    template <class T>
    engine::Task<std::shared_ptr<AssetHandle>> _LoadAssetAsync(std::string location) {
        if (!CanLoad()) co_return nullptr;
        std::shared_ptr<AssetHandle> handle = package->LoadAssetAsync<T>(location);
        co_await *handle;
        if constexpr (std::is_same_v<T, engine::GameObjectTemplate>) {
            if (engine::Asset* asset = handle->AssetObject()) Utils::ResetShader(asset);
        }
        co_return handle;
    }
    /// Synchronous typed load of lower(location) when initialised; otherwise logs "not Initialize"
    /// and answers null.
    template <class T>
    std::shared_ptr<AssetHandle> LoadAssetSync(const std::string& location) {
        const std::string lowered = engine::AsciiText::Lower(location);
        if (isInit && package) return package->LoadAssetSync<T>(lowered);
        CLog::Error("not Initialize");
        return nullptr;
    }
    /// Texture at lower("Textures/" + name + ".png"), or lower(name) when it holds "Textures/".
    engine::Task<std::shared_ptr<AssetHandle>> GetSpriteByTexture(std::string textureName);
    /// Object template at lower(assetBundleName + ".prefab"); assetName is not used.
    engine::Task<std::shared_ptr<AssetHandle>> LoadPrefabAsync(std::string assetBundleName, std::string assetName);
    /// Sprite atlas at lower("UIAtlas/" + atlasName + ".spriteatlas").
    engine::Task<std::shared_ptr<AssetHandle>> LoadSpriteAtlasAsync(std::string atlasName);

    // Helpers
    /// CDN root of `team` + "/" + the app's package name + "/" + its install version; logged.
    static std::string GetHostServerURL(TeamType team);

private:
    std::shared_ptr<platform::bundlepkg::PackageOperation> SetupPlayMode(TeamType team);
    void OnInitializeCompleted(platform::bundlepkg::PackageOperation& operation);
    std::shared_ptr<AssetHandle> LoadAssetWithHandler(const std::string& location, AssetHandler handler, ObjectArray args);
    /// A load can be handed to the package: it exists and has initialised; else logs why not.
    bool CanLoad() const;
    void FailInit(std::string error);

    bool m_initFailed = false;
    std::string m_initError;
    /// A package initialisation is running.
    bool m_initializing = false;
    /// Guards completions that outlive the module.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace GameFramework
