#pragma once

#include <string>

namespace engine {
class Image;
class SpriteRenderer;
} // namespace engine

namespace Proj_ylm {

/// Sprites of the joystick screen's atlas for the role HUD and the lock ring, loaded through
/// the sprite-atlas facade; a target destroyed before the atlas arrives is left alone.
struct HudAtlas {
    /// Atlas of the joystick screen.
    static constexpr const char* JpyStickUI = "JpyStickUI";
    static void SetSprite(engine::Image* image, const std::string& sprite);
    static void SetSpriteImage(engine::SpriteRenderer* renderer, const std::string& sprite);
};

} // namespace Proj_ylm
