/*
 * Holds one string as an asset: the constructor and SetText move their argument in, and GetText
 * hands out a reference, so a caller keeping that reference sees later SetText changes.
 */
#pragma once

#include "engine/assets/Asset.h"

#include <string>

namespace engine {

/// UTF-8 text loaded from a bundle.
class TextAsset final : public Asset {
    ENGINE_TYPE("engine.TextAsset")

public:
    static constexpr AssetKind StaticKind = AssetKind::Text;
    explicit TextAsset(std::string name, std::string text = {}) : Asset(std::move(name)), m_text(std::move(text)) {}
    AssetKind Kind() const override { return StaticKind; }

    /// The whole text.
    const std::string& GetText() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }

private:
    std::string m_text;
};

} // namespace engine
