/*
 * Turns short asset names into bundle paths and asset names, then passes the loads to the
 * asset-bundle module. Awaitable loads return tasks; callback loads first take an id through
 * TakeId, then give the module a completion that carries this id. Whole-texture sprites and
 * textures cut from atlases look in the module's cache first and are added to it once made. The
 * load id counter is the only state kept here, and it is plain static data without locking.
 */
#include "framework/resources/LoadHelper.h"

#include "engine/assets/AudioClip.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>

namespace GameFramework {

namespace {


// Example: KeyOf("Sprite", "a/b", "c") gives "Sprite:3:a/bc", while the pair "a/" and "bc" gives
// "Sprite:2:a/bc". Joined without the length, both pairs would share one cache entry.
std::string KeyOf(std::string_view kind, std::string_view source, std::string_view item) {
    // The length prefix keeps (source, item) pairs apart whatever characters they hold.
    std::string key(kind);
    key += ':';
    key += std::to_string(source.size());
    key += ':';
    key += source;
    key += item;
    return key;
}

} // namespace

int LoadHelper::NextLoadId() {
    // After the wrap 0 is an ordinary id, so a receiver can't use it to mean that no load was
    // started.
    std::int32_t next = lastLoadId == std::numeric_limits<std::int32_t>::max() - 1 ? 0 : lastLoadId + 1;
    lastLoadId = next;
    return next;
}

// For "ui/icon.big.png" this gives "icon", where LastSegmentToLastDot gives "icon.big". A segment
// without a dot is kept whole, and one that starts with a dot becomes empty.
std::string LoadHelper::LastSegmentToFirstDot(std::string_view name) {
    std::string last = AssetbundleModule::Last(name);
    const auto dot = last.find('.');
    if (dot != std::string::npos) last.resize(dot);
    return last;
}

std::string LoadHelper::LastSegmentToLastDot(std::string_view name) {
    std::string last = AssetbundleModule::Last(name);
    const auto dot = last.rfind('.');
    if (dot != std::string::npos) last.resize(dot);
    return last;
}

std::string LoadHelper::SpriteKey(std::string_view bundleName, std::string_view assetName) {
    return KeyOf("Sprite", bundleName, assetName);
}

std::string LoadHelper::AtlasTextureKey(std::string_view uiAtlas, std::string_view spriteName) {
    return KeyOf("AtlasTexture", uiAtlas, spriteName);
}

// ---- Awaitable loads ------------------------------------------------------------------------

engine::Task<engine::Texture2D*> LoadHelper::LoadTexture(std::string assetBundleName) {
    std::string assetName = AssetbundleModule::Last(assetBundleName);
    engine::Texture2D* texture =
        co_await Module()->LoadAsset<engine::Texture2D>("Textures/" + assetBundleName + ".png", std::move(assetName));
    co_return texture;
}

engine::Task<engine::Sprite*> LoadHelper::LoadWholeTextureSprite(std::string bundleName, std::string assetName) {
    // The key is built before the load because both names are moved from there, and it is needed
    // again to store the sprite.
    const std::string key = SpriteKey(bundleName, assetName);
    if (engine::Sprite* cached = Module()->GetSprite(key)) co_return cached;
    engine::Texture2D* texture = co_await Module()->LoadAsset<engine::Texture2D>(std::move(bundleName), std::move(assetName));
    if (!texture) co_return nullptr;
    // The rectangle is in texture pixels: a 64 by 32 texture gives (0, 0, 64, 32).
    const engine::Rect whole(0.0f, 0.0f, static_cast<float>(texture->GetWidth()), static_cast<float>(texture->GetHeight()));
    engine::Sprite* sprite =
        engine::Asset::Adopt(std::make_unique<engine::Sprite>(texture->GetName(), texture, whole, engine::Vector2{0.0f, 0.0f}));
    // The module is fetched again after the await instead of keeping a pointer across the
    // suspension. Reaching this line means the texture was loaded, so no null entry enters the
    // cache.
    Module()->AddSprite(key, sprite);
    co_return sprite;
}

engine::Task<engine::Sprite*> LoadHelper::LoadSprite(std::string assetBundleName) {
    // The asset name comes from the name as asked, before folder and extension are added:
    // "ui/icon" loads asset "icon" from "Textures/ui/icon.png".
    std::string assetName = AssetbundleModule::Last(assetBundleName);
    return LoadWholeTextureSprite("Textures/" + assetBundleName + ".png", std::move(assetName));
}

engine::Task<engine::Sprite*> LoadHelper::LoadSpriteForAll(std::string assetBundleName) {
    // Taken before assetBundleName is moved into the call below; the bundle path itself goes on
    // unchanged.
    std::string assetName = LastSegmentToLastDot(assetBundleName);
    return LoadWholeTextureSprite(std::move(assetBundleName), std::move(assetName));
}

engine::Task<engine::Texture2D*> LoadHelper::LoadTexture2DForAtlas(std::string uiAtlas, std::string spriteName) {
    const std::string key = AtlasTextureKey(uiAtlas, spriteName);
    if (engine::Texture2D* cached = Module()->GetTexture2D(key)) co_return cached;
    engine::SpriteAtlas* atlas = co_await Module()->LoadSpriteAtlas(uiAtlas);
    if (!atlas) co_return nullptr;
    engine::Sprite* sprite = atlas->GetSprite(spriteName);
    // A missing sprite or one without a texture ends the load with null before anything is cached,
    // so a later request tries again.
    if (!sprite || !sprite->GetTexture()) co_return nullptr;
    // Copies just the sprite's rectangle out of the texture it lies in, so the result is a
    // separate texture named after the sprite.
    engine::Texture2D* texture = engine::Asset::Adopt(sprite->GetTexture()->CopyBlock(sprite->GetRect(), spriteName));
    Module()->AddGetTexture2D(key, texture);
    co_return texture;
}

engine::Task<engine::GameObject*> LoadHelper::LoadPrefab(std::string PrefabsName) {
    return Module()->LoadPrefab("Prefabs/" + PrefabsName);
}

engine::Task<engine::GameObject*> LoadHelper::LoadModelPrefab(std::string PrefabsName) {
    return Module()->LoadPrefab("Model/" + PrefabsName);
}

engine::Task<engine::AudioClip*> LoadHelper::LoadSound(std::string assetBundleName) {
    // The empty asset name makes LoadAsset derive it from the bundle name, so "bgm/town.ogg" asks
    // for asset "town".
    return LoadAsset<engine::AudioClip>(std::move(assetBundleName), {});
}

engine::Task<> LoadHelper::LoadScene(std::string sceneName, bool isAdditive, ProgressCallback cbProgress) {
    co_await Module()->LoadScene(std::move(sceneName), isAdditive, std::move(cbProgress));
}

// ---- Callback loads -------------------------------------------------------------------------

void LoadHelper::LoadTexture(const std::string& assetBundleName, AssetCallback<engine::Texture2D> CallBack,
                             LoadTakIdCallback LoadTakId) {
    // The id is handed out before the load starts, so the caller knows it even if the completion
    // were to run at once.
    const int id = TakeId(LoadTakId);
    Module()->SynLoadAsset<engine::Texture2D>("Textures/" + assetBundleName + ".png", AssetbundleModule::Last(assetBundleName),
                                              Complete<engine::Texture2D>(id, std::move(CallBack)));
}

void LoadHelper::LoadPrefab(const std::string& PrefabsName, AssetCallback<engine::GameObject> CallBack,
                            LoadTakIdCallback LoadTakId) {
    const int id = TakeId(LoadTakId);
    Module()->SynLoadPrefab("Prefabs/" + PrefabsName, Complete<engine::GameObject>(id, std::move(CallBack)));
}

void LoadHelper::LoadModelPrefab(const std::string& PrefabsName, AssetCallback<engine::GameObject> CallBack,
                                 LoadTakIdCallback LoadTakId) {
    const int id = TakeId(LoadTakId);
    Module()->SynLoadPrefab("Model/" + PrefabsName, Complete<engine::GameObject>(id, std::move(CallBack)));
}

// Parameters are taken by value so that they live in the coroutine until the scene load ends, long
// after the caller has returned. CallBack gets only the id, and only once the awaited load has
// finished normally.
engine::Task<> LoadHelper::LoadSceneThenCall(int id, std::string sceneName, SceneCallback CallBack, bool isAdditive,
                                             ProgressCallback cbProgress) {
    co_await LoadScene(std::move(sceneName), isAdditive, std::move(cbProgress));
    if (CallBack) CallBack(id);
}

void LoadHelper::LoadScene(std::string sceneName, SceneCallback CallBack, LoadTakIdCallback LoadTakId, bool isAdditive,
                           ProgressCallback cbProgress) {
    const int id = TakeId(LoadTakId);
    // Nobody awaits this task, so it is detached; CallBack is the caller's only notice of
    // completion.
    LoadSceneThenCall(id, std::move(sceneName), std::move(CallBack), isAdditive, std::move(cbProgress)).Forget();
}

} // namespace GameFramework
