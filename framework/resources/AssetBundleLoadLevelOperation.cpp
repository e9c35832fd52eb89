/*
 * Loads a scene out of a bundle in two stages. Update polls the manager until the bundle is
 * usable, registers the matching scene under the level name and starts the engine's scene load,
 * after which the operation leaves the manager's list. Callers then follow that scene load through
 * IsDone and Progress. A failed lookup or a Cancel leaves an error text instead, which also ends
 * the wait.
 */
#include "framework/resources/AssetBundleLoadLevelOperation.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/SceneAsset.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Debug.h"
#include "framework/resources/AssetBundleManager.h"

namespace GameFramework {

namespace {
bool IsRealError(const std::string& error) { return !error.empty() && error != "0"; }

/// The stored scene's file name without folders and extension.
std::string_view Stem(std::string_view name) {
    if (auto slash = name.find_last_of('/'); slash != std::string_view::npos) name.remove_prefix(slash + 1);
    // Cuts at the first dot, not the last: "Levels/Town.v2.unity" becomes "Town", and a level name
    // of "Town.v2" would not match this stem.
    if (auto dot = name.find('.'); dot != std::string_view::npos) name = name.substr(0, dot);
    return name;
}

/// Makes the bundle's scene of that name loadable by name, as an opened scene bundle does; the
/// opened bundle's content replaces whatever was registered under the name before.
void RegisterBundleScene(engine::AssetBundle& bundle, const std::string& levelName) {
    for (const auto& entry : bundle.Entries()) {
        if (entry.kind != engine::AssetKind::SceneAsset) continue;
        if (entry.name != levelName && Stem(entry.name) != levelName) continue;
        // The first matching entry ends the search, even when its scene cannot be loaded and
        // nothing is registered.
        if (auto* scene = bundle.LoadAsset<engine::SceneAsset>(entry.name)) scene->RegisterWithSceneManager(levelName);
        return;
    }
}
} // namespace

AssetBundleLoadLevelOperation::AssetBundleLoadLevelOperation(std::string assetbundleName, std::string levelName, bool isAdditive)
    : m_AssetBundleName(std::move(assetbundleName)), m_LevelName(std::move(levelName)), m_IsAdditive(isAdditive) {}

AssetBundleLoadLevelOperation::~AssetBundleLoadLevelOperation() = default;

bool AssetBundleLoadLevelOperation::Update() {
    if (m_Request) return false;
    std::string error;
    std::shared_ptr<LoadedAssetBundle> bundle = AssetBundleManager::GetLoadedAssetBundle(m_AssetBundleName, error);
    m_DownloadingError = std::move(error);
    if (!bundle) return !IsRealError(m_DownloadingError);
    // Registration has to come before the scene load below, which finds the scene by its name
    // alone.
    if (bundle->m_AssetBundle) RegisterBundleScene(*bundle->m_AssetBundle, m_LevelName);
    m_Request = engine::SceneManager::LoadSceneAsync(
        m_LevelName, m_IsAdditive ? engine::LoadSceneMode::Additive : engine::LoadSceneMode::Single);
    return false;
}

bool AssetBundleLoadLevelOperation::IsDone() {
    // A finished load whose activation is held back still counts as not done, so waiting callers
    // continue only once activation is allowed.
    if (m_Request) return m_Request->IsDone() && m_Request->AllowSceneActivation();
    if (!IsRealError(m_DownloadingError)) return false;
    if (!m_reported) {
        m_reported = true;
        engine::Debug::LogError(m_DownloadingError);
    }
    return true;
}

float AssetBundleLoadLevelOperation::Progress() { return m_Request ? m_Request->Progress() : 0.0f; }

void AssetBundleLoadLevelOperation::Cancel() {
    AssetBundleLoadOperation::Cancel();
    // Without a scene load, IsDone depends on this text; an error found earlier is kept because it
    // names the real cause.
    if (!m_Request && !IsRealError(m_DownloadingError))
        m_DownloadingError = "Loading " + m_LevelName + " from " + m_AssetBundleName + " was cancelled.";
}

} // namespace GameFramework
