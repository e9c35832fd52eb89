/*
 * Gives access to one loaded bundle and to the objects made from it. The bundle is held weakly, so
 * the handle does not keep it alive and each access has to cope with its absence. mainObject is
 * the base of the other getters: Instantiate, LoadSprite and LoadTextureForAtlas each cast its
 * result to the type they need and return null when the cast fails. Release empties the handle and
 * marks it for good.
 */
#include "framework/resources/ResourcesInfo.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/data/Utils.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/GameFrameworkException.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

namespace GameFramework {

namespace {


} // namespace

std::shared_ptr<engine::AssetBundle> ResourcesInfo::MyAssetBundle() const {
    std::shared_ptr<engine::AssetBundle> bundle = m_bundle.lock();
    // Someone else may still own a bundle that was already unloaded; it is treated like a missing
    // one.
    if (bundle && bundle->IsUnloaded()) return nullptr;
    return bundle;
}

void ResourcesInfo::SetAssetBundle(std::shared_ptr<engine::AssetBundle> bundle) { m_bundle = std::move(bundle); }

engine::Object* ResourcesInfo::mainObject() {
    // The cache is asked before isReady and the bundle, so an object taken earlier is returned
    // without either check.
    if (engine::Asset* cached = m_mainObject.Get()) return cached;
    if (!isReady) return nullptr;
    std::shared_ptr<engine::AssetBundle> bundle = MyAssetBundle();
    if (!bundle) {
        CLog::Error("LoadrID" + bundleName + "异常");
        return nullptr;
    }
    const std::vector<std::string> names = bundle->GetAllAssetNames();
    if (names.empty()) {
        CLog::Error("主资源未加载成功[" + bundleName + "]Names为空");
        return nullptr;
    }
    // LoadAsset needs a kind as well as a name, so the kind is looked up in the entry that carries
    // the first listed name.
    const auto& entries = bundle->Entries();
    auto entry = std::find_if(entries.begin(), entries.end(), [&](const engine::AssetBundle::Entry& e) { return e.name == names.front(); });
    engine::Asset* asset = entry == entries.end() ? nullptr : bundle->LoadAsset(entry->name, entry->kind);
    m_mainObject = asset;
    if (!asset) CLog::Error("主资源未加载成功" + bundleName);
    return asset;
}

engine::GameObject* ResourcesInfo::Instantiate(bool active) {
    // A null main object passes through the cast as null, so a missing bundle and a wrong type end
    // the same way.
    auto* prefab = dynamic_cast<engine::GameObjectTemplate*>(mainObject());
    if (!prefab) return nullptr;
    Utils::ResetShader(prefab);
    engine::GameObject* clone = prefab->Instantiate();
    if (!clone) return nullptr;
    clone->SetActive(active);
    clone->SetName(prefab->GetName());
    // Cannot throw here, as a null clone has already returned above.
    CheckUser(clone);
    return clone;
}

engine::GameObject* ResourcesInfo::Instantiate(const engine::Vector3& position, const engine::Quaternion& rotation, bool active) {
    auto* prefab = dynamic_cast<engine::GameObjectTemplate*>(mainObject());
    if (!prefab) return nullptr;
    Utils::ResetShader(prefab);
    engine::GameObject* clone = prefab->Instantiate();
    if (!clone) return nullptr;
    clone->GetTransform()->SetPosition(position);
    clone->GetTransform()->SetRotation(rotation);
    clone->SetActive(active);
    clone->SetName(prefab->GetName());
    CheckUser(clone);
    return clone;
}

engine::Asset* ResourcesInfo::LoadAssetOfKind(std::string_view assetName, engine::AssetKind kind) {
    std::shared_ptr<engine::AssetBundle> bundle = MyAssetBundle();
    return bundle ? bundle->LoadAsset(assetName, kind) : nullptr;
}

engine::Sprite* ResourcesInfo::LoadSprite(float pivotX, float pivotY) {
    // The pivot counts only while no sprite is cached: after LoadSprite(0.5, 0.5), a call with (0,
    // 0) returns the first sprite with its centre pivot.
    if (engine::Sprite* cached = m_sprite.Get()) return cached;
    auto* texture = dynamic_cast<engine::Texture2D*>(mainObject());
    if (!texture) return nullptr;
    // The rectangle is in pixels from the origin; a 256 by 128 texture gives (0, 0, 256, 128).
    const engine::Rect rect(0.0f, 0.0f, static_cast<float>(texture->GetWidth()), static_cast<float>(texture->GetHeight()));
    engine::Sprite* sprite = engine::Asset::Adopt(
        std::make_unique<engine::Sprite>(texture->GetName(), texture, rect, engine::Vector2(pivotX, pivotY)));
    m_sprite = sprite;
    return sprite;
}

engine::Texture2D* ResourcesInfo::LoadTextureForAtlas(const std::string& spriteName) {
    // One texture per sprite name: an atlas bundle serves several sprites.
    if (auto it = m_atlasTextures.find(spriteName); it != m_atlasTextures.end())
        if (engine::Texture2D* cached = it->second.Get()) return cached;
    auto* atlas = dynamic_cast<engine::SpriteAtlas*>(mainObject());
    if (!atlas) return nullptr;
    engine::Sprite* sprite = atlas->GetSprite(spriteName);
    if (!sprite || !sprite->GetTexture()) return nullptr;
    // Copies just the sprite's rectangle out of its texture, so the result no longer depends on
    // the atlas layout.
    engine::Texture2D* texture = engine::Asset::Adopt(sprite->GetTexture()->CopyBlock(sprite->GetRect(), spriteName));
    m_atlasTextures[spriteName] = texture;
    return texture;
}

// The bundle, caches and arguments go before the callback, so an onUnloaded handler receives an
// already empty handle. isReleased is set last and still reads false inside that handler.
void ResourcesInfo::Release(bool notify) {
    m_bundle.reset();
    m_sprite.Reset();
    m_atlasTextures.clear();
    args.clear();
    m_mainObject.Reset();
    if (notify && onUnloaded) {
        // Moved out and cleared before the call, so a second Release cannot run it again.
        OnUnloadedHandler handler = std::move(onUnloaded);
        onUnloaded = nullptr;
        // Gives null instead of throwing when no shared_ptr owns the handle.
        handler(weak_from_this().lock());
    }
    isReleased = true;
}

void ResourcesInfo::CheckUser(const engine::Object* user) const {
    if (!user) throw GameFrameworkException("Please set the user!");
}

} // namespace GameFramework
