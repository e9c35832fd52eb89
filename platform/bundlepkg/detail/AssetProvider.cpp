/*
 * Drives one load from its bundles to a finished asset, asset list or scene. Begin takes and
 * starts the loaders; a synchronous load goes straight on to LoadFromBundles, while an
 * asynchronous one gets there through repeated Update calls once each loader is done. A scene
 * needs a further stage, in which Update waits for the scene operation. Outcomes pass through
 * Complete, which sets the final status once, gives bundles back where due and runs the waiting
 * completions.
 */
#include "platform/bundlepkg/detail/AssetProvider.h"

#include "platform/bundlepkg/detail/BundleLoader.h"
#include "platform/bundlepkg/detail/PackageState.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/SceneAsset.h"
#include "engine/log/Guarded.h"

namespace platform::bundlepkg::detail {

std::shared_ptr<AssetProvider> AssetProvider::Failed(Type type, std::string error) {
    // The empty package pointer means Complete finds no package to log to, and PackageAlive
    // reports false.
    auto provider = std::make_shared<AssetProvider>(type, std::weak_ptr<PackageState>(), PackageBundle{}, PackageAsset{},
                                                    std::nullopt, 0);
    provider->Complete(OperationStatus::Failed, std::move(error));
    return provider;
}

AssetProvider::AssetProvider(Type type, std::weak_ptr<PackageState> package, PackageBundle bundle, PackageAsset asset,
                             std::optional<engine::AssetKind> kind, int priority)
    : m_type(type), m_package(std::move(package)), m_bundle(std::move(bundle)), m_assetInfo(std::move(asset)), m_kind(kind),
      m_priority(priority) {}

AssetProvider::~AssetProvider() { ReleaseLoaders(); }

void AssetProvider::Begin(PackageState& package, std::vector<std::shared_ptr<BundleLoader>> loaders, bool sync) {
    m_status = OperationStatus::Processing;
    m_loaders = std::move(loaders);
    for (const auto& loader : m_loaders) {
        // Counted before Start, so ReleaseLoaders can later take back one reference per loader
        // whatever Start's result. Start does nothing on a loader that another provider already
        // started.
        ++loader->refCount;
        loader->Start(package, !sync);
    }
    if (!sync) return;
    for (const auto& loader : m_loaders) {
        // Start with downloads forbidden ends at once, so a loader still busy here is one whose
        // download an earlier asynchronous load began.
        if (!loader->IsDone()) {
            Complete(OperationStatus::Failed, "bundle '" + loader->Bundle().BundleName +
                                                  "' is still being downloaded; a synchronous load cannot wait for it");
            return;
        }
    }
    LoadFromBundles(package);
}

void AssetProvider::Update(PackageState& package) {
    if (IsDone()) return;
    // Once a scene operation exists the bundle stage is over, and LoadFromBundles must not run
    // again.
    if (m_sceneLoad) {
        if (!m_sceneLoad->IsDone()) return;
        m_scene = m_sceneLoad->GetScene();
        if (m_sceneLoad->Failed() || !m_scene) {
            Complete(OperationStatus::Failed, "scene '" + m_sceneName + "' of bundle '" + m_bundle.BundleName + "' could not be opened");
        } else {
            Complete(OperationStatus::Succeeded, {});
        }
        return;
    }
    bool allDone = true;
    for (const auto& loader : m_loaders) {
        // Each loader is advanced even after an unfinished one is found, so that downloads
        // progress side by side. A failed loader counts as done and is reported by
        // LoadFromBundles.
        loader->Update(package);
        allDone = allDone && loader->IsDone();
    }
    if (allDone) LoadFromBundles(package);
}

void AssetProvider::LoadFromBundles(PackageState& package) {
    (void)package;
    // Index 0 is the main bundle and the rest are dependencies; a single failure among them fails
    // the whole load. Complete may empty m_loaders, hence the immediate return.
    for (std::size_t i = 0; i < m_loaders.size(); ++i) {
        if (m_loaders[i]->Status() != OperationStatus::Failed) continue;
        Complete(OperationStatus::Failed, i == 0 ? m_loaders[i]->Error() : "a dependency failed: " + m_loaders[i]->Error());
        return;
    }
    // This reference points into the loader, which Complete may let go of, so the branches below
    // return right after calling it.
    const auto& bundle = m_loaders.front()->GetAssetBundle();
    if (!bundle || bundle->IsUnloaded()) {
        Complete(OperationStatus::Failed, "bundle '" + m_bundle.BundleName + "' is not open");
        return;
    }
    switch (m_type) {
    case Type::Asset: {
        engine::Asset* asset = bundle->LoadAsset(m_assetInfo.AssetName, m_assetInfo.Kind);
        if (!asset) {
            Complete(OperationStatus::Failed, "asset '" + m_assetInfo.AssetName + "' (" + m_assetInfo.Location +
                                                  ") cannot be loaded from bundle '" + m_bundle.BundleName + "'");
            return;
        }
        m_asset = asset;
        Complete(OperationStatus::Succeeded, {});
        return;
    }
    case Type::AllAssets: {
        for (const auto& entry : bundle->Entries()) {
            // Without a requested kind, every entry is loaded.
            if (m_kind && entry.kind != *m_kind) continue;
            engine::Asset* asset = bundle->LoadAsset(entry.name, entry.kind);
            if (!asset) {
                // A partial list is discarded, so a failed load exposes no assets.
                m_allAssets.clear();
                Complete(OperationStatus::Failed,
                         "asset '" + entry.name + "' cannot be loaded from bundle '" + m_bundle.BundleName + "'");
                return;
            }
            m_allAssets.emplace_back(asset);
        }
        Complete(OperationStatus::Succeeded, {});
        return;
    }
    case Type::Scene: {
        auto* scene = bundle->LoadAsset<engine::SceneAsset>(m_assetInfo.AssetName);
        if (!scene) {
            Complete(OperationStatus::Failed, "scene '" + m_assetInfo.AssetName + "' (" + m_assetInfo.Location +
                                                  ") cannot be loaded from bundle '" + m_bundle.BundleName + "'");
            return;
        }
        m_sceneName = m_assetInfo.AssetName;
        // The scene has to be registered under its name first, because the next call finds it by
        // that name.
        scene->RegisterWithSceneManager(m_sceneName);
        m_sceneLoad = engine::SceneManager::LoadSceneAsync(m_sceneName, sceneMode);
        if (!m_sceneLoad) {
            Complete(OperationStatus::Failed, "scene '" + m_sceneName + "' could not be started");
            return;
        }
        // The status stays Processing here, even for a synchronous load; Update completes it when
        // the scene operation is done.
        m_sceneLoad->SetAllowSceneActivation(!suspendLoad);
        return;
    }
    }
}

void AssetProvider::UnSuspend() {
    // Clearing the flag covers a call made before the scene operation exists; LoadFromBundles
    // reads it when it starts the scene.
    suspendLoad = false;
    if (m_sceneLoad) m_sceneLoad->SetAllowSceneActivation(true);
}

float AssetProvider::Progress() const {
    if (IsDone()) return 1.0f;
    // Bundles fill the first half and the scene the second: two loaders at 1.0 and 0.5 give 0.375,
    // and a scene operation at 0.5 gives 0.75.
    if (m_sceneLoad) return 0.5f + 0.5f * m_sceneLoad->Progress();
    if (m_loaders.empty()) return 0.0f;
    float sum = 0.0f;
    for (const auto& loader : m_loaders) sum += loader->Progress();
    return 0.5f * sum / static_cast<float>(m_loaders.size());
}

std::vector<engine::Asset*> AssetProvider::GetAllAssets() const {
    std::vector<engine::Asset*> out;
    // References that no longer resolve are skipped, so the result can be shorter than the list
    // loaded.
    for (const auto& ref : m_allAssets)
        if (engine::Asset* a = ref.Get()) out.push_back(a);
    return out;
}

engine::Scene* AssetProvider::GetScene() const {
    if (!m_scene) return nullptr;
    // The stored pointer is only compared, not dereferenced, until the scene manager still lists
    // it, since the scene may have been unloaded meanwhile.
    for (int i = 0; i < engine::SceneManager::SceneCount(); ++i)
        if (engine::SceneManager::GetSceneAt(i) == m_scene) return m_scene;
    return nullptr;
}

void AssetProvider::ReleaseLoaders() {
    // Only the counts drop here; no bundle is unloaded. Clearing the list makes a second call,
    // such as the destructor's, harmless.
    for (const auto& loader : m_loaders) --loader->refCount;
    m_loaders.clear();
}

void AssetProvider::ReleaseReference() {
    --refCount;
    // A provider still loading keeps its bundles; Complete gives them back when it finds no
    // references left.
    if (!listed && refCount <= 0 && IsDone()) ReleaseLoaders();
}

void AssetProvider::AddCompletion(std::function<void()> fn) {
    if (!fn) return;
    if (IsDone()) {
        engine::Guarded(fn);
        return;
    }
    m_completions.push_back(std::move(fn));
}

void AssetProvider::Complete(OperationStatus status, std::string error) {
    if (IsDone()) return;
    m_status = status;
    m_error = std::move(error);
    if (status == OperationStatus::Failed) {
        if (auto package = m_package.lock()) package->LogError(m_error);
    }
    // An unlisted failure returns its bundles even while handles still refer to it, as only its
    // status and error remain of use.
    if (!listed && (refCount <= 0 || status == OperationStatus::Failed)) ReleaseLoaders();
    // The list is moved to a local because a completion may call back into this provider; the loop
    // then touches no member.
    auto completions = std::move(m_completions);
    m_completions.clear();
    for (auto& fn : completions) engine::Guarded(fn);
}

} // namespace platform::bundlepkg::detail

