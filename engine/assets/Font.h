#pragma once

#include "engine/assets/Asset.h"

#include <functional>
#include <map>
#include <string>

namespace engine {

/// A font face: its family, size and the characters it covers.
class Font final : public Asset {
    ENGINE_TYPE("engine.Font")

public:
    static constexpr AssetKind StaticKind = AssetKind::Font;
    explicit Font(std::string name) : Asset(std::move(name)) {}
    AssetKind Kind() const override { return StaticKind; }

    std::string familyName;
    int fontSize = 16;     ///< points
    int lineHeight = 20;   ///< pixels
    std::string characters;  ///< UTF-8 text of the covered characters; empty for all

    // Texture rebuilt (static event: a font's glyph texture was rebuilt, its old glyph
    // coordinates are stale)
    using TextureRebuiltHandler = std::function<void(Font*)>;
    /// Adds a listener; answers its id for removal.
    static int AddTextureRebuilt(TextureRebuiltHandler handler) {
        const int id = ++s_nextListener;
        s_textureRebuilt[id] = std::move(handler);
        return id;
    }
    static void RemoveTextureRebuilt(int id) { s_textureRebuilt.erase(id); }
    /// Tells every listener that `font`'s texture was rebuilt.
    static void RaiseTextureRebuilt(Font* font) {
        const auto listeners = s_textureRebuilt;
        for (const auto& [id, handler] : listeners)
            if (s_textureRebuilt.contains(id) && handler) handler(font);
    }

private:
    static inline std::map<int, TextureRebuiltHandler> s_textureRebuilt;
    static inline int s_nextListener = 0;
};

} // namespace engine
