/*
 * Loads the joystick atlas by callback and puts a named sprite on a UI image or a sprite renderer.
 * Both setters share Find, which logs a missing sprite and returns null, so the target keeps its
 * present sprite.
 */
#include "game/core/HudAtlas.h"

#include "engine/assets/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "framework/kernel/CLog.h"
#include "framework/resources/ResLoadHelper.h"

namespace Proj_ylm {

namespace {
// A null atlas ends in the same error as a missing name, so the message alone does not tell which
// happened.
engine::Sprite* Find(engine::SpriteAtlas* atlas, const std::string& sprite) {
    engine::Sprite* found = atlas ? atlas->GetSprite(sprite) : nullptr;
    if (!found) GameFramework::CLog::Error(std::string(HudAtlas::JpyStickUI) + "图集中没有" + sprite);
    return found;
}
} // namespace

void HudAtlas::SetSprite(engine::Image* image, const std::string& sprite) {
    // The callback holds this reference and a copy of the name, not the raw pointer, because the
    // target may be destroyed before the atlas arrives.
    engine::Ref<engine::Image> target(image);
    GameFramework::ResLoadHelper::LoadSpriteAtlas(JpyStickUI, [target, sprite](engine::SpriteAtlas* atlas) {
        if (engine::Image* i = target.Get())
            if (engine::Sprite* s = Find(atlas, sprite)) i->SetSprite(s);
    });
}

void HudAtlas::SetSpriteImage(engine::SpriteRenderer* renderer, const std::string& sprite) {
    engine::Ref<engine::SpriteRenderer> target(renderer);
    GameFramework::ResLoadHelper::LoadSpriteAtlas(JpyStickUI, [target, sprite](engine::SpriteAtlas* atlas) {
        if (engine::SpriteRenderer* r = target.Get())
            if (engine::Sprite* s = Find(atlas, sprite)) r->SetSprite(s);
    });
}

} // namespace Proj_ylm
