// AssetBundleManager: load operations, variants, addresses and the debug report.
#include "framework/resources/AssetBundleManager.h"

#include "engine/app/Application.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "framework/data/AppSetting.h"
#include "framework/kernel/Any.h"
#include "framework/kernel/CLog.h"
#include "framework/resources/AssetBundleLoadAssetOperationFull.h"
#include "framework/resources/AssetBundleLoadLevelOperation.h"
#include "framework/resources/AssetBundleLoadManifestOperation.h"
#include "framework/resources/AssetBundleLoadOperationFull.h"

#include <algorithm>
#include <climits>
#include <filesystem>

namespace GameFramework {

// ---- Load operations ---------------------------------------------------------------------------

std::shared_ptr<AssetBundleLoadBundleOperation> AssetBundleManager::LoadAssetBundleAsync(std::string assetBundleName) {
    // The remapped name replaces the argument first, so the log, the load and the operation all
    // name the same bundle. LoadAssetBundle returns nothing, so an operation is queued and handed
    // back even when the load was refused.
    assetBundleName = RemapVariantName(assetBundleName);
    if (LogDetailed()) CLog::Log(LogTAG::AssetBundlesDetailed, "Loading " + assetBundleName + " bundle");
    LoadAssetBundle(assetBundleName, false);
    auto op = std::make_shared<AssetBundleLoadOperationFull>(assetBundleName);
    m_Operations.push_back(op);
    return op;
}

std::shared_ptr<AssetBundleLoadAssetOperation> AssetBundleManager::LoadAssetAsync(std::string assetBundleName,
                                                                                  std::string assetName,
                                                                                  engine::AssetKind type) {
    assetBundleName = RemapVariantName(assetBundleName);
    // This takes the bundle reference before the operation exists; the operation itself receives
    // only names and the asset kind, not a bundle record.
    LoadAssetBundle(assetBundleName, false);
    auto op = std::make_shared<AssetBundleLoadAssetOperationFull>(assetBundleName, std::move(assetName), type);
    m_Operations.push_back(op);
    return op;
}

std::shared_ptr<AssetBundleLoadOperation> AssetBundleManager::LoadLevelAsync(std::string assetBundleName,
                                                                             std::string levelName, bool isAdditive) {
    assetBundleName = RemapVariantName(assetBundleName);
    CLog::Log("Loading " + levelName + " from " + assetBundleName + " bundle");
    LoadAssetBundle(assetBundleName, false);
    auto op = std::make_shared<AssetBundleLoadLevelOperation>(assetBundleName, std::move(levelName), isAdditive);
    m_Operations.push_back(op);
    return op;
}

std::shared_ptr<AssetBundleLoadManifestOperation> AssetBundleManager::LoadManifest(std::string manifestAssetBundleName) {
    // LoadAssetBundle only adds a reference to a bundle that is already opened, so without this
    // forced unload a second call would reuse the old manifest bundle instead of reading it again.
    ForceUnloadBundle(manifestAssetBundleName);
    // The name is not remapped, and true marks it as the manifest bundle, which lets it load while
    // no manifest exists and skips the dependency lookup.
    LoadAssetBundle(manifestAssetBundleName, true);
    auto op = std::make_shared<AssetBundleLoadManifestOperation>(manifestAssetBundleName);
    m_Operations.push_back(op);
    return op;
}

// ---- Variants and addresses --------------------------------------------------------------------

std::string AssetBundleManager::RemapVariantName(const std::string& assetBundleName) {
    engine::AssetBundleManifest* manifest = AssetBundleManifestObject();
    if (!manifest) return assetBundleName;
    const std::vector<std::string> variants = manifest->GetAllAssetBundlesWithVariant();
    if (variants.empty()) return assetBundleName;

    // Cutting at the first dot drops a variant the caller asked for: "ui.hd" becomes "ui", so the
    // active variants decide, not the request. A name without a dot stays whole.
    const std::string base = assetBundleName.substr(0, assetBundleName.find('.'));
    // This value lies just below the starting bestRank, so a variant that is not active still
    // beats having no match, yet loses to every active one.
    constexpr int NotActive = INT_MAX - 1;
    int bestIndex = -1;
    int bestRank = INT_MAX;
    for (std::size_t i = 0; i < variants.size(); ++i) {
        const std::string& variant = variants[i];
        const auto dot = variant.find('.');
        if (variant.substr(0, dot) != base) continue;
        std::string part;
        // Takes the text between the first and second dot: "ui.hd.x" has dot 2 and next dot 5,
        // giving 2 characters, "hd". With no second dot the length is huge and substr stops at the
        // end of the name.
        if (dot != std::string::npos) part = variant.substr(dot + 1, variant.find('.', dot + 1) - dot - 1);
        auto active = std::find(m_ActiveVariants.begin(), m_ActiveVariants.end(), part);
        const int rank = active == m_ActiveVariants.end() ? NotActive : static_cast<int>(active - m_ActiveVariants.begin());
        // The strict comparison keeps the earlier entry on a tie. With active variants {"sd",
        // "hd"}, "ui.hd" gets rank 1, then "ui.sd" gets rank 0 and replaces it.
        if (rank < bestRank) {
            bestIndex = static_cast<int>(i);
            bestRank = rank;
        }
    }
    // This rank is stored only together with an index, so bestIndex is valid here.
    if (bestRank == NotActive) {
        const std::string& chosen = variants[static_cast<std::size_t>(bestIndex)];
        engine::Debug::LogWarning("Ambigious asset bundle variant chosen because there was no matching active variant: " + chosen);
        return chosen;
    }
    // An index of -1 means that no variant bundle shares the base name, so the caller's name is
    // returned uncut.
    return bestIndex == -1 ? assetBundleName : variants[static_cast<std::size_t>(bestIndex)];
}

void AssetBundleManager::SetSourceAssetBundleURL(const std::string& absolutePath) {
    // No separator is put before the platform name, so absolutePath has to bring its own final
    // "/".
    m_BaseDownloadingURL = absolutePath + AppSetting::PlatformName + "/";
}

void AssetBundleManager::SetSourceAssetBundleDirectory(const std::string& relativePath) {
    // The two parts are joined as they are; relativePath must supply any "/" between them and at
    // its end.
    m_BaseDownloadingURL = GetStreamingAssetsRoot() + relativePath;
}

std::string AssetBundleManager::GetStreamingAssetsRoot() {
    if (engine::Application::IsEditor()) {
        std::string current = std::filesystem::current_path().string();
        std::replace(current.begin(), current.end(), '\\', '/');
        return "file://" + current;
    }
    if (engine::Application::IsMobilePlatform()) return engine::Application::StreamingAssetsPath();
    return "file://" + engine::Application::StreamingAssetsPath();
}

void AssetBundleManager::SetDevelopmentAssetBundleServer() {
    std::string url;
    if (auto* text = engine::Resources::Load<engine::TextAsset>("AssetBundleServerURL")) {
        url = text->GetText();
        // Trims whitespace around the text, such as a final line break. For " host/" plus a
        // newline, first is 1 and last is 5, so 5 characters remain. Text of whitespace alone
        // finds no first character and becomes empty, because substr at npos would throw.
        const auto first = url.find_first_not_of(" \t\r\n\v\f");
        const auto last = url.find_last_not_of(" \t\r\n\v\f");
        url = first == std::string::npos ? std::string() : url.substr(first, last - first + 1);
    }
    // A missing text asset and a blank one both end here, and the previous download root stays in
    // place.
    if (url.empty()) {
        engine::Debug::LogError("Development Server URL could not be found.");
        return;
    }
    SetSourceAssetBundleURL(url);
}

// ---- Debug report ------------------------------------------------------------------------------

DebugReport AssetBundleManager::GetDebugReport() {
    DebugReport report;
    report.FrameCount = engine::Time::FrameCount();
    report.BundleCount = static_cast<int>(m_LoadedAssetBundles.size());
    // Requests still in flight are held in another map and do not appear in the report.
    for (const auto& [name, record] : m_LoadedAssetBundles) {
        DebugProviderInfo info;
        info.BundleName = name;
        info.SpawnTime = ToText(record->m_SpawnTime);
        info.RefCount = record->m_ReferencedCount;
        // Looking up with find keeps the report free of side effects; operator[] would add an
        // empty dependency list for a bundle without one.
        if (auto deps = m_BundleDependencies.find(name); deps != m_BundleDependencies.end()) {
            info.DependCount = static_cast<std::int32_t>(deps->second.size());
            for (const std::string& dependency : deps->second) {
                DependBundle depend;
                depend.BundleName = dependency;
                std::string error;
                // The lookup also returns none for an opened dependency whose own dependencies are
                // not all opened, so that case gets status 5 too and its count is not filled in.
                if (auto loaded = GetLoadedAssetBundle(dependency, error)) depend.RefCount = loaded->m_ReferencedCount;
                else depend.Status = 5;
                info.DependBundleInfos.push_back(std::move(depend));
            }
        }
        report.ProviderInfos.push_back(std::move(info));
    }
    return report;
}

} // namespace GameFramework
