#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/Sprite.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Named sprites that share one texture.
class SpriteAtlas final : public Asset {
    ENGINE_TYPE("engine.SpriteAtlas")

public:
    static constexpr AssetKind StaticKind = AssetKind::SpriteAtlas;
    explicit SpriteAtlas(std::string name) : Asset(std::move(name)) {}
    AssetKind Kind() const override { return StaticKind; }

    /// The sprite of that name, or null (also once it was destroyed).
    Sprite* GetSprite(std::string_view spriteName) const {
        auto it = m_sprites.find(spriteName);
        return it == m_sprites.end() ? nullptr : it->second.Get();
    }
    /// Adds or replaces a sprite under its own name.
    void AddSprite(Sprite* sprite) {
        if (sprite) m_sprites[sprite->GetName()] = sprite;
    }
    /// Number of sprites (destroyed ones included).
    int GetSpriteCount() const { return static_cast<int>(m_sprites.size()); }
    /// Names of the sprites, sorted.
    std::vector<std::string> GetSpriteNames() const {
        std::vector<std::string> out;
        for (const auto& [n, s] : m_sprites) out.push_back(n);
        return out;
    }

private:
    std::map<std::string, Ref<Sprite>, std::less<>> m_sprites;
};

} // namespace engine
