/*
 * Receives the engine's requests for sprite atlases and answers them through callbacks. A request
 * is first looked up among the bundles already loaded. If that misses and automatic loading is on,
 * the callback is queued under the lower-case bundle name and a load is started. When that load
 * ends, the callbacks queued under its bundle name are taken out together and called with the
 * atlas. The event subscription follows enabling and disabling, and the queue links the request
 * side to the load side.
 */
#include "framework/resources/AtlasLoader.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/SpriteAtlas.h"
#include "framework/data/AppSetting.h"
#include "framework/kernel/CLog.h"
#include "framework/resources/AssetBundleManager.h"
#include "framework/resources/IBundleServices.h"
#include "framework/resources/ResLoadHelper.h"
#include "framework/resources/ResourcesInfo.h"
#include "framework/resources/VersionMondule.h"

#include <algorithm>
#include <cctype>

namespace GameFramework {

// The whole name is lowered, tag included: tag "Main" gives "uiatlas/main.spriteatlas.pakx". This
// string is also the key of pendingCallback.
std::string AtlasLoader::AtlasBundleName(const std::string& tag) {
    std::string name = "UIAtlas/" + tag + ".spriteatlas.pakx";
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // bytes of a non-ASCII tag can be where char is signed.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

void AtlasLoader::OnEnable() {
    if (AppSetting::UseNewRes) return;
    m_connection = engine::SpriteAtlasManager::ConnectAtlasRequested(
        [self = engine::Ref<AtlasLoader>(this)](const std::string& tag, const engine::SpriteAtlasManager::AtlasCallback& cb) {
            // The handler goes through the Ref and tests it on each call, so a request that finds
            // no loader is dropped.
            if (AtlasLoader* loader = self.Get()) loader->OnAtlasRequested(tag, cb);
        });
}

void AtlasLoader::OnDisable() {
    if (AppSetting::UseNewRes) return;
    m_connection.Disconnect();
}

void AtlasLoader::OnAtlasRequested(const std::string& tag, const engine::SpriteAtlasManager::AtlasCallback& callback) {
    if (IsDisabled) return;
    CLog::AssetBundlesLog("RequestAtlas:" + tag);
    const std::string bundleName = AtlasBundleName(tag);
    engine::SpriteAtlas* atlas = FindLoadedAtlas(bundleName, tag);
    // With automatic loading off, a miss ends here too and the callback receives null.
    if (atlas || !isAutoLoaderAtlas) {
        if (callback) callback(atlas);
        return;
    }
    // An atlas no bundle of the index holds cannot be reloaded: say so and answer at once.
    if (const auto& services = VersionMondule::InstalledBundleServices();
        services && services->GetAssetBundleInfo(bundleName).LocalPath.empty()) {
        CLog::Error("图集不在任何资源包中：" + tag + " (" + bundleName + ")");
        if (callback) callback(nullptr);
        return;
    }
    // Queued before the load starts, so that even a load ending inside the LoadAsset call finds
    // its callback.
    pendingCallback[bundleName].push_back(callback);
    CLog::Log(tag + "图集未找到，重新加载");
    ResLoadHelper::LoadAsset(
        "UIAtlas/" + tag + ".spriteatlas",
        [self = engine::Ref<AtlasLoader>(this)](std::shared_ptr<ResourcesInfo> info) {
            if (AtlasLoader* loader = self.Get()) loader->OnAtlasLoaded(info);
        },
        ObjectArray{});
}

engine::SpriteAtlas* AtlasLoader::FindLoadedAtlas(const std::string& bundleName, const std::string& assetName) {
    std::string error;
    std::shared_ptr<LoadedAssetBundle> record = AssetBundleManager::GetLoadedAssetBundle(bundleName, error);
    if (!record) {
        CLog::AssetBundlesLog("图集资源包未加载：" + bundleName);
        return nullptr;
    }
    engine::SpriteAtlas* atlas = nullptr;
    if (record->m_AssetBundle && !record->m_AssetBundle->IsUnloaded())
        atlas = record->m_AssetBundle->LoadAsset<engine::SpriteAtlas>(assetName);
    if (!atlas) CLog::AssetBundlesLog("图集资源加载失败：" + assetName);
    return atlas;
}

void AtlasLoader::OnAtlasLoaded(const std::shared_ptr<ResourcesInfo>& info) {
    // A null info becomes a null object, which dynamic_cast passes on as null, so both cases end
    // in the failure branch below.
    engine::Object* main = info ? info->mainObject() : nullptr;
    // A bundle whose first asset is no atlas is a failed reload too.
    auto* atlas = dynamic_cast<engine::SpriteAtlas*>(main);
    if (!atlas) {
        CLog::Warning("图集加载失败");
        return;
    }
    CLog::Log("图集重新加载成功：" + atlas->GetName());
    // The lookup succeeds only if info->bundleName equals the lower-case name used when queuing.
    // When several loads ran for one bundle, the first to succeed answers the whole list and later
    // ones find no entry.
    auto it = pendingCallback.find(info->bundleName);
    if (it == pendingCallback.end()) return;
    // Answering may raise new requests for the same bundle: take the list out first.
    std::vector<engine::SpriteAtlasManager::AtlasCallback> waiting = std::move(it->second);
    pendingCallback.erase(it);
    for (const auto& callback : waiting)
        if (callback) callback(atlas);
}

int AtlasLoader::PendingCount(const std::string& bundleName) const {
    // Uses find because operator[] would add an empty entry, and an unknown name simply counts as
    // 0.
    auto it = pendingCallback.find(bundleName);
    return it == pendingCallback.end() ? 0 : static_cast<int>(it->second.size());
}

} // namespace GameFramework
