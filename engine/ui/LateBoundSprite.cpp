/*
 * Fills an image that has no sprite by requesting an atlas by tag and looking the sprite up by
 * name in the answer. Start sends the request once, and OnAtlasAnswered either sets the sprite or
 * logs why it could not.
 */
#include "engine/ui/LateBoundSprite.h"

#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/SpriteAtlasManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {
/// "Root/child/.../object": where the image sits, from the root of its tree (for a screen, the
/// object its template made).
std::string PathOf(GameObject* go) {
    // Parents are put in front one by one, so the path reads from the root down.
    std::string path = go->GetName();
    for (Transform* t = go->GetTransform()->GetParent(); t; t = t->GetParent()) path = t->GetGameObject()->GetName() + "/" + path;
    return path;
}
} // namespace

void LateBoundSprite::Start() {
    Image* image = GetGameObject()->GetComponent<Image>();
    // An image that already has a sprite keeps it, and no request is made.
    if (atlasTag.empty() || !image || image->GetSprite()) return;
    // The answer can come after this component is gone, so the callback holds a Ref and checks it
    // instead of using this.
    Ref<LateBoundSprite> self(this);
    const bool heard = SpriteAtlasManager::RequestAtlas(atlasTag, [self](SpriteAtlas* atlas) {
        if (LateBoundSprite* binding = self.Get()) binding->OnAtlasAnswered(atlas);
    });
    if (!heard) Debug::LogError("Image '" + PathOf(GetGameObject()) + "' names the atlas '" + atlasTag + "', but nothing answers atlas requests");
}

void LateBoundSprite::OnAtlasAnswered(SpriteAtlas* atlas) {
    // Looked up again, since the components may have changed while the request was pending.
    Image* image = GetGameObject()->GetComponent<Image>();
    Sprite* sprite = atlas ? atlas->GetSprite(spriteName) : nullptr;
    if (!sprite) {
        Debug::LogError("Image '" + PathOf(GetGameObject()) + "': " +
                        (atlas ? "the atlas '" + atlasTag + "' has no sprite '" + spriteName + "'"
                               : "the atlas '" + atlasTag + "' is in no bundle or did not load"));
        return;
    }
    if (image) image->SetSprite(sprite);
}

} // namespace engine
