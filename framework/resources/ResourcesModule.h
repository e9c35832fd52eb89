#pragma once
// Sections: module contract; requests; releases and lookups; downloads; loader-facing operations.

#include "engine/core/Object.h"
#include "framework/kernel/GameFrameModule.h"
#include "framework/kernel/ModulePriority.h"
#include "framework/resources/IBundleServices.h"
#include "framework/resources/LoadAssetCompleteHandler.h"

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AssetBundle;
}

namespace GameFramework {

class AssetBundleManager;
class ResLoader;
class ResourcesInfo;
class ResourcesMono;

/// The classic resource module: loads asset bundles by logical name through the bundle manager.
/// One loader per bundle name; requests of a frame start together at the next per-frame step;
/// at most MaxLoading loads run at once, the others wait in a queue. A loaded bundle is one
/// ResourcesInfo handle, kept until released. Main thread.
class ResourcesModule : public GameFrameModule {
    ENGINE_TYPE("GameFramework.ResourcesModule")

public:
    /// Loads that may run at once.
    static constexpr int MaxLoading = 100;
    /// Bundle extension.
    static constexpr std::string_view ExtName = ".pakx";

    ResourcesModule();
    ~ResourcesModule() override;

    // Module contract
    int Priority() const override { return ModulePriority::AssetbundleModule - 1; }
    /// Takes the bundle manager's component and creates the "ResourcesMono" routine host.
    void Init(const ObjectArray& args) override;
    void Start() override {}
    /// Starts the loaders requested since the last step, then loads from the queue within the budget.
    void Update(float elapseSeconds, float realElapseSeconds) override;
    /// Stops the loads and forgets every loader and handle (handles are not released).
    void Shutdown() override;

    // Requests (each answers the bundle's loader)
    /// lower(name) + ".pakx", started at the next step.
    std::shared_ptr<ResLoader> LoadAsset(const std::string& name, LoadAssetCompleteHandler handler, ObjectArray args = {});
    /// lower(name), started at the next step.
    std::shared_ptr<ResLoader> LoadAssetNoExtName(const std::string& name, LoadAssetCompleteHandler handler, ObjectArray args = {});
    /// lower(name + ".prefab") + ".pakx", started at the next step.
    std::shared_ptr<ResLoader> LoadPrefab(const std::string& name, LoadAssetCompleteHandler handler, ObjectArray args = {});
    /// lower(name) + ".pakx", started now outside the queue and the budget; an already completed
    /// bundle calls the handler before this returns, one already loading is not loaded twice.
    std::shared_ptr<ResLoader> LoadAssetNow(const std::string& name, LoadAssetCompleteHandler handler, ObjectArray args = {});
    /// "scene/" + lower(path) + ".scnx.pakx"; opens the scene after the last "/" of `path`.
    /// The handler receives null.
    std::shared_ptr<ResLoader> LoadScene(const std::string& path, LoadAssetCompleteHandler handler, bool isAdditive,
                                         LoadProgressHandler progress = {});

    // Releases and lookups
    /// Releases the handle and gives its bundle reference back; a released handle only warns.
    void UnloadUnusedBundle(const std::shared_ptr<ResourcesInfo>& info);
    /// Releases the handle of lower(name) + ".pakx"; a name not loaded only warns.
    void UnloadUnusedBundle(const std::string& name);
    /// Releases the handle of an atlas bundle and unloads the bundle at once.
    void UnloadAtlasForce(const std::string& atlasName);
    /// The loaded handle whose bundleName is `bundleName`, or null.
    std::shared_ptr<ResourcesInfo> GetBundleInfo(std::string_view bundleName) const;
    /// Releases and drops every loader and handle whose name is not kept, stops the loads, then
    /// unloads every bundle not kept. "data/config" is always kept and is appended to `keepList`.
    void UnloadAllAssetBundle(std::vector<std::string>& keepList);
    /// The same with a copy of `keepArray`, which stays as it is.
    void UnloadAllAssetBundle(const std::vector<std::string>& keepArray);

    // Downloads
    /// Starts or raises the download of a bundle that is not local; answers the task id, or -1
    /// when the bundle is local or cannot be downloaded (logged).
    int DownloadAsset(const std::string& name, int priority);
    /// Whether the bundle can be read without a download.
    bool CheckLocalAssetHave(const std::string& name);
    /// Changes the priority of a download task when the download manager has it.
    void ChangeDownloadPriority(int taskId, int priority);

    // Loaders
    /// 1: an AssetResLoader; any other kind: a SceneLoader.
    virtual std::shared_ptr<ResLoader> CreateLoader(int kind);
    /// Appends a started loader to the queue.
    void EnqueueLoader(const std::shared_ptr<ResLoader>& loader);
    /// A loader ended: its budget unit (when it took one) comes back.
    void OnLoaderEnded(const std::shared_ptr<ResLoader>& loader);
    /// A loader could not start its load: warns "Cant load AB : " + name, then ends it.
    void OnLoaderFailed(const std::shared_ptr<ResLoader>& loader);
    /// Stores the loader's handle (made when `info` is null) with `bundle` and answers it.
    std::shared_ptr<ResourcesInfo> RegisterLoaded(const std::shared_ptr<ResLoader>& loader,
                                                  std::shared_ptr<ResourcesInfo> info,
                                                  std::shared_ptr<engine::AssetBundle> bundle);

    // Services and state
    /// The bundle services the version module installed; null before.
    static const std::shared_ptr<IBundleServices>& bundleServices() { return s_bundleServices; }
    static void SetBundleServices(std::shared_ptr<IBundleServices> services) { s_bundleServices = std::move(services); }
    /// The bundle manager's component taken at Init, or null.
    AssetBundleManager* bundleManager() const;
    /// The host of the asset loaders' routines, or null outside Init..Shutdown.
    ResourcesMono* routineHost() const;
    /// Loads that may still start now.
    int loadBudget() const { return m_loadBudget; }
    /// A request is pending or loading.
    bool isBusy() const { return m_isBusy; }
    /// The loader kept for the name, or null.
    std::shared_ptr<ResLoader> GetLoader(std::string_view bundleName) const;
    /// Loaders started and waiting for budget, first in first out.
    const std::deque<std::shared_ptr<ResLoader>>& loadQueue() const { return m_loadQueue; }
    /// Loaders requested since the last step, in request order.
    const std::vector<std::shared_ptr<ResLoader>>& pendingLoaders() const { return m_pendingLoaders; }
    /// Loaders started and not yet ended.
    const std::set<std::shared_ptr<ResLoader>>& loadingLoaders() const { return m_loadingLoaders; }
    /// Handles of loaded bundles by name.
    const std::map<std::string, std::shared_ptr<ResourcesInfo>, std::less<>>& loadedAssetBundles() const { return _loadedAssetBundle; }
    /// Number of loaders kept.
    int LoaderCount() const { return static_cast<int>(_loaderCache.size()); }

private:
    friend class ResLoader;
    std::shared_ptr<ResLoader> GetOrCreateLoader(const std::string& bundleName, int kind);
    std::shared_ptr<ResLoader> RequestBundle(const std::string& bundleName, LoadAssetCompleteHandler handler, ObjectArray args);
    void AddPending(const std::shared_ptr<ResLoader>& loader);
    /// Releases `info` and removes it from the loaded handles.
    void ReleaseHandle(const std::shared_ptr<ResourcesInfo>& info);
    /// Stops the routines and empties the queue, the pending and loading sets; full budget.
    void ClearLoads();
    void StopHostRoutines();

    engine::Ref<AssetBundleManager> m_bundleManager;
    engine::Ref<ResourcesMono> m_routineHost;
    int m_loadBudget = MaxLoading;
    bool m_isBusy = false;
    std::deque<std::shared_ptr<ResLoader>> m_loadQueue;
    std::vector<std::shared_ptr<ResLoader>> m_pendingLoaders;
    std::set<std::shared_ptr<ResLoader>> m_loadingLoaders;
    /// Loaders whose running load took a budget unit; only they give one back.
    std::set<std::shared_ptr<ResLoader>> m_budgetHolders;
    std::map<std::string, std::shared_ptr<ResLoader>, std::less<>> _loaderCache;
    std::map<std::string, std::shared_ptr<ResourcesInfo>, std::less<>> _loadedAssetBundle;
    /// Read by the loaders to reach the module while it lives.
    std::shared_ptr<ResourcesModule*> m_self;

    static inline std::shared_ptr<IBundleServices> s_bundleServices;
};

} // namespace GameFramework
