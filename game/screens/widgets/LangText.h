#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"
#include "engine/ui/UIVertex.h"
#include "framework/ui/IUILang.h"

#include <array>
#include <string>
#include <vector>

namespace RQDFramework::UI {

class LangTextInfo;

/// A UI text whose string comes from the language table by key (formatted when arguments are
/// set) and whose font is the current language's; best fit searches the size itself.
class LangText : public engine::Text, public GameFramework::IUILang {
    ENGINE_TYPE("RQDFramework.UI.LangText")

public:
    // Key and value
    const std::string& GetKey() const override;
    /// A different key is stored and the text refreshed.
    void SetKey(const std::string& key) override;
    std::string GetValue() const override { return GetText(); }
    void SetValue(const std::string& value) override { Text::SetText(value); }
    /// Stores the key and shows its table text (stored arguments stay but are not used).
    void SetText(const std::string& key);
    /// Stores key and arguments and shows the formatted text.
    void SetFormatText(const std::string& key, const std::vector<std::string>& args);
    /// Font, then text, from the current language.
    void Refresh() override;

    /// Line count of the last generation.
    int VisibleLines() const { return m_visibleLines; }
    /// The companion on the same object (cached once found), or null.
    LangTextInfo* langTextInfo();
    /// Font sizes the last best-fit search tried, largest first.
    const std::vector<int>& TriedSizes() const { return m_triedSizes; }

    void RefreshText();
    void RefreshTextByKey();
    void RefreshFont();
    /// Takes the font when there is one.
    void SetFont(engine::Font* font);

protected:
    void Start() override;
    void OnPopulateMesh(engine::VertexHelper& vh) override;

private:
    /// Generates for the rect, with the best-fit search when it is on.
    void Generate(const engine::Vector2& extents);

    engine::Ref<LangTextInfo> m_info;
    std::array<engine::UIVertex, 4> m_tempVerts{};
    engine::TextGenerator m_generator;
    std::vector<int> m_triedSizes;
    int m_visibleLines = 0;
    static inline const std::string s_noKey;
};

} // namespace RQDFramework::UI
