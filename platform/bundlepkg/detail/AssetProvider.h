#pragma once

#include "platform/bundlepkg/OperationStatus.h"
#include "platform/bundlepkg/PackageBundle.h"

#include "engine/assets/Asset.h"
#include "engine/core/SceneManager.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace platform::bundlepkg::detail {

class BundleLoader;
struct PackageState;

/// The shared work behind handles: one asset, one scene or all assets of one bundle, with the
/// bundles it holds open and the number of handles that reference it.
class AssetProvider {
public:
    enum class Type { Asset, Scene, AllAssets };

    /// A provider that failed before it began (unknown location, wrong kind, not initialised).
    static std::shared_ptr<AssetProvider> Failed(Type type, std::string error);

    AssetProvider(Type type, std::weak_ptr<PackageState> package, PackageBundle bundle, PackageAsset asset,
                  std::optional<engine::AssetKind> kind, int priority);
    ~AssetProvider();

    /// Takes its bundles (the main one and every dependency) and starts them. With `sync` the
    /// whole load runs now and no download may start.
    void Begin(PackageState& package, std::vector<std::shared_ptr<BundleLoader>> loaders, bool sync);
    /// One step while loading.
    void Update(PackageState& package);
    /// Gives its bundles back (called when the provider is dropped).
    void ReleaseLoaders();

    // State read by handles
    Type GetType() const { return m_type; }
    OperationStatus Status() const { return m_status; }
    bool IsDone() const { return m_status == OperationStatus::Succeeded || m_status == OperationStatus::Failed; }
    const std::string& Error() const { return m_error; }
    float Progress() const;
    engine::Asset* GetAsset() const { return m_asset.Get(); }
    std::vector<engine::Asset*> GetAllAssets() const;
    engine::Scene* GetScene() const;
    const std::string& SceneName() const { return m_sceneName; }
    int Priority() const { return m_priority; }
    bool PackageAlive() const { return !m_package.expired(); }

    // Scene settings
    engine::LoadSceneMode sceneMode = engine::LoadSceneMode::Single;
    bool suspendLoad = false;
    void UnSuspend();

    /// Handles referencing this provider.
    int refCount = 0;
    /// Kept in the package's table (shared by later loads, dropped by UnloadUnusedAssets); an
    /// unlisted provider gives its bundles back as soon as it is done and unreferenced.
    bool listed = false;
    /// A handle let go of its reference.
    void ReleaseReference();

    /// Called once on completion (at once when done already).
    void AddCompletion(std::function<void()> fn);
    /// Forgets the completions waiting: the package shut down, so none of them will run, and a
    /// completion that holds the handle of this provider would otherwise keep both alive.
    void DropCompletions() { m_completions.clear(); }

private:
    void LoadFromBundles(PackageState& package);
    void Complete(OperationStatus status, std::string error);

    Type m_type;
    std::weak_ptr<PackageState> m_package;
    PackageBundle m_bundle;
    PackageAsset m_assetInfo;
    std::optional<engine::AssetKind> m_kind;
    int m_priority = 0;
    OperationStatus m_status = OperationStatus::None;
    std::string m_error;
    std::vector<std::shared_ptr<BundleLoader>> m_loaders;
    engine::Ref<engine::Asset> m_asset;
    std::vector<engine::Ref<engine::Asset>> m_allAssets;
    std::shared_ptr<engine::SceneLoadOperation> m_sceneLoad;
    std::string m_sceneName;
    engine::Scene* m_scene = nullptr;
    std::vector<std::function<void()>> m_completions;
};

} // namespace platform::bundlepkg::detail
