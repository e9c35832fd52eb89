#pragma once

#include "engine/core/Behaviour.h"

#include <string>

namespace engine {

class SpriteAtlas;

/// Gives the image on its object a sprite the content names by atlas tag and sprite name, bound
/// late: when it starts and the image has no sprite yet, it raises the atlas-request event
/// (SpriteAtlasManager) and takes the sprite from the answer, now or later. A missing listener,
/// atlas or sprite is logged with the image's path.
class LateBoundSprite : public Behaviour {
    ENGINE_TYPE("engine.LateBoundSprite")

public:
    /// Tag of the atlas that holds the sprite.
    std::string atlasTag;
    /// Name of the sprite in that atlas.
    std::string spriteName;

protected:
    void Start() override;

private:
    void OnAtlasAnswered(SpriteAtlas* atlas);
};

} // namespace engine
