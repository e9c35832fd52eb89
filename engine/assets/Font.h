#pragma once

#include "engine/assets/Asset.h"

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
};

} // namespace engine
