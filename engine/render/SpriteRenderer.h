#pragma once

#include "engine/assets/Sprite.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Draws one sprite in the world, tinted by a colour (headless: the values scripts set).
class SpriteRenderer : public Renderer {
    ENGINE_TYPE("engine.SpriteRenderer")

public:
    Sprite* GetSprite() const { return m_sprite.Get(); }
    void SetSprite(Sprite* sprite) { m_sprite = sprite; }
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;

private:
    Ref<Sprite> m_sprite;
};

} // namespace engine
