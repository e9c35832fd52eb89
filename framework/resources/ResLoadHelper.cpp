#include "framework/resources/ResLoadHelper.h"

#include "engine/assets/SpriteAtlas.h"
#include "framework/data/AppSetting.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/resources/AssetbundleModule.h"
#include "framework/resources/LoadHelper.h"
#include "framework/resources/ResLoader.h"
#include "framework/resources/ResourcesModule.h"

namespace GameFramework {

namespace {
ResourcesModule* Resources() { return GameFrameEntry::GetModule<ResourcesModule>(); }
} // namespace

bool ResLoadHelper::CheckResMode() {
    if (!AppSetting::UseNewRes) return true;
    CLog::Error(std::string(WrongBackEndError));
    return false;
}

std::shared_ptr<ResLoader> ResLoadHelper::LoadAsset(const std::string& assetBundleName, LoadAssetCompleteHandler handler,
                                                    ObjectArray args) {
    if (!CheckResMode()) return nullptr;
    return Resources()->LoadAsset(assetBundleName, std::move(handler), std::move(args));
}

void ResLoadHelper::LoadAssetNow(const std::string& assetBundleName, LoadAssetCompleteHandler handler, ObjectArray args) {
    if (!CheckResMode()) return;
    Resources()->LoadAssetNow(assetBundleName, std::move(handler), std::move(args));
}

void ResLoadHelper::LoadAssetNoExtName(const std::string& assetBundleName, LoadAssetCompleteHandler handler,
                                       ObjectArray args) {
    if (!CheckResMode()) return;
    Resources()->LoadAssetNoExtName(assetBundleName, std::move(handler), std::move(args));
}

void ResLoadHelper::LoadPrefabOri(const std::string& assetBundleName, LoadAssetCompleteHandler handler, ObjectArray args) {
    if (!CheckResMode()) return;
    Resources()->LoadPrefab(assetBundleName, std::move(handler), std::move(args));
}

void ResLoadHelper::LoadPrefab(const std::string& assetBundleName, LoadAssetCompleteHandler handler, ObjectArray args) {
    if (!CheckResMode()) return;
    LoadPrefabOri("Prefabs/" + assetBundleName, std::move(handler), std::move(args));
}

void ResLoadHelper::LoadModelPrefab(const std::string& assetBundleName, LoadAssetCompleteHandler handler,
                                    ObjectArray args) {
    if (!CheckResMode()) return;
    Resources()->LoadPrefab("Model/" + assetBundleName, std::move(handler), std::move(args));
}

void ResLoadHelper::LoadTexture(const std::string& assetBundleName, LoadAssetCompleteHandler handler, ObjectArray args) {
    if (!CheckResMode()) return;
    Resources()->LoadAsset("Textures/" + assetBundleName, std::move(handler), std::move(args));
}

void ResLoadHelper::LoadMaterial(const std::string& assetBundleName, LoadAssetCompleteHandler handler, ObjectArray args) {
    if (!CheckResMode()) return;
    Resources()->LoadAsset("Materials/" + assetBundleName + ".mat", std::move(handler), std::move(args));
}

void ResLoadHelper::LoadScene(const std::string& sceneName, LoadAssetCompleteHandler handler, bool isAdditive,
                              LoadProgressHandler cbProgress) {
    if (!CheckResMode()) return;
    Resources()->LoadScene(sceneName, std::move(handler), isAdditive, std::move(cbProgress));
}

void ResLoadHelper::LoadSpriteAtlas(const std::string& uiAtlasName, std::function<void(engine::SpriteAtlas*)> callBack) {
    if (!CheckResMode()) return;
    GameFrameEntry::GetModule<AssetbundleModule>()->SynLoadSpriteAtlas(uiAtlasName, std::move(callBack));
}

engine::Task<engine::SpriteAtlas*> ResLoadHelper::LoadSpriteAtlasAsync(std::string uiAtlasName) {
    if (!CheckResMode()) co_return nullptr;
    std::string assetName = AssetbundleModule::Last(uiAtlasName);
    AssetbundleModule* module = GameFrameEntry::GetModule<AssetbundleModule>();
    engine::SpriteAtlas* atlas =
        co_await module->LoadAsset<engine::SpriteAtlas>("UIAtlas/" + uiAtlasName + ".spriteatlas", std::move(assetName));
    co_return atlas;
}

} // namespace GameFramework
