/*
 * Turns asset names into bundle names, shares one loader per bundle and limits how many loads run
 * at once. A request joins a loader from _loaderCache and puts it on the pending list; Update
 * starts the pending loaders and then runs LoadBundle on queued ones while the budget lasts.
 * Loaders report back through OnLoaderEnded or OnLoaderFailed, which return the budget unit.
 * RegisterLoaded stores the finished handle by name, and the unload methods release it from there.
 * Update does nothing under the package back end or while m_isBusy is false.
 */
#include "framework/resources/ResourcesModule.h"
// Sections: module contract; requests; releases and lookups; downloads; loader-facing operations.

#include "engine/assets/AssetBundle.h"
#include "engine/log/AsciiText.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "framework/data/AppSetting.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/GameFrameworkException.h"
#include "framework/resources/AssetBundleManager.h"
#include "framework/resources/AssetResLoader.h"
#include "framework/resources/AssetbundleModule.h"
#include "framework/resources/BundleDownloads.h"
#include "framework/resources/ResLoader.h"
#include "framework/resources/ResourcesInfo.h"
#include "framework/resources/ResourcesMono.h"
#include "framework/resources/SceneLoader.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace GameFramework {

namespace {

constexpr int kAssetLoaderKind = 1;
constexpr int kSceneLoaderKind = 0;

} // namespace

// Loaders keep weak references to this shared cell instead of a raw module pointer, so a loader
// that outlives the module can find out that it is gone.
ResourcesModule::ResourcesModule() : m_self(std::make_shared<ResourcesModule*>(this)) {}

// Covers code that has locked the cell and still holds it: it reads null rather than a dangling
// pointer.
ResourcesModule::~ResourcesModule() { *m_self = nullptr; }

// ---- Module contract ---------------------------------------------------------------------------

void ResourcesModule::Init(const ObjectArray& /*args*/) {
    // A repeated Init only calls the callback again; building a second host object would leave the
    // first one without an owner.
    if (isInit) {
        if (initCallback) initCallback();
        return;
    }
    engine::GameObject* managerObject = AssetBundleManager::managerObject();
    if (!managerObject) managerObject = engine::GameObject::Find(AssetBundleManager::ObjectName);
    m_bundleManager = managerObject ? managerObject->GetComponent<AssetBundleManager>() : nullptr;
    engine::GameObject* hostObject = engine::GameObject::Create(ResourcesMono::ObjectName);
    m_routineHost = hostObject ? hostObject->AddComponent<ResourcesMono>() : nullptr;
    FinishInit();
}

void ResourcesModule::Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) {
    // Each request has to set m_isBusy, or its pending loader would stay unstarted.
    if (AppSetting::UseNewRes || !m_isBusy) return;
    if (!m_pendingLoaders.empty()) {
        // Taken out as a whole, so requests made by handlers during Start go to a fresh list and
        // wait for the next Update.
        std::vector<std::shared_ptr<ResLoader>> started = std::move(m_pendingLoaders);
        m_pendingLoaders.clear();
        // All loaders are entered before the first one starts. If A and B are pending and A ends
        // inside Start, OnLoaderEnded still finds B in the set and leaves m_isBusy on; entering
        // them one by one would switch it off too early.
        for (const auto& loader : started) m_loadingLoaders.insert(loader);
        for (const auto& loader : started) loader->Start(false);
    }
    // With a budget of 1 and two queued loads, the first brings it to 0 and the second waits until
    // OnLoaderEnded brings it back to 1.
    while (m_loadBudget > 0 && !m_loadQueue.empty()) {
        // A copy of the pointer, since pop_front destroys the queue's own.
        std::shared_ptr<ResLoader> loader = m_loadQueue.front();
        m_loadQueue.pop_front();
        // A loader that ended while it waited is skipped without taking a unit.
        if (loader->isComplete()) continue;
        // The unit is taken first: a load may end inside LoadBundle.
        m_budgetHolders.insert(loader);
        --m_loadBudget;
        loader->LoadBundle();
    }
}

void ResourcesModule::Shutdown() {
    m_bundleManager = nullptr;
    isInit = false;
    // Has to come before the host object is destroyed, because it stops the routines running on
    // that host.
    ClearLoads();
    // The handles are dropped here without Release, so their onUnloaded handlers do not run.
    _loadedAssetBundle.clear();
    _loaderCache.clear();
    if (ResourcesMono* host = m_routineHost.Get()) engine::Object::Destroy(host->GetGameObject());
    m_routineHost = nullptr;
}

// ---- Requests ----------------------------------------------------------------------------------

std::shared_ptr<ResLoader> ResourcesModule::LoadAsset(const std::string& name, LoadAssetCompleteHandler handler, ObjectArray args) {
    // Lookups compare names exactly, so every request is lower-cased before it becomes a key:
    // "UI/Login" and "ui/login" both give "ui/login" plus ExtName and share one loader.
    return RequestBundle(engine::AsciiText::Lower(name) + std::string(ExtName), std::move(handler), std::move(args));
}

std::shared_ptr<ResLoader> ResourcesModule::LoadAssetNoExtName(const std::string& name, LoadAssetCompleteHandler handler,
                                                               ObjectArray args) {
    // For names that already carry their extension; with the same resulting name it shares the
    // loader LoadAsset would use.
    return RequestBundle(engine::AsciiText::Lower(name), std::move(handler), std::move(args));
}

std::shared_ptr<ResLoader> ResourcesModule::LoadPrefab(const std::string& name, LoadAssetCompleteHandler handler, ObjectArray args) {
    // "UI/Login" becomes "ui/login.prefab" plus ExtName, a different loader from the one LoadAsset
    // gives for the same name.
    return RequestBundle(engine::AsciiText::Lower(name + ".prefab") + std::string(ExtName), std::move(handler), std::move(args));
}

std::shared_ptr<ResLoader> ResourcesModule::LoadAssetNow(const std::string& name, LoadAssetCompleteHandler handler, ObjectArray args) {
    std::shared_ptr<ResLoader> loader = GetOrCreateLoader(engine::AsciiText::Lower(name) + std::string(ExtName), kAssetLoaderKind);
    loader->AddCompleteHandler(std::move(handler));
    loader->args = std::move(args);
    // Read before Start, which may itself set State_Loading; afterwards a load already running
    // could not be told from one just begun.
    const bool wasLoading = loader->state == LoadState::State_Loading;
    loader->Start(true);
    // Any other state means Start left nothing to load now, for instance because the loader is
    // already complete.
    if (loader->state != LoadState::State_Loading) return loader;
    // Started now and outside the budget: a load waiting in the queue leaves it, and one that is
    // already running is not started a second time.
    if (auto queued = std::find(m_loadQueue.begin(), m_loadQueue.end(), loader); queued != m_loadQueue.end()) {
        // Taken off the queue so that Update does not run LoadBundle on it a second time. No
        // budget unit is taken, and so none is given back when it ends.
        m_loadQueue.erase(queued);
        loader->LoadBundle();
    } else if (!wasLoading) {
        loader->LoadBundle();
    }
    return loader;
}

std::shared_ptr<ResLoader> ResourcesModule::LoadScene(const std::string& path, LoadAssetCompleteHandler handler, bool isAdditive,
                                                      LoadProgressHandler progress) {
    const std::string sceneName = AssetbundleModule::Last(path);
    // "Battle/Main" becomes "scene/battle/main.scnx"; the next line adds ExtName only if the name
    // does not already end with it.
    std::string bundleName = "scene/" + engine::AsciiText::Lower(path) + ".scnx";
    if (!bundleName.ends_with(ExtName)) bundleName += ExtName;
    std::shared_ptr<ResLoader> loader = GetOrCreateLoader(bundleName, kSceneLoaderKind);
    loader->AddCompleteHandler(std::move(handler));
    // The loader is shared by name, so a later request for the same scene overwrites the additive
    // flag of an earlier one that has not been loaded yet.
    if (auto* scene = dynamic_cast<SceneLoader*>(loader.get())) {
        scene->sceneName = sceneName;
        scene->isAdditive = isAdditive;
    }
    loader->AddProgressHandler(std::move(progress));
    m_isBusy = true;
    AddPending(loader);
    return loader;
}

std::shared_ptr<ResLoader> ResourcesModule::GetOrCreateLoader(const std::string& bundleName, int kind) {
    // The kind matters only on creation; a cached loader is returned whatever kind is asked for.
    if (auto it = _loaderCache.find(bundleName); it != _loaderCache.end()) return it->second;
    std::shared_ptr<ResLoader> loader = CreateLoader(kind);
    // The module link and the name are set before the loader is cached or handed out, since ending
    // a load needs both.
    loader->SetModule(this);
    loader->bundleName = bundleName;
    _loaderCache.emplace(bundleName, loader);
    return loader;
}

std::shared_ptr<ResLoader> ResourcesModule::RequestBundle(const std::string& bundleName, LoadAssetCompleteHandler handler,
                                                          ObjectArray args) {
    std::shared_ptr<ResLoader> loader = GetOrCreateLoader(bundleName, kAssetLoaderKind);
    loader->AddCompleteHandler(std::move(handler));
    // Handlers add up but arguments are replaced, so with two requests before the load ends both
    // handlers run and only the second request's arguments remain on the loader.
    loader->args = std::move(args);
    m_isBusy = true;
    AddPending(loader);
    return loader;
}

void ResourcesModule::AddPending(const std::shared_ptr<ResLoader>& loader) {
    // Keeps one entry per loader: two requests for a bundle before the next Update lead to one
    // Start with both handlers joined.
    if (std::find(m_pendingLoaders.begin(), m_pendingLoaders.end(), loader) == m_pendingLoaders.end())
        m_pendingLoaders.push_back(loader);
}

// ---- Releases and lookups ----------------------------------------------------------------------

void ResourcesModule::UnloadUnusedBundle(const std::shared_ptr<ResourcesInfo>& info) {
    if (!info) return;
    CLog::AssetBundlesLog("准备卸载资源：[" + info->bundleName + "]");
    // Stops a second release by another holder of the same handle, which would otherwise go
    // through ReleaseHandle again.
    if (info->isReleased) {
        CLog::Warning("卸载资源失败,资源已经被释放了[" + info->bundleName + "]");
        return;
    }
    ReleaseHandle(info);
}

void ResourcesModule::UnloadUnusedBundle(const std::string& name) {
    const std::string bundleName = engine::AsciiText::Lower(name) + std::string(ExtName);
    std::shared_ptr<ResourcesInfo> info = GetBundleInfo(bundleName);
    // Only warns; the overload called next returns at once on null.
    if (!info) CLog::Warning("卸载资源失败，未找到资源：[" + bundleName + "]");
    UnloadUnusedBundle(info);
}

void ResourcesModule::UnloadAtlasForce(const std::string& atlasName) {
    const std::string bundleName = engine::AsciiText::Lower("UIAtlas/" + atlasName + ".spriteatlas" + std::string(ExtName));
    std::shared_ptr<ResourcesInfo> info = GetBundleInfo(bundleName);
    if (!info) CLog::Warning("图集资源未通过ResourcesModule加载，跳过此步骤");
    UnloadUnusedBundle(info);
    // Runs even when no handle was found, so an atlas opened by some other route is unloaded too.
    AssetBundleManager::ForceUnloadBundle(bundleName);
}

// Compares the name stored in the handle and does no lower-casing, so callers pass the final name,
// in lower case and with its extension.
std::shared_ptr<ResourcesInfo> ResourcesModule::GetBundleInfo(std::string_view bundleName) const {
    for (const auto& [name, info] : _loadedAssetBundle)
        if (info && info->bundleName == bundleName) return info;
    return nullptr;
}

void ResourcesModule::ReleaseHandle(const std::shared_ptr<ResourcesInfo>& info) {
    // Copied first, because Release may run an onUnloaded handler that could change the handle
    // before the name is used for the lookup.
    const std::string name = info->bundleName;
    info->Release(true);
    // Only this handle's entry: a handle that was never stored must not remove another one.
    if (auto it = _loadedAssetBundle.find(name); it != _loadedAssetBundle.end() && it->second == info) _loadedAssetBundle.erase(it);
}

// Works on a copy, as the other overload appends to the list it is given.
void ResourcesModule::UnloadAllAssetBundle(const std::vector<std::string>& keepArray) {
    std::vector<std::string> keepList(keepArray);
    UnloadAllAssetBundle(keepList);
}

void ResourcesModule::UnloadAllAssetBundle(std::vector<std::string>& keepList) {
    CLog::AssetBundlesLog("ResourcesModule:开始卸载所有资源");
    // Added to the caller's own list. Reusing that list adds the entry again on each call, which
    // the duplicate check below absorbs.
    keepList.emplace_back("data/config");
    std::vector<std::string> kept;
    for (const std::string& entry : keepList) {
        // Entries are plain names without extension: "UI/Main" is kept as "ui/main" plus ExtName,
        // the form used as key in _loaderCache.
        const std::string name = engine::AsciiText::Lower(entry) + std::string(ExtName);
        if (std::find(kept.begin(), kept.end(), name) != kept.end()) {
            CLog::AssetBundlesLog("ResourcesModule:资源重复[" + name + "]");
        } else {
            CLog::AssetBundlesLog("ResourcesModule:保留资源[" + name + "]");
            kept.push_back(name);
        }
    }
    // Names are collected first, because erasing from _loaderCache inside the loop over it would
    // invalidate the iterator. Only names with a loader are considered.
    std::vector<std::string> dropped;
    for (const auto& [name, loader] : _loaderCache)
        if (std::find(kept.begin(), kept.end(), name) == kept.end()) dropped.push_back(name);
    CLog::AssetBundlesLog("ResourcesModule：开始卸载资源异常，_loaderCache个数[" + std::to_string(_loaderCache.size()) +
                          "]和_loadedAssetBundle个数[" + std::to_string(_loadedAssetBundle.size()) + "]");
    for (const std::string& name : dropped) {
        // Dropped handles are released, so a caller still holding one cannot later give back a
        // reference that belongs to a reopened bundle.
        if (auto it = _loadedAssetBundle.find(name); it != _loadedAssetBundle.end()) {
            std::shared_ptr<ResourcesInfo> info = it->second;
            // The entry goes before Release, so an onUnloaded handler that looks the bundle up no
            // longer finds it; the local pointer keeps the handle alive meanwhile.
            _loadedAssetBundle.erase(it);
            if (info && !info->isReleased) info->Release(true);
        }
        _loaderCache.erase(name);
    }
    // Comes after the releases, so requests their handlers make are dropped from the pending list
    // too. This also clears the pending and queued loads of kept bundles.
    ClearLoads();
    // A kept load whose routine was just stopped would never end: it loads again on the next request.
    for (const auto& [name, loader] : _loaderCache)
        if (loader->state == LoadState::State_Loading && !loader->IsLoadRunning()) loader->state = LoadState::State_None;
    // Comes last, once the dropped handles have been released.
    AssetBundleManager::UnloadAllExcept(kept);
}

// ---- Downloads ---------------------------------------------------------------------------------

int ResourcesModule::DownloadAsset(const std::string& name, int priority) {
    if (CheckLocalAssetHave(name)) {
        CLog::AssetBundlesLog("不进行资源下载-因为资源已经存在与本地=" + name);
        // The result -1 means that no task exists: the file is already local, the services are
        // missing or the download was refused.
        return -1;
    }
    const std::shared_ptr<IBundleServices>& services = bundleServices();
    if (!services) {
        CLog::Error("资源下载失败[" + name + "]：bundle services are not installed");
        return -1;
    }
    const BundleAssetInfo info = services->GetAssetBundleInfo(name);
    BundleDownloads& downloads = BundleDownloads::Get();
    // Tasks are matched by remote address, so asking twice for the same bundle returns the
    // existing task instead of adding another.
    const int taskId = downloads.HaveDownTask(info.RemoteURL);
    if (taskId == -1) {
        // Bundles without a download address are reported, not thrown at the caller.
        try {
            return downloads.AddDownload(info.LocalPath, info.RemoteURL, 0, Any());
        } catch (const GameFrameworkException& e) {
            CLog::Error("资源下载失败[" + name + "]：" + e.what());
            return -1;
        }
    }
    ChangeDownloadPriority(taskId, priority);
    CLog::AssetBundlesLog("资源已经在等待下载中" + name);
    return taskId;
}

bool ResourcesModule::CheckLocalAssetHave(const std::string& name) {
    const std::shared_ptr<IBundleServices>& services = bundleServices();
    // Without installed services the answer is false, so DownloadAsset goes on to its own services
    // check and logs the error there.
    return services && services->CheckHaveLocalAsset(name);
}

void ResourcesModule::ChangeDownloadPriority(int taskId, int priority) {
    BundleDownloads& downloads = BundleDownloads::Get();
    // An id without a task, such as the -1 from DownloadAsset, is ignored.
    if (downloads.HaveDownTask(taskId)) downloads.ChangeDownTaskPriority(taskId, priority);
}

// ---- Loader-facing operations ------------------------------------------------------------------

std::shared_ptr<ResLoader> ResourcesModule::CreateLoader(int kind) {
    if (kind == kAssetLoaderKind) return std::make_shared<AssetResLoader>();
    // Every kind other than kAssetLoaderKind ends up here.
    return std::make_shared<SceneLoader>();
}

void ResourcesModule::EnqueueLoader(const std::shared_ptr<ResLoader>& loader) {
    if (m_loadBudget < 0) m_loadBudget = 0;
    // Queued at the back and taken from the front by Update, so loads begin in the order they were
    // queued.
    m_loadQueue.push_back(loader);
}

void ResourcesModule::OnLoaderEnded(const std::shared_ptr<ResLoader>& loader) {
    // Only a load that took a unit gives one back, so the budget never passes MaxLoading.
    if (m_budgetHolders.erase(loader) > 0) ++m_loadBudget;
    // Removing a loader that is not in the set does nothing, so loads begun by LoadAssetNow can
    // end through here as well.
    m_loadingLoaders.erase(loader);
    // Both lists must be empty: a request made by a completion handler is already pending at this
    // point and still needs the next Update.
    if (m_loadingLoaders.empty() && m_pendingLoaders.empty()) m_isBusy = false;
}

void ResourcesModule::OnLoaderFailed(const std::shared_ptr<ResLoader>& loader) {
    engine::Debug::LogWarning("Cant load AB : " + loader->bundleName);
    // A failure frees the budget unit in the same way as a success; otherwise each failed load
    // would lower the limit for good.
    OnLoaderEnded(loader);
}

std::shared_ptr<ResourcesInfo> ResourcesModule::RegisterLoaded(const std::shared_ptr<ResLoader>& loader, std::shared_ptr<ResourcesInfo> info,
                                                               std::shared_ptr<engine::AssetBundle> bundle) {
    // A handle passed in is reused, so callers that already hold it see the new bundle.
    if (!info) info = std::make_shared<ResourcesInfo>();
    info->SetAssetBundle(std::move(bundle));
    info->bundleName = engine::AsciiText::Lower(loader->bundleName);
    // Replaces an earlier handle of that name without releasing it; ReleaseHandle therefore checks
    // that the stored entry is the same handle.
    _loadedAssetBundle[info->bundleName] = info;
    return info;
}

// ---- State -------------------------------------------------------------------------------------

AssetBundleManager* ResourcesModule::bundleManager() const { return m_bundleManager.Get(); }

ResourcesMono* ResourcesModule::routineHost() const { return m_routineHost.Get(); }

std::shared_ptr<ResLoader> ResourcesModule::GetLoader(std::string_view bundleName) const {
    auto it = _loaderCache.find(bundleName);
    return it == _loaderCache.end() ? nullptr : it->second;
}

void ResourcesModule::ClearLoads() {
    // Routines stop before the lists are cleared, so none of them goes on working for a loader the
    // module has forgotten.
    StopHostRoutines();
    m_pendingLoaders.clear();
    m_loadingLoaders.clear();
    m_loadQueue.clear();
    // Emptied together with the reset of the budget: a loader that still ends later is no longer a
    // holder and adds nothing on top of MaxLoading.
    m_budgetHolders.clear();
    m_loadBudget = MaxLoading;
    m_isBusy = false;
}

void ResourcesModule::StopHostRoutines() {
    if (ResourcesMono* host = m_routineHost.Get()) host->StopAllRoutines();
}

} // namespace GameFramework
