/*
 * Guards loads with the back-end switch, completes the asset path and forwards the request to
 * YOResourcesModule. Callback loads pass the handler and arguments through and mostly return the
 * module's handle, while awaitable loads deliver the handle as the task's result. No state is kept
 * here. Letter case is handled partly here and partly in the module, so callback and awaitable
 * forms of one kind can ask for differently cased paths.
 */
#include "framework/resources/NewResLoadHelper.h"

#include "engine/log/AsciiText.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/GameFrameworkException.h"

namespace GameFramework {

bool NewResLoadHelper::CheckResMode() {
    // The switch is read on every call, so a change takes effect from the next load on.
    if (AppSetting::UseNewRes) return true;
    CLog::Error("当前使用的是旧资源加载，请使用ResLoadHelper");
    return false;
}

// ---- Callback loads ------------------------------------------------------------------------

std::shared_ptr<NewResLoadHelper::AssetHandle> NewResLoadHelper::LoadAsset(const std::string& assetBundleName, AssetHandler handler,
                                                                           ObjectArray args) {
    if (!CheckResMode()) return nullptr;
    return Module()->LoadAsset(assetBundleName, std::move(handler), std::move(args));
}

std::shared_ptr<NewResLoadHelper::AssetHandle> NewResLoadHelper::LoadPrefabOri(const std::string& assetBundleName,
                                                                               AssetHandler handler, ObjectArray args) {
    if (!CheckResMode()) return nullptr;
    return Module()->LoadPrefab(assetBundleName, std::move(handler), std::move(args));
}

// A refused call stops here and logs one line; otherwise LoadPrefabOri repeats the check, which
// then passes silently. "UI/Main" goes on as "Prefabs/UI/Main", and the module adds the extension.
std::shared_ptr<NewResLoadHelper::AssetHandle> NewResLoadHelper::LoadPrefab(const std::string& assetBundleName, AssetHandler handler,
                                                                            ObjectArray args) {
    if (!CheckResMode()) return nullptr;
    return LoadPrefabOri("Prefabs/" + assetBundleName, std::move(handler), std::move(args));
}

// The module's handle is not returned, so the caller can reach the texture only through the
// handler.
void NewResLoadHelper::LoadTexture(const std::string& assetBundleName, AssetHandler handler, ObjectArray args) {
    if (!CheckResMode()) return;
    Module()->LoadAsset("Textures/" + assetBundleName, std::move(handler), std::move(args));
}

std::shared_ptr<NewResLoadHelper::AssetHandle> NewResLoadHelper::LoadMaterial(const std::string& assetBundleName,
                                                                              AssetHandler handler, ObjectArray args) {
    if (!CheckResMode()) return nullptr;
    return Module()->LoadAsset("Materials/" + assetBundleName + ".mat", std::move(handler), std::move(args));
}

std::shared_ptr<NewResLoadHelper::AssetHandle> NewResLoadHelper::LoadSpriteAtlas(const std::string& uiAtlasName,
                                                                                 SpriteAtlasCallback callBack) {
    // Tested before the back-end check, so an empty callback throws even when the load would have
    // been refused.
    if (!callBack) throw GameFrameworkException("Sprite atlas callback is invalid.");
    if (!CheckResMode()) return nullptr;
    return Module()->LoadSpriteAtlas(uiAtlasName, [callBack = std::move(callBack)](std::shared_ptr<AssetHandle> handle) {
        // Unwraps the handle so that the callback sees only the atlas; a null handle becomes a
        // null atlas instead of being dereferenced.
        callBack(handle ? handle->GetAssetObject<engine::SpriteAtlas>() : nullptr);
    });
}

std::shared_ptr<NewResLoadHelper::SceneHandle> NewResLoadHelper::LoadScene(const std::string& sceneName, SceneHandler handler,
                                                                           bool isAdditive, LoadProgressHandler cbProgress) {
    if (!CheckResMode()) return nullptr;
    return Module()->LoadScene(sceneName, std::move(handler), isAdditive, std::move(cbProgress));
}

std::shared_ptr<NewResLoadHelper::AllAssetsHandle> NewResLoadHelper::LoadAllAssets(const std::string& location,
                                                                                   AllAssetsHandler handler) {
    if (!CheckResMode()) return nullptr;
    return Module()->LoadAllAssets(location, std::move(handler));
}

// ---- Awaitable loads -----------------------------------------------------------------------

engine::Task<std::shared_ptr<NewResLoadHelper::AssetHandle>> NewResLoadHelper::LoadTextureAsync(std::string location) {
    // A refused call still returns a task, one that yields null, so callers must test the handle
    // after awaiting it.
    if (!CheckResMode()) co_return nullptr;
    co_return co_await Module()->LoadAssetAsync<engine::Texture2D>("Textures/" + location + ".png");
}

engine::Task<std::shared_ptr<NewResLoadHelper::AssetHandle>> NewResLoadHelper::LoadSpriteAtlasAsync(std::string uiAtlasName) {
    if (!CheckResMode()) co_return nullptr;
    // This path is lowered here because LoadAssetAsync is given its location as it stands: "Main"
    // becomes "uiatlas/main.spriteatlas". The callback form leaves the name's case alone.
    co_return co_await Module()->LoadAssetAsync<engine::SpriteAtlas>(
        engine::AsciiText::Lower("UIAtlas/" + uiAtlasName + ".spriteatlas"));
}

void NewResLoadHelper::UnloadUnusedAssets() { Module()->UnloadUnusedAssets(); }

} // namespace GameFramework
