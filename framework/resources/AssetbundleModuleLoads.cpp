// Loads of the asset-bundle module: assets, object templates, materials, atlases and scenes.
#include "framework/resources/AssetbundleModule.h"

#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Material.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/log/AsciiText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "framework/data/Utils.h"
#include "framework/kernel/Any.h"
#include "framework/kernel/CLog.h"
#include "framework/resources/AssetBundleLoadLevelOperation.h"
#include "framework/resources/AssetBundleManager.h"

#include <utility>

namespace GameFramework {

namespace {

// Gives null for a null object as well as for one of another type, so callers need a single check.
engine::GameObjectTemplate* AsTemplate(engine::Object* object) { return dynamic_cast<engine::GameObjectTemplate*>(object); }

} // namespace

// ---- Assets -------------------------------------------------------------------------------

engine::Task<engine::Asset*> AssetbundleModule::LoadAssetOfKind(std::string bundleName, std::string assetName,
                                                               engine::AssetKind kind) {
    // Held as a local because m_state belongs to the module, which may be gone when the coroutine
    // resumes.
    const std::shared_ptr<State> state = m_state;
    const int generation = state->generation;
    // Without the manifest the manager refuses the bundle, and the operation would never end.
    const bool refused = AssetBundleManager::AssetBundleManifestObject() == nullptr;
    const std::shared_ptr<AssetBundleLoadAssetOperation> op = AssetBundleManager::LoadAssetAsync(bundleName, assetName, kind);
    if (!op) co_return nullptr;
    if (refused) {
        // A refused load waits one frame instead of for the operation, then takes the normal path
        // below, where a missing asset writes the error line.
        co_await engine::NextFrame();
    } else {
        auto ended = WaitForOperation(op, state, generation);
        co_await ended;
    }
    // A stale load ends without an error line, because a shutdown is not a loading failure.
    if (IsStale(*state, generation)) co_return nullptr;
    engine::Asset* asset = op->GetAsset<engine::Asset>();
    // An asset of the wrong kind counts as a failure, so a non-null result has the requested kind.
    if (asset && asset->Kind() != kind) asset = nullptr;
    if (!asset) CLog::Error("加载资源失败:" + bundleName + "  AssName:" + assetName);
    co_return asset;
}

engine::Task<> AssetbundleModule::SynLoadAssetTask(std::string bundleName, std::string assetName, engine::AssetKind kind,
                                                   std::function<void(engine::Asset*)> result) {
    // Built before the load because both names are moved into LoadAssetOfKind further down.
    const std::string key = CacheKey(bundleName, assetName, kind);
    // A hit calls the callback without suspending, so the caller's callback runs before its own
    // next statement. Overlapping calls that miss each start a load, and the later result replaces
    // the earlier entry.
    if (engine::Object* cached = GetCachedAsset(key)) {
        auto* asset = dynamic_cast<engine::Asset*>(cached);
        if (result) result(asset && asset->Kind() == kind ? asset : nullptr);
        co_return;
    }
    const std::shared_ptr<State> state = m_state;
    const int generation = state->generation;
    engine::Task<engine::Asset*> load = LoadAssetOfKind(std::move(bundleName), std::move(assetName), kind);
    engine::Asset* asset = co_await load;
    // The callback still learns that the load ended, but nothing is stored: the module may no
    // longer exist, or Shutdown has just emptied the cache.
    if (IsStale(*state, generation)) {
        if (result) result(nullptr);
        co_return;
    }
    // A failure is stored too: the empty entry counts as absent, so the next call loads again.
    SetCachedAsset(key, asset);
    if (result) result(asset);
}

// ---- Object templates ---------------------------------------------------------------------

engine::Task<engine::GameObject*> AssetbundleModule::LoadPrefab(std::string assetBundleName, std::string assetName) {
    // The default comes from the caller's name before the extension is added: "UI/MainPanel" alone
    // loads asset "MainPanel" from bundle "ui/mainpanel.prefab.pakx".
    if (assetName.empty()) assetName = Last(assetBundleName);
    const std::string bundleName = engine::AsciiText::Lower(assetBundleName + ".prefab") + std::string(BundleExtension);
    const std::string key = CacheKey(bundleName, assetName, engine::GameObjectTemplate::StaticKind);
    // Null covers a missing entry, a destroyed template and an object of another type; each leads
    // to a new load.
    engine::GameObjectTemplate* prefab = AsTemplate(GetCachedAsset(key));
    if (!prefab) {
        const std::shared_ptr<State> state = m_state;
        const int generation = state->generation;
        engine::Task<engine::Asset*> load = LoadAssetOfKind(bundleName, assetName, engine::GameObjectTemplate::StaticKind);
        engine::Asset* asset = co_await load;
        // Must come before SetCachedAsset, which would otherwise write to a module that is gone or
        // refill a cache that Shutdown emptied.
        if (IsStale(*state, generation)) co_return nullptr;
        prefab = AsTemplate(asset);
        SetCachedAsset(key, prefab);
    }
    // No template, no clone: the load has already written its error line.
    if (!prefab) co_return nullptr;
    // The cache holds the template, not the clone, so two calls for one name give two separate
    // objects from one load. The shader reset is applied to the clone.
    engine::GameObject* clone = prefab->Instantiate();
    Utils::ResetShader(clone);
    co_return clone;
}

void AssetbundleModule::SynLoadPrefab(std::string assetBundleName, std::function<void(engine::GameObject*)> result,
                                      std::string assetName) {
    SynLoadPrefabTask(std::move(assetBundleName), std::move(result), std::move(assetName)).Forget();
}

engine::Task<> AssetbundleModule::SynLoadPrefabTask(std::string assetBundleName,
                                                    std::function<void(engine::GameObject*)> result, std::string assetName) {
    engine::Task<engine::GameObject*> load = LoadPrefab(std::move(assetBundleName), std::move(assetName));
    engine::GameObject* clone = co_await load;
    // Called with null too, after a failed or stale load, so a caller waiting on the callback is
    // not left hanging.
    if (result) result(clone);
}

// ---- Materials and sprite atlases ---------------------------------------------------------

engine::Task<engine::Material*> AssetbundleModule::LoadMaterial(std::string assetBundleName) {
    // The asset name is taken from the bare name, without folder prefix or extension: "Hero/Armor"
    // loads asset "Armor" from "materials/hero/armor.mat.pakx".
    std::string assetName = Last(assetBundleName);
    return LoadAsset<engine::Material>("Materials/" + assetBundleName + ".mat", std::move(assetName));
}

void AssetbundleModule::SynLoadMaterial(std::string materialName, std::function<void(engine::Material*)> callback) {
    std::string assetName = Last(materialName);
    // The bundle name must be formed as in LoadMaterial, or the two forms would open different
    // bundles for one name. Unlike there, the result is kept in the asset cache.
    SynLoadAsset<engine::Material>("Materials/" + materialName + ".mat", std::move(assetName), std::move(callback));
}

engine::Task<engine::SpriteAtlas*> AssetbundleModule::LoadSpriteAtlas(std::string assetBundleName) {
    std::string assetName = Last(assetBundleName);
    // "Common/Icons" loads asset "Icons" from "uiatlas/common/icons.spriteatlas.pakx"; LoadAsset
    // does the lower-casing and adds the last extension.
    return LoadAsset<engine::SpriteAtlas>("UIAtlas/" + assetBundleName + ".spriteatlas", std::move(assetName));
}

void AssetbundleModule::SynLoadSpriteAtlas(std::string atlasName, std::function<void(engine::SpriteAtlas*)> callback) {
    std::string assetName = Last(atlasName);
    SynLoadAsset<engine::SpriteAtlas>("UIAtlas/" + atlasName + ".spriteatlas", std::move(assetName), std::move(callback));
}

// ---- Scenes -------------------------------------------------------------------------------

engine::Task<bool> AssetbundleModule::LoadScene(std::string sceneName, bool isAdditive, ProgressCallback cbProgress) {
    // The level name keeps its letter case while the bundle path is lower-cased: "Battle/Arena01"
    // opens level "Arena01" from "scene/battle/arena01.scnx.pakx".
    std::string levelName = Last(sceneName);
    std::string bundleName = "scene/" + engine::AsciiText::Lower(sceneName) + std::string(SceneExtension) + std::string(BundleExtension);
    return LoadLevel(std::move(bundleName), std::move(levelName), isAdditive, std::move(cbProgress));
}

void AssetbundleModule::SynLoadScene(std::string sceneName, bool isAdditive, SceneCallback complete,
                                     ProgressCallback cbProgress) {
    std::string levelName = Last(sceneName);
    std::string bundleName = "scene/" + engine::AsciiText::Lower(sceneName) + std::string(SceneExtension) + std::string(BundleExtension);
    // The fifth argument selects the callback overload, which starts the task and returns without
    // waiting for it.
    LoadLevel(std::move(bundleName), std::move(levelName), isAdditive, std::move(cbProgress), std::move(complete));
}

engine::Task<bool> AssetbundleModule::LoadLevel(std::string sceneAssetBundle, std::string levelName, bool isAdditive,
                                                ProgressCallback cbProgress) {
    return LoadLevelTask(std::move(sceneAssetBundle), std::move(levelName), isAdditive, std::move(cbProgress), {}, false);
}

void AssetbundleModule::LoadLevel(std::string sceneAssetBundle, std::string levelName, bool isAdditive,
                                  ProgressCallback cbProgress, SceneCallback complete) {
    LoadLevelTask(std::move(sceneAssetBundle), std::move(levelName), isAdditive, std::move(cbProgress),
                  std::move(complete), true)
        .Forget();
}

engine::Task<bool> AssetbundleModule::LoadLevelTask(std::string sceneAssetBundle, std::string levelName, bool isAdditive,
                                                    ProgressCallback cbProgress, SceneCallback complete,
                                                    bool callComplete) {
    const float start = static_cast<float>(engine::Time::RealtimeSinceStartup());
    const std::shared_ptr<State> state = m_state;
    const int generation = state->generation;
    // Read before the request, as in LoadAssetOfKind; here it limits the loop below to one frame,
    // since a refused operation would never end.
    const bool refused = AssetBundleManager::AssetBundleManifestObject() == nullptr;
    const std::shared_ptr<AssetBundleLoadOperation> op =
        AssetBundleManager::LoadLevelAsync(sceneAssetBundle, levelName, isAdditive);
    bool stale = false;
    if (op) {
        // A value outside 0..1 that stands for "nothing reported yet", so an operation already at
        // 1 skips the loop and still gets its one final report.
        float last = -1.0f;
        while (op->Progress() < 1.0f) {
            co_await endOfFrameWait;
            // After a shutdown nobody drives the operation any more.
            if (IsStale(*state, generation)) {
                stale = true;
                break;
            }
            last = op->Progress();
            if (cbProgress) cbProgress(last);
            // An operation can be done while its progress is below 1, so the progress condition
            // alone is not enough to leave the loop.
            if (op->IsDone() || refused) break;
        }
        // Once per frame: no second 1 when the loop has just reported it.
        if (cbProgress && last != 1.0f) cbProgress(1.0f);
    }

    // The scene counts as loaded only when its engine load ran and found the scene.
    const auto* level = dynamic_cast<const AssetBundleLoadLevelOperation*>(op.get());
    // The order guards each step: a null operation or one of another type makes level null, and
    // Request() is tested for null before it is asked anything.
    const bool loaded = !stale && level && level->Request() && level->Request()->IsDone() && !level->Request()->Failed();

    const float elapsed = static_cast<float>(engine::Time::RealtimeSinceStartup()) - start;
    Utils::ResetShader(nullptr);
    engine::Debug::Log("Finished loading scene " + levelName + " in " + ToText(elapsed) + " seconds");
    const engine::Scene* active = engine::SceneManager::GetActiveScene();
    const std::string activeName = active ? active->GetName() : std::string();
    engine::Debug::Log("当前场景 " + activeName);
    // The callback gets the active scene's name, which need not equal levelName, for instance
    // after an additive load. An empty name stands for failure.
    if (callComplete && complete) complete(loaded ? activeName : std::string());
    co_return loaded;
}

} // namespace GameFramework
