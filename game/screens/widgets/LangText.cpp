/*
 * Draws a text whose content and font follow the current language. Key, arguments and lock flags
 * live in a LangTextInfo on the same object, and without it the language refreshes do nothing.
 * Start and Refresh fetch the font and then the string, while the setters store new data and
 * refresh the string alone. At draw time OnPopulateMesh has Generate lay out the glyphs and turns
 * them into quads.
 */
#include "game/screens/widgets/LangText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/kernel/CLog.h"
#include "framework/ui/LangModule.h"
#include "framework/ui/UIOutlet.h"
#include "game/screens/widgets/LangFontMgr.h"
#include "game/screens/widgets/LangTextInfo.h"

#include <climits>
#include <cmath>

namespace RQDFramework::UI {

namespace {
GameFramework::LangModule* Lang() { return GameFramework::GameFrameEntry::GetModule<GameFramework::LangModule>(); }

/// The name of the screen the text sits in (the nearest object with outlets), or its root's.
std::string ScreenOf(const engine::GameObject* go) {
    const engine::Transform* t = go ? go->GetTransform() : nullptr;
    // Remembers the topmost object passed, which supplies the name when no outlet is found on the
    // way up.
    const engine::Transform* last = t;
    for (; t; t = t->GetParent()) {
        if (t->GetGameObject()->GetComponent<GameFramework::UIOutlet>()) return t->GetGameObject()->GetName();
        last = t;
    }
    return last ? last->GetGameObject()->GetName() : std::string();
}

/// A key with no row reads back as itself: logged with the screen and the element, shown as is.
void CheckKey(GameFramework::LangModule& lang, const engine::GameObject* go, const std::string& key) {
    // A row whose text equals its key is also taken for a missing one.
    if (lang.Get(key) != key) return;
    GameFramework::CLog::Error("界面" + ScreenOf(go) + "的元素" + (go ? go->GetName() : std::string()) + "的语言键" + key + "没有配置");
}
} // namespace

// The lookup is cached on first success and repeated as long as nothing was found.
LangTextInfo* LangText::langTextInfo() {
    if (!m_info && GetGameObject()) m_info = GetGameObject()->GetComponent<LangTextInfo>();
    return m_info.Get();
}

const std::string& LangText::GetKey() const {
    // A const method cannot fill the cache, so it searches again when the cache is empty; without
    // an info it returns the shared s_noKey.
    const LangTextInfo* info = m_info.Get();
    if (!info && GetGameObject()) info = GetGameObject()->GetComponent<LangTextInfo>();
    return info ? info->key : s_noKey;
}

void LangText::SetKey(const std::string& key) {
    LangTextInfo* info = langTextInfo();
    // An unchanged key is not redrawn. Stored arguments are kept and applied to the new key.
    if (!info || info->key == key) return;
    info->key = key;
    RefreshText();
}

// Shows the row unformatted. Arguments from an earlier SetFormatText stay stored, and a later
// RefreshText uses them again.
void LangText::SetText(const std::string& key) {
    if (LangTextInfo* info = langTextInfo()) info->key = key;
    RefreshTextByKey();
}

void LangText::SetFormatText(const std::string& key, const std::vector<std::string>& args) {
    if (LangTextInfo* info = langTextInfo()) {
        info->key = key;
        info->args = args;
    }
    RefreshText();
}

void LangText::Refresh() {
    if (!GetGameObject()) return;
    RefreshFont();
    RefreshText();
}

void LangText::Start() {
    Text::Start();
    Refresh();
}

void LangText::RefreshText() {
    LangTextInfo* info = langTextInfo();
    if (!info || info->isLockText) return;
    // Tests whether arguments were set at all; an empty list still takes the formatting path.
    if (!info->args) {
        RefreshTextByKey();
        return;
    }
    if (auto* lang = Lang()) {
        if (!info->key.empty()) CheckKey(*lang, GetGameObject(), info->key);
        // The qualified call sets the displayed string. This class's own SetText would take the
        // translated string for a key.
        Text::SetText(lang->GetFormat(info->key, *info->args));
    }
}

void LangText::RefreshTextByKey() {
    LangTextInfo* info = langTextInfo();
    // An empty key leaves the present text in place.
    if (!info || info->isLockText || info->key.empty()) return;
    if (auto* lang = Lang()) {
        CheckKey(*lang, GetGameObject(), info->key);
        Text::SetText(lang->Get(info->key));
    }
}

void LangText::RefreshFont() {
    LangTextInfo* info = langTextInfo();
    if (!info || info->isLockFont) return;
    // The font may arrive after a load, when this text could already be destroyed, so the callback
    // holds a Ref.
    engine::Ref<LangText> self(this);
    LangFontMgr::I()->GetFontByLangType([self](engine::Font* font) {
        if (LangText* text = self.Get()) text->SetFont(font);
    });
}

void LangText::SetFont(engine::Font* font) {
    // LangFontMgr answers null for a language without a font path; the current font is then kept.
    if (font) Text::SetFont(font);
}

// Lays out the text, trying sizes from large to small when best fit is on.
void LangText::Generate(const engine::Vector2& extents) {
    engine::TextGenerationSettings st = GetGenerationSettings(extents);
    m_triedSizes.clear();
    if (!st.resizeTextForBestFit) {
        m_generator.Populate(GetText(), st);
        return;
    }
    const int minSize = st.resizeTextMinSize;
    const float h = extents.y;
    const int rectSize = std::isinf(h) ? INT_MIN : static_cast<int>(h);
    const int first = std::min(st.resizeTextMaxSize, rectSize);
    // A wide range is searched in steps of two: 60 down to 20 tries 60, 58, 56 and so on, while 30
    // down to 20 tries every size.
    const int step = first - minSize >= 20 ? 2 : 1;
    const int length = engine::TextGenerator::Utf16Length(GetText());
    // Each trial sets its own font size, so best fit is switched off in the settings passed on.
    st.resizeTextForBestFit = false;
    for (int size = first; size >= minSize; size -= step) {
        st.fontSize = size;
        m_triedSizes.push_back(size);
        m_generator.Populate(GetText(), st);
        // The first size at which the visible count equals the text's UTF-16 length wins. If none
        // does, the generator keeps the layout of the last size tried.
        if (m_generator.characterCountVisible() == length) break;
    }
}

void LangText::OnPopulateMesh(engine::VertexHelper& vh) {
    // Comes before the checks, so a text without a font or rect draws nothing.
    vh.Clear();
    engine::RectTransform* rt = GetRectTransform();
    if (!GetGameObject() || !GetFont() || !rt) return;
    const engine::Rect r = rt->GetRect();
    // The font-rebuilt notice is not needed here: generation does not touch the font texture.
    Generate({r.width, r.height});
    const std::vector<engine::UIVertex>& verts = m_generator.Verts();
    if (verts.empty()) {
        m_visibleLines = m_generator.lineCount();
        return;
    }
    const float unitsPerPixel = 1.0f / PixelsPerUnit();
    // The pixel correction is measured on the first vertex and applied to all of them, which keeps
    // the glyph spacing: a first x of 10.3 adjusted to 10 shifts each vertex by -0.3.
    const engine::Vector2 first{verts[0].position.x * unitsPerPixel, verts[0].position.y * unitsPerPixel};
    const engine::Vector2 adjusted = PixelAdjustPoint(first);
    engine::Vector2 offset{adjusted.x - first.x, adjusted.y - first.y};
    // Compares the squared length, so shifts shorter than 0.00001 are skipped.
    const bool round = offset.x * offset.x + offset.y * offset.y >= 1e-10f;
    // Four vertices form one quad; the bound leaves out an incomplete group at the end.
    for (std::size_t i = 0; i + 4 <= verts.size(); i += 4) {
        for (std::size_t k = 0; k < 4; ++k) {
            m_tempVerts[k] = verts[i + k];
            m_tempVerts[k].position.x *= unitsPerPixel;
            m_tempVerts[k].position.y *= unitsPerPixel;
            if (round) {
                m_tempVerts[k].position.x += offset.x;
                m_tempVerts[k].position.y += offset.y;
            }
        }
        vh.AddUIVertexQuad(m_tempVerts);
    }
    m_visibleLines = m_generator.lineCount();
}

} // namespace RQDFramework::UI
