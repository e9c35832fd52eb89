/*
 * Opens bundles by name together with their dependencies, counts the references callers hold, and
 * unloads a bundle some time after its last reference is returned. LoadAssetBundle files a
 * request; each Step turns finished requests into loaded records or recorded errors, lets the load
 * operations look these up, and then runs the unload countdowns. A name's state is spread over
 * several shared tables (pending, loaded, errors, dependencies, early references), which have to
 * change together. The manifest must be installed before ordinary bundles can be loaded, because
 * it supplies the dependencies.
 */
#include "framework/resources/AssetBundleManager.h"
// Sections: properties; opening; lookups and references; releasing; per-frame step.
// Load operations, variants, addresses and the debug report are in AssetBundleManagerOperations.cpp.

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "framework/data/AppSetting.h"
#include "framework/kernel/CLog.h"
#include "framework/resources/AssetBundlesUtility.h"
#include "framework/resources/AssetPackBundleServices.h"
#include "framework/resources/BundleAssetInfo.h"
#include "framework/resources/BundleForms.h"
#include "framework/resources/ConfigBundleLoadRequest.h"
#include "framework/resources/FileBundleLoadRequest.h"
#include "framework/resources/VersionMondule.h"
#include "framework/resources/WebBundleLoadRequest.h"

#include <algorithm>

namespace GameFramework {

namespace {
// Replaces the first "{0}" only; a pattern without one comes back unchanged.
std::string Format(std::string_view pattern, const std::string& name) {
    std::string text(pattern);
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, name);
    return text;
}

void Detailed(const std::string& text) { CLog::Log(LogTAG::AssetBundlesDetailed, text); }
} // namespace

// ---- Properties ------------------------------------------------------------------------------

engine::AssetBundleManifest* AssetBundleManager::AssetBundleManifestObject() { return m_AssetBundleManifest.Get(); }

void AssetBundleManager::SetAssetBundleManifestObject(engine::AssetBundleManifest* manifest) {
    m_AssetBundleManifest = manifest;
}

engine::GameObject* AssetBundleManager::managerObject() { return m_managerObject.Get(); }

// Callers test this before they build a detail text, which spares the string work while the tag is
// off.
bool AssetBundleManager::LogDetailed() { return CLog::IsTagActive(LogTAG::AssetBundlesDetailed); }

// ---- Opening -----------------------------------------------------------------------------------

void AssetBundleManager::Initialize() { CreateManagerObject(); }

// The detail goes with the general message in m_LoadErrors; it is empty when no further cause was
// recorded for the name.
std::string AssetBundleManager::LoadErrorDetail(const std::string& assetBundleName) {
    const auto it = m_LoadErrorDetails.find(assetBundleName);
    return it == m_LoadErrorDetails.end() ? std::string() : it->second;
}

void AssetBundleManager::CreateManagerObject() {
    // An object already marked for destruction does not count as live, so a replacement is made at
    // once instead of leaving the manager without an object to step it.
    if (engine::GameObject* live = m_managerObject.Get(); live && !live->IsDestroyRequested()) return;
    engine::GameObject* go = engine::GameObject::Create(std::string(ObjectName));
    go->AddComponent<AssetBundleManager>();
    engine::SceneManager::DontDestroyOnLoad(go);
    m_managerObject = go;
}

void AssetBundleManager::LoadAssetBundle(const std::string& assetBundleName, bool isLoadingAssetBundleManifest) {
    if (!isLoadingAssetBundleManifest && !AssetBundleManifestObject()) {
        engine::Debug::LogError(NoManifestError);
        // Refused: record why, so operations waiting on the name end instead of waiting for ever.
        if (!m_LoadedAssetBundles.contains(assetBundleName) && !m_PendingRequests.contains(assetBundleName))
            m_LoadErrors[assetBundleName] = std::string(NoManifestError);
        return;
    }
    // Both states are read before the call below, because that call files a request and would make
    // a first caller look like a later one.
    const bool inFlight = m_PendingRequests.contains(assetBundleName);
    const bool opened = m_LoadedAssetBundles.contains(assetBundleName);
    // True means the bundle was opened or in flight, false that a request was just filed or the
    // name is unlisted. For an opened bundle AddReference has already counted the opened
    // dependencies, so loading them all again would count them twice.
    const bool handled = LoadAssetBundleInternal(assetBundleName, false);
    // The manifest bundle gets no dependency pass, since the manifest that would name them is what
    // is being loaded.
    if (isLoadingAssetBundleManifest) return;
    // A later caller of a bundle in flight holds its dependencies too, as it would once opened.
    if (!handled || inFlight) LoadDependencies(assetBundleName);
    else if (opened) RetryFailedDependencies(assetBundleName);
}

void AssetBundleManager::RetryFailedDependencies(const std::string& assetBundleName) {
    // A dependency that failed is asked for again: its file may be back, and its recorded error
    // would otherwise fail every caller until the opened bundle itself is unloaded.
    const auto deps = m_BundleDependencies.find(assetBundleName);
    if (deps == m_BundleDependencies.end()) return;
    const std::vector<std::string> names = deps->second;
    for (const std::string& dependency : names)
        if (m_LoadErrors.contains(dependency) && !m_LoadedAssetBundles.contains(dependency) &&
            !m_PendingRequests.contains(dependency))
            LoadAssetBundleInternal(dependency, true);
}

// Handles a single name in one of three ways: add a reference to an opened bundle, note one for a
// bundle in flight, or file a new request. Bundles asked for directly and dependencies go the same
// way; the second argument has no effect.
bool AssetBundleManager::LoadAssetBundleInternal(const std::string& assetBundleName, bool /*isDependency*/) {
    if (auto it = m_LoadedAssetBundles.find(assetBundleName); it != m_LoadedAssetBundles.end()) {
        AddReference(*it->second);
        return true;
    }
    if (m_PendingRequests.contains(assetBundleName)) {
        // Every caller holds one reference, whether the bundle is opened or still in flight;
        // otherwise one caller's release could unload it under the other.
        ++m_PendingReferences[assetBundleName];
        return true;
    }
    // This call also sets m_LoadOffset for the bundle, which the file request below takes, so no
    // lookup of another name may come between the two.
    std::optional<BundleAssetInfo> info = GetBundleInfo(assetBundleName);
    if (!info) {
        // No request will ever come for it: record why, so waiting operations end.
        m_LoadErrors[assetBundleName] = Format(NoLocalBundleError, assetBundleName);
        m_LoadErrorDetails[assetBundleName] = "the bundle index " + std::string(VersionMondule::IndexFileName) + " does not list it";
        return false;
    }
    // A new attempt: an earlier failure no longer stands for the name.
    m_LoadErrors.erase(assetBundleName);
    m_LoadErrorDetails.erase(assetBundleName);

    std::shared_ptr<BundleLoadRequest> request;
    // Only encrypted bundles whose name starts with this prefix take the config route, which needs
    // the bundle's random seed; other encrypted bundles use the ordinary requests below.
    if (info->IsEncrypAB && assetBundleName.starts_with(BundleForms::ClassicWholeFilePrefix)) {
        std::string address;
        if (info->isInApp) {
            const bool assetPack =
                dynamic_cast<AssetPackBundleServices*>(VersionMondule::InstalledBundleServices().get()) != nullptr;
            address = assetPack ? info->LocalPath : AppSetting::StreamingAssetsURL() + info->ObfuscatorName;
        } else {
            address = "file:///" + info->LocalPath;
        }
        // Streaming assets off Android (and asset packs) are plain folders; web requests need an address.
        if (address.find("://") == std::string::npos) address = "file://" + address;
        if (LogDetailed()) Detailed("配置表资源加载路径：" + address);
        request = std::make_shared<ConfigBundleLoadRequest>(address, info->RandomSeed);
    } else {
        if (LogDetailed()) Detailed("资源加载路径：" + info->LocalPath);
        // The web request gets LocalPath as its address and no offset; only the file request is
        // given one.
        if (AppSetting::IsDYResMode_Web()) request = std::make_shared<WebBundleLoadRequest>(info->LocalPath);
        else request = std::make_shared<FileBundleLoadRequest>(info->LocalPath, m_LoadOffset);
    }
    m_PendingRequests[assetBundleName] = std::move(request);
    // False although a request was filed: it tells LoadAssetBundle that the dependencies still
    // have to be loaded.
    return false;
}

std::optional<BundleAssetInfo> AssetBundleManager::GetBundleInfo(const std::string& assetBundleName) {
    const std::shared_ptr<IBundleServices>& services = VersionMondule::InstalledBundleServices();
    std::optional<BundleAssetInfo> info;
    if (services) info = services->GetAssetBundleInfo(assetBundleName);
    // Written on every lookup, also a failed one, so an encrypted bundle's offset cannot carry
    // over to the next plain bundle, which needs 0.
    m_LoadOffset = info && info->IsEncrypAB ? static_cast<std::uint64_t>(AppSetting::BundleOffset) : 0;
    // An entry without a local path is treated like an unlisted name, so callers can rely on
    // LocalPath being non-empty.
    if (!info || info->LocalPath.empty()) {
        CLog::Warning("[" + assetBundleName + "]本地资源未找到 offset=" + std::to_string(m_LoadOffset));
        return std::nullopt;
    }
    return info;
}

void AssetBundleManager::LoadDependencies(const std::string& assetBundleName) {
    engine::AssetBundleManifest* manifest = AssetBundleManifestObject();
    if (!manifest) {
        engine::Debug::LogError(NoManifestError);
        return;
    }
    std::vector<std::string> dependencies;
    // The list is resolved once and then reused, so later loads and releases of the bundle work on
    // the same dependency names.
    if (auto it = m_BundleDependencies.find(assetBundleName); it != m_BundleDependencies.end()) {
        dependencies = it->second;
    } else {
        for (const std::string& dependency : manifest->GetAllDependencies(assetBundleName))
            dependencies.push_back(RemapVariantName(dependency));
        // A bundle without dependencies gets no entry; the lookups take a missing entry to mean
        // that there is nothing more to wait for.
        if (!dependencies.empty()) m_BundleDependencies[assetBundleName] = dependencies;
    }
    for (const std::string& dependency : dependencies) {
        if (LogDetailed()) Detailed("加载资源包[" + assetBundleName + "]的依赖资源[" + dependency + "]");
        LoadAssetBundleInternal(dependency, true);
    }
}

// ---- Lookups and references --------------------------------------------------------------------

void AssetBundleManager::AddReference(LoadedAssetBundle& record) {
    // Taking a reference also stops a running unload countdown, so a bundle asked for again before
    // its time is up stays open.
    auto take = [](LoadedAssetBundle& r) {
        ++r.m_ReferencedCount;
        r.m_retrieveStartTime = LoadedAssetBundle::NotCounting;
        RemoveCandidate(r);
    };
    take(record);
    auto deps = m_BundleDependencies.find(record.m_assetBundleName);
    if (deps == m_BundleDependencies.end()) return;
    const std::vector<std::string> names = deps->second;
    // Goes through the stored list once instead of calling AddReference for each dependency,
    // matching UnloadAssetBundle, which gives back the same flat list.
    for (const std::string& dependency : names) {
        std::string error;
        bool missing = false;
        if (auto dep = GetLoadedAssetBundle(dependency, error, missing)) take(*dep);
    }
}

// Three outcomes: the record when the bundle and its dependencies are open; null with an error
// when one of them failed; null without an error while something is still loading or was never
// asked for. The flag is set only when the bundle itself is open but a dependency is not.
std::shared_ptr<LoadedAssetBundle> AssetBundleManager::GetLoadedAssetBundle(const std::string& assetBundleName,
                                                                            std::string& error, bool& dependenciesMissing) {
    dependenciesMissing = false;
    error.clear();
    // Errors are checked before the loaded table, so a recorded error makes even an opened bundle
    // unavailable until it is erased.
    if (auto it = m_LoadErrors.find(assetBundleName); it != m_LoadErrors.end()) {
        error = it->second;
        return nullptr;
    }
    auto it = m_LoadedAssetBundles.find(assetBundleName);
    if (it == m_LoadedAssetBundles.end()) return nullptr;
    auto deps = m_BundleDependencies.find(assetBundleName);
    if (deps == m_BundleDependencies.end()) return it->second;
    // The first dependency that is not ready decides. If A needs B and C, B is in flight and C has
    // failed, the answer is "missing" until B arrives, and only then C's error.
    for (const std::string& dependency : deps->second) {
        if (auto failed = m_LoadErrors.find(dependency); failed != m_LoadErrors.end()) {
            // A bundle whose dependency failed is not usable: report the failure, hand out nothing.
            error = failed->second;
            return nullptr;
        }
        if (!m_LoadedAssetBundles.contains(dependency)) {
            dependenciesMissing = true;
            return nullptr;
        }
    }
    return it->second;
}

std::shared_ptr<LoadedAssetBundle> AssetBundleManager::GetLoadedAssetBundle(const std::string& assetBundleName,
                                                                            std::string& error) {
    bool missing = false;
    return GetLoadedAssetBundle(assetBundleName, error, missing);
}

std::shared_ptr<BundleLoadRequest> AssetBundleManager::GetPendingRequest(const std::string& assetBundleName) {
    auto it = m_PendingRequests.find(assetBundleName);
    return it == m_PendingRequests.end() ? nullptr : it->second;
}

// ---- Releasing ---------------------------------------------------------------------------------

void AssetBundleManager::UnloadAssetBundle(const std::string& assetBundleName) {
    // The dependencies are released on each call, not just when the bundle's own count runs out,
    // because AddReference takes them along with each reference.
    UnloadAssetBundleInternal(assetBundleName);
    auto deps = m_BundleDependencies.find(assetBundleName);
    if (deps == m_BundleDependencies.end()) return;
    const std::vector<std::string> names = deps->second;
    for (const std::string& dependency : names) UnloadAssetBundleInternal(dependency);
}

void AssetBundleManager::UnloadAssetBundleInternal(const std::string& assetBundleName) {
    // While this switch is on, releases are ignored altogether: the count stays as it is, and
    // turning the switch off does not make up for them.
    if (CloseAutoUnLoadAssetBundle) return;
    std::string error;
    std::shared_ptr<LoadedAssetBundle> record = GetLoadedAssetBundle(assetBundleName, error);
    if (!record) {
        // An opened bundle with a missing or failed dependency still gives its reference back.
        auto it = m_LoadedAssetBundles.find(assetBundleName);
        if (it != m_LoadedAssetBundles.end()) record = it->second;
    }
    if (!record) return;
    // Compares the value before the decrement: going from 1 to 0 queues the bundle, while a
    // further release from 0 to -1 does not queue it a second time.
    if (record->m_ReferencedCount-- == 1) {
        // Despite its name the field holds the time left, which ProcessDeferredUnloads counts
        // down.
        record->m_retrieveStartTime = static_cast<float>(AssetBundles::Utility::AssetUnloadinterval);
        m_UnloadCandidates.push_back(record);
    }
}

void AssetBundleManager::RemoveCandidate(const LoadedAssetBundle& record) {
    // Matches by address rather than by bundle name, so a newer record of the same name keeps its
    // place in the list.
    std::erase_if(m_UnloadCandidates, [&](const auto& c) { return c.get() == &record; });
}

void AssetBundleManager::UnloadWithObjects(LoadedAssetBundle& record) {
    if (record.m_AssetBundle) record.m_AssetBundle->Unload(true);
}

void AssetBundleManager::ForceUnloadBundle(const std::string& assetBundleName) {
    auto it = m_LoadedAssetBundles.find(assetBundleName);
    if (it == m_LoadedAssetBundles.end()) return;
    // Closes the bundle whatever its reference count and leaves its dependencies alone. This local
    // pointer keeps the record alive after the table entry is erased, as the clean-up below still
    // needs it.
    std::shared_ptr<LoadedAssetBundle> record = it->second;
    UnloadWithObjects(*record);
    m_LoadedAssetBundles.erase(it);
    // A forgotten record must not count down and later remove a newer record of the name.
    RemoveCandidate(*record);
    std::erase(m_UnloadNow, record);
}

void AssetBundleManager::UnloadAllExcept(std::vector<std::string> keep) {
    keep.push_back(AppSetting::MineGameName);
    std::vector<std::string> kept = keep;
    // Dependencies are added to a second list because growing the one being walked would
    // invalidate the loop.
    for (const std::string& name : keep)
        if (auto deps = m_BundleDependencies.find(name); deps != m_BundleDependencies.end())
            kept.insert(kept.end(), deps->second.begin(), deps->second.end());
    for (auto it = m_LoadedAssetBundles.begin(); it != m_LoadedAssetBundles.end();) {
        if (std::find(kept.begin(), kept.end(), it->first) != kept.end()) {
            ++it;
            continue;
        }
        UnloadWithObjects(*it->second);
        it = m_LoadedAssetBundles.erase(it);
    }
    // This stops the countdown of kept bundles as well: one without references stays open until a
    // new reference is taken and returned.
    m_UnloadCandidates.clear();
    m_UnloadNow.clear();
    m_LoadErrors.clear();
    m_LoadErrorDetails.clear();
    // Cancels all operations, including those for kept bundles. Requests in flight stay in their
    // table, and a later step still collects them.
    CancelOperations();
    engine::Resources::UnloadUnusedAssets();
}

void AssetBundleManager::Shutdown() {
    // Has to run before the table is cleared, since the records are reached through it.
    for (auto& [name, record] : m_LoadedAssetBundles) UnloadWithObjects(*record);
    m_PendingReferences.clear();
    m_UnloadCandidates.clear();
    m_UnloadNow.clear();
    m_LoadedAssetBundles.clear();
    m_PendingRequests.clear();
    m_LoadErrors.clear();
    m_LoadErrorDetails.clear();
    CancelOperations();
    m_BundleDependencies.clear();
    CloseAutoUnLoadAssetBundle = false;
    // Also closes bundles that the engine holds open but this table did not list.
    engine::AssetBundle::UnloadAllAssetBundles(true);
    engine::Resources::UnloadUnusedAssets();
    if (engine::GameObject* go = m_managerObject.Get()) engine::Object::Destroy(go);
    // With no object recorded, the old component's Update returns early, and a later Initialize
    // creates a new object.
    m_managerObject = nullptr;
}

void AssetBundleManager::CancelOperations() {
    // Waiting callers would otherwise wait for ever on operations nobody drives any more.
    std::vector<std::shared_ptr<AssetBundleLoadOperation>> dropped = std::move(m_Operations);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly. The operations
    // were moved out first so that a Cancel reaching back into the manager cannot disturb the loop
    // below.
    m_Operations.clear();
    for (auto& op : dropped) op->Cancel();
}

// ---- Per-frame step ----------------------------------------------------------------------------

void AssetBundleManager::Update() {
    // Only the manager's own object steps, so a stray second component does not double the pace.
    if (GetGameObject() != m_managerObject.Get()) return;
    Step(engine::Time::DeltaTime(), engine::Time::RealtimeSinceStartup());
}

// The order matters: collecting first lets operations find a bundle in the same step in which its
// request finished, and the countdowns run only after the operations have done their lookups.
void AssetBundleManager::Step(float deltaTime, double realtimeSinceStartup) {
    CollectFinishedRequests(realtimeSinceStartup);
    UpdateOperations();
    ProcessDeferredUnloads(deltaTime);
}

void AssetBundleManager::CollectFinishedRequests(double realtimeSinceStartup) {
    std::vector<std::string> finished;
    // A copy: IsDone may not change the table, but the loop must not depend on it.
    const auto pending = m_PendingRequests;
    for (const auto& [name, request] : pending) {
        if (!request->IsDone()) continue;
        if (!request->m_assetBundle) {
            // An error already recorded for the name is kept, as try_emplace does not overwrite.
            m_LoadErrors.try_emplace(name, Format(NotValidBundleError, name));
            if (!request->ErrorText().empty()) m_LoadErrorDetails[name] = request->ErrorText();
        } else if (!m_LoadedAssetBundles.contains(name)) {
            auto record = std::make_shared<LoadedAssetBundle>(request->m_assetBundle, name);
            if (auto refs = m_PendingReferences.find(name); refs != m_PendingReferences.end()) {
                // Adds the callers that arrived while the request was in flight: two such callers
                // raise the new record's starting count by 2.
                record->m_ReferencedCount += refs->second;
                // Consumed here, so a later arrival of the name does not count them again.
                m_PendingReferences.erase(refs);
            }
            record->m_SpawnTime = static_cast<float>(realtimeSinceStartup);
            m_LoadedAssetBundles[name] = std::move(record);
        }
        finished.push_back(name);
    }
    for (const std::string& name : finished) {
        m_PendingRequests.erase(name);
        // References taken while a failed request was in flight have nothing to go to.
        if (!m_LoadedAssetBundles.contains(name)) m_PendingReferences.erase(name);
    }
}

void AssetBundleManager::UpdateOperations() {
    for (std::size_t i = 0; i < m_Operations.size();) {
        // The copied pointer keeps the operation alive even if its own Update takes it off the
        // list.
        std::shared_ptr<AssetBundleLoadOperation> op = m_Operations[i];
        if (op->Update()) {
            ++i;
        } else if (i < m_Operations.size() && m_Operations[i] == op) {
            // The index stays put, since the next operation moves into slot i. The test above
            // guards against an Update that changed the list itself: erasing by index alone could
            // then remove a different operation.
            m_Operations.erase(m_Operations.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void AssetBundleManager::ProcessDeferredUnloads(float deltaTime) {
    m_UnloadNow.clear();
    for (std::size_t i = m_UnloadCandidates.size(); i-- > 0;) {
        LoadedAssetBundle& candidate = *m_UnloadCandidates[i];
        // With 10 left and steps of 0.5, the bundle is due on the twentieth step.
        candidate.m_retrieveStartTime -= deltaTime;
        if (candidate.m_retrieveStartTime <= 0.0f) m_UnloadNow.push_back(m_UnloadCandidates[i]);
    }
    // Works on a copy because ForceUnloadBundle edits m_UnloadNow; the copy also keeps each record
    // alive until the loop has finished with it.
    const auto now = m_UnloadNow;
    for (const auto& record : now) {
        UnloadWithObjects(*record);
        // The entry is erased only if it still holds this very record, so a newer record under the
        // same name survives.
        if (auto it = m_LoadedAssetBundles.find(record->m_assetBundleName);
            it != m_LoadedAssetBundles.end() && it->second == record)
            m_LoadedAssetBundles.erase(it);
        if (LogDetailed()) Detailed(record->m_assetBundleName + " has been unloaded successfully");
        RemoveCandidate(*record);
    }
}

} // namespace GameFramework
