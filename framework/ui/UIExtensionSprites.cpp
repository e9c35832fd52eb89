/*
 * Loads sprites and textures by name and puts them on images, raw images or sprite renderers.
 * AppSetting::UseNewRes picks the back end for most setters: the package system with AssetHandle,
 * or the classic loaders with ResourcesInfo. Since a load may finish after the target is gone,
 * each path carries a Ref to the target and checks it again before applying the result. Package
 * assets either stay in a process-wide table or are left to the handle's user, depending on the
 * setter.
 */
#include "framework/ui/UIExtension.h"

#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/Texture2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "framework/data/AppSetting.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/resources/LoadHelper.h"
#include "framework/resources/NewResLoadHelper.h"
#include "framework/resources/ResLoadHelper.h"
#include "framework/resources/ResourcesInfo.h"
#include "framework/resources/YOResourcesModule.h"
#include "platform/bundlepkg/AssetHandle.h"

#include <map>

namespace GameFramework {

namespace {

using AssetHandle = platform::bundlepkg::AssetHandle;

/// Null, or it or its object is to be destroyed at the end of the frame.
bool Missing(const engine::Component* target) {
    // The object stays reachable between the destroy request and the end of the frame, so a null
    // check alone would let a dying target through.
    return !target || target->IsDestroyRequested() || target->GetGameObject()->IsDestroyRequested();
}
/// The target while it exists and is not about to be destroyed.
template <class T>
T* Alive(const engine::Ref<T>& target) {
    // Get gives null for a target that is already gone, which Missing handles before it
    // dereferences anything.
    T* t = target.Get();
    return Missing(t) ? nullptr : t;
}

// For example, "Common" becomes "UIAtlas/Common.spriteatlas". The same string is the load path and
// the key in Keep.
std::string AtlasPath(const std::string& uiAtlas) { return "UIAtlas/" + uiAtlas + ".spriteatlas"; }

/// Package loads these setters never release: one handle per location keeps the asset for the
/// back end (a stale handle of an earlier package is replaced).
void Keep(const std::shared_ptr<AssetHandle>& handle, const std::string& location) {
    // Lives for the whole process and entries are never erased, so it grows with the number of
    // distinct locations and not with the number of calls.
    static std::map<std::string, std::shared_ptr<AssetHandle>> kept;
    auto& slot = kept[location];
    // While the stored handle is valid, a further handle for the same location is not stored.
    if (!slot || !slot->IsValid()) slot = handle;
}

void AtlasFailed(const std::string& uiAtlas) { CLog::Warning("图集[" + uiAtlas + "]加载失败"); }

/// Puts sprite `spriteName` of `atlas` on the target; a name the atlas lacks clears it.
void Apply(engine::Image* img, engine::SpriteAtlas* atlas, const std::string& spriteName, bool autoSetSize) {
    img->SetSprite(atlas->GetSprite(spriteName));
    // Must follow SetSprite, because the native size comes from the sprite now on the image.
    if (autoSetSize) img->SetNativeSize();
}
void Apply(engine::SpriteRenderer* renderer, engine::SpriteAtlas* atlas, const std::string& spriteName, bool /*autoSetSize*/) {
    renderer->SetSprite(atlas->GetSprite(spriteName));
}

/// Completion of a classic atlas load for `target`.
template <class T>
LoadAssetCompleteHandler ClassicAtlasHandler(engine::Ref<T> target, std::string spriteName, std::string uiAtlas, bool autoSetSize) {
    return [target, spriteName = std::move(spriteName), uiAtlas = std::move(uiAtlas), autoSetSize](std::shared_ptr<ResourcesInfo> info) {
        // Failure is reported before the target is looked at, so a missing atlas is logged even
        // when the image has gone meanwhile.
        if (!info || info->IsEmpty()) {
            AtlasFailed(uiAtlas);
            return;
        }
        // A main object of another type gives null here, and the handler then leaves the target
        // unchanged without a log entry.
        auto* atlas = dynamic_cast<engine::SpriteAtlas*>(info->mainObject());
        T* t = Alive(target);
        if (!atlas || !t) return;
        Apply(t, atlas, spriteName, autoSetSize);
    };
}

/// Completion of a package atlas load for `target`; with `keep` the handle stays with the back
/// end, with `autoRelease` it is released once the sprite is set.
template <class T>
YOResourcesModule::AssetHandler PackageAtlasHandler(engine::Ref<T> target, std::string spriteName, std::string uiAtlas,
                                                    bool autoSetSize, bool autoRelease, bool keep) {
    // Captures everything by value because the handler can run after the caller has returned.
    return [=](std::shared_ptr<AssetHandle> handle) {
        if (!handle || handle->Status() != platform::bundlepkg::OperationStatus::Succeeded) {
            AtlasFailed(uiAtlas);
            return;
        }
        // Done before the target check, so the atlas stays available for later requests even if
        // this image no longer exists.
        if (keep) Keep(handle, AtlasPath(uiAtlas));
        auto* atlas = handle->GetAssetObject<engine::SpriteAtlas>();
        T* t = Alive(target);
        if (!atlas || !t) return;
        Apply(t, atlas, spriteName, autoSetSize);
        // Comes last because the sprite has to be taken from the atlas while the handle still
        // holds it. The setters here never combine keep with autoRelease, so a handle stored by
        // Keep is not released by this line.
        if (autoRelease) handle->Release();
    };
}

template <class T>
void SetAtlasSprite(T* img, const std::string& spriteName, const std::string& uiAtlas, bool autoSetSize, bool now) {
    if (Missing(img)) return;
    engine::Ref<T> target(img);
    // The flag now matters only for the classic back end; with packages both variants take the
    // same load and keep the handle.
    if (AppSetting::UseNewRes) {
        NewResLoadHelper::LoadAsset(AtlasPath(uiAtlas), PackageAtlasHandler(target, spriteName, uiAtlas, autoSetSize, false, true));
    } else if (now) {
        ResLoadHelper::LoadAssetNow(AtlasPath(uiAtlas), ClassicAtlasHandler(target, spriteName, uiAtlas, autoSetSize));
    } else {
        ResLoadHelper::LoadAsset(AtlasPath(uiAtlas), ClassicAtlasHandler(target, spriteName, uiAtlas, autoSetSize));
    }
}

template <class T>
std::shared_ptr<AssetHandle> SetAtlasSpriteForNewRes(T* img, const std::string& spriteName, const std::string& uiAtlas,
                                                     bool autoSetSize, bool autoRelease) {
    // Null means that no load was started, either for lack of a live target or because the classic
    // back end is active. With autoRelease off, the handle is neither kept nor released here, so
    // that is up to the caller.
    if (Missing(img)) return nullptr;
    if (!AppSetting::UseNewRes) {
        CLog::Error("此接口只支持新资源加载");
        return nullptr;
    }
    return NewResLoadHelper::LoadAsset(AtlasPath(uiAtlas),
                                       PackageAtlasHandler(engine::Ref<T>(img), spriteName, uiAtlas, autoSetSize, autoRelease, false));
}

/// Shows `sprite` on the image when it still exists.
void ShowSprite(const engine::Ref<engine::Image>& target, engine::Sprite* sprite, const std::string& name, bool autoSetSize) {
    // A failed load leaves the image with the sprite it already shows.
    if (!sprite) {
        CLog::Error("图片加载失败[" + name + "]");
        return;
    }
    if (engine::Image* img = Alive(target)) {
        img->SetSprite(sprite);
        if (autoSetSize) img->SetNativeSize();
    }
}

// The parameters are taken by value because the coroutine suspends during the load, and references
// to the caller's arguments could dangle by the time it resumes.
engine::Task<> TexturesSprite(engine::Ref<engine::Image> target, std::string assetBundleName, bool autoSetSize) {
    engine::Sprite* sprite = nullptr;
    if (AppSetting::UseNewRes) {
        std::shared_ptr<AssetHandle> handle =
            co_await GameFrameEntry::GetModule<YOResourcesModule>()->GetSpriteByTexture(assetBundleName);
        engine::Texture2D* texture = handle ? handle->GetAssetObject<engine::Texture2D>() : nullptr;
        if (texture) {
            // The new sprite refers to the texture, so the handle must be stored before the local
            // one goes out of scope at the end of this branch.
            Keep(handle, "Textures/" + assetBundleName);
            // Covers the full texture: one of 256 by 128 pixels gives a rect from (0, 0) with
            // width 256 and height 128.
            const engine::Rect whole(0.0f, 0.0f, static_cast<float>(texture->GetWidth()), static_cast<float>(texture->GetHeight()));
            // Each call builds a new Sprite, even for a texture that is already kept; Adopt takes
            // over its ownership.
            sprite = engine::Asset::Adopt(std::make_unique<engine::Sprite>(texture->GetName(), texture, whole, engine::Vector2{0.0f, 0.0f}));
        }
    } else {
        sprite = co_await LoadHelper::LoadSprite(assetBundleName);
    }
    ShowSprite(target, sprite, assetBundleName, autoSetSize);
}

engine::Task<> TexturesSpriteForAll(engine::Ref<engine::Image> target, std::string assetBundleName, bool autoSetSize) {
    // Uses the same loader whatever UseNewRes says; only the sprites set through TexturesSprite
    // depend on that switch.
    engine::Sprite* sprite = co_await LoadHelper::LoadSpriteForAll(assetBundleName);
    ShowSprite(target, sprite, assetBundleName, autoSetSize);
}

engine::Task<> RawTexture(engine::Ref<engine::RawImage> target, std::string imgName) {
    engine::Texture2D* texture = nullptr;
    if (AppSetting::UseNewRes) {
        std::shared_ptr<AssetHandle> handle = co_await NewResLoadHelper::LoadTextureAsync(imgName);
        texture = handle ? handle->GetAssetObject<engine::Texture2D>() : nullptr;
        // The key carries the extension, so "icon" is stored as "Textures/icon.png", apart from
        // the "Textures/icon" entry TexturesSprite would make for the same name.
        if (texture) Keep(handle, "Textures/" + imgName + ".png");
    } else {
        texture = co_await LoadHelper::LoadTexture(imgName);
    }
    // Unlike ShowSprite, this assigns the result even when it is null, so a failed load clears the
    // raw image.
    if (engine::RawImage* img = Alive(target)) img->SetTexture(texture);
}

} // namespace

// ---- Atlas sprites -----------------------------------------------------------------------------

void UIExtension::SetSprite(engine::Image* img, const std::string& spriteName, const std::string& uiAtlas, bool autoSetSize) {
    SetAtlasSprite(img, spriteName, uiAtlas, autoSetSize, false);
}

void UIExtension::SetSpriteNow(engine::Image* img, const std::string& spriteName, const std::string& uiAtlas, bool autoSetSize) {
    SetAtlasSprite(img, spriteName, uiAtlas, autoSetSize, true);
}

std::shared_ptr<UIExtension::AssetHandle> UIExtension::SetSpriteForNewRes(engine::Image* img, const std::string& spriteName,
                                                                          const std::string& uiAtlas, bool autoSetSize,
                                                                          bool autoRelease) {
    return SetAtlasSpriteForNewRes(img, spriteName, uiAtlas, autoSetSize, autoRelease);
}

void UIExtension::SetSpriteImage(engine::SpriteRenderer* img, const std::string& spriteName, const std::string& uiAtlas) {
    // Native sizing applies to images only, so the flag is fixed to false for a renderer.
    SetAtlasSprite(img, spriteName, uiAtlas, false, false);
}

std::shared_ptr<UIExtension::AssetHandle> UIExtension::SetSpriteImageForNewRes(engine::SpriteRenderer* spriteRenderer,
                                                                               const std::string& spriteName,
                                                                               const std::string& uiAtlas, bool /*autoSetSize*/,
                                                                               bool autoRelease) {
    return SetAtlasSpriteForNewRes(spriteRenderer, spriteName, uiAtlas, false, autoRelease);
}

// ---- Loose textures ----------------------------------------------------------------------------

void UIExtension::SetTexturesSprite(engine::Image* img, const std::string& assetBundleName, bool autoSetSize) {
    if (Missing(img)) return;
    // Forget detaches the task: the call returns without waiting, and the sprite may appear later.
    TexturesSprite(engine::Ref<engine::Image>(img), assetBundleName, autoSetSize).Forget();
}

void UIExtension::SetTexturesSpriteForAll(engine::Image* img, const std::string& assetBundleName, bool autoSetSize) {
    if (Missing(img)) return;
    TexturesSpriteForAll(engine::Ref<engine::Image>(img), assetBundleName, autoSetSize).Forget();
}

void UIExtension::SetTextures(engine::RawImage* img, const std::string& imgName) {
    if (Missing(img)) return;
    RawTexture(engine::Ref<engine::RawImage>(img), imgName).Forget();
}

engine::Task<> UIExtension::SetTexturesAwait(engine::RawImage* img, std::string imgName) {
    if (Missing(img)) co_return;
    // Same work as SetTextures, but the caller resumes only after the texture has been assigned or
    // the target found gone.
    co_await RawTexture(engine::Ref<engine::RawImage>(img), std::move(imgName));
}

} // namespace GameFramework
