/*
 * Turns a string into coloured glyph quads and measures it. ParseRichText splits the text into
 * runs of one colour; OnPopulateMesh decodes them into lines of glyphs, aligns each line in the
 * rectangle and emits the quads. The preferred sizes use the same runs, Advance and LineHeight, so
 * measuring and drawing agree. Lines break only at newline characters.
 */
#include "engine/ui/Text.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
/// Decodes one UTF-8 code point at `i` and moves `i` past it; bad bytes read as U+FFFD.
char32_t NextCodePoint(const std::string& s, std::size_t& i) {
    auto b = static_cast<unsigned char>(s[i]);
    // The high bits of the first byte give the length: 0xC3 >> 5 is 6, so two bytes. A
    // continuation byte in first place matches no pattern and gives 0.
    int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + static_cast<std::size_t>(len) > s.size()) {
        // Skips just one byte, so decoding resumes at the next one and the callers' loops always
        // advance.
        ++i;
        return 0xFFFD;
    }
    // The mask keeps the payload bits of the first byte, and each further byte adds six. For C3
    // A9: 0xC3 & 0x1F is 3, and (3 << 6) | 0x29 is 0xE9.
    char32_t cp = len == 1 ? b : (b & (0x7F >> len));
    for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3F);
    i += static_cast<std::size_t>(len);
    return cp;
}

bool ParseColor(std::string_view value, Color& out) {
    // Removes one pair of matching quotes; the size test keeps a lone quote from counting as both
    // ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return Color::TryParseHtmlString(value, out);
}
} // namespace

void Text::SetText(std::string text) {
    // Setting the same text again does not trigger a rebuild.
    if (text == m_text) return;
    m_text = std::move(text);
    SetVerticesDirty();
}

// A single pass that collects characters in current and closes a run at each accepted tag. A tag
// is accepted only if its name is known, a colour can be parsed, and a closing tag matches the
// innermost open one; anything else stays in the text as typed. With a color tag around the b of
// "abc", the result is three runs: a and c in the base colour, b in the tag's.
std::vector<Text::Run> Text::ParseRichText(const std::string& text, const Color& baseColor) {
    std::vector<Run> runs;
    // The base colour at the bottom is never popped, since a pop needs an open color tag and each
    // of those pushed its own entry. So stack.back() is always valid.
    std::vector<Color> stack{baseColor};
    std::vector<std::string> open;  // names of the tags opened, innermost last
    std::string current;
    auto flush = [&] {
        if (!current.empty()) runs.push_back({std::move(current), stack.back()});
        // A moved-from string has unspecified contents, so it is cleared before being filled
        // again.
        current.clear();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            std::size_t close = text.find('>', i);
            if (close != std::string::npos) {
                std::string_view tag(text.data() + i + 1, close - i - 1);
                bool closing = !tag.empty() && tag.front() == '/';
                std::string_view body = closing ? tag.substr(1) : tag;
                std::string_view name = body.substr(0, body.find('='));
                bool known = name == "color" || name == "b" || name == "i" || name == "size";
                if (known && closing && !open.empty() && open.back() == name) {
                    // Must come before the pop: the text gathered so far still belongs to the
                    // colour being closed.
                    flush();
                    if (name == "color") stack.pop_back();
                    open.pop_back();
                    i = close + 1;
                    continue;
                }
                if (known && !closing) {
                    Color c;
                    // "color=" takes six characters, so a value exists only in a longer body and
                    // starts at index 6.
                    bool ok = name != "color" || (body.size() > 6 && ParseColor(body.substr(6), c));
                    if (ok) {
                        flush();
                        if (name == "color") stack.push_back(c);
                        open.emplace_back(name);
                        i = close + 1;
                        continue;
                    }
                }
            }
        }
        current.push_back(text[i]);
        ++i;
    }
    // Stores the text after the last tag; a color tag left open simply colours it to the end.
    flush();
    return runs;
}

std::vector<Text::Run> Text::GetRuns() const {
    // Without rich text there is one run even for an empty string, whereas the parser returns
    // none.
    if (!m_richText) return {Run{m_text, m_color}};
    return ParseRichText(m_text, m_color);
}

std::string Text::GetParsedText() const {
    std::string out;
    for (const Run& r : GetRuns()) out += r.text;
    return out;
}

float Text::Advance(char32_t cp) const { return TextGenerator::Advance(m_fontSize, cp); }

float Text::LineHeight() const { return TextGenerator::LineHeight(m_fontSize, m_lineSpacing); }

TextGenerationSettings Text::GetGenerationSettings(const Vector2& extents) const {
    TextGenerationSettings st;
    st.font = GetFont();
    st.fontSize = m_fontSize;
    st.lineSpacing = m_lineSpacing;
    st.richText = m_richText;
    st.textAnchor = m_alignment;
    st.color = m_color;
    st.generationExtents = extents;
    if (RectTransform* rt = GetRectTransform()) st.pivot = rt->GetPivot();
    st.scaleFactor = PixelsPerUnit();
    st.resizeTextForBestFit = m_bestFit;
    st.resizeTextMinSize = m_bestFitMin;
    st.resizeTextMaxSize = m_bestFitMax;
    return st;
}

float Text::PixelsPerUnit() const {
    const Canvas* canvas = GetCanvas();
    return canvas ? canvas->GetScaleFactor() : 1.0f;
}

Vector2 Text::PixelAdjustPoint(const Vector2& point) const {
    const float ppu = PixelsPerUnit();
    if (ppu <= 0.0f) return point;
    // Rounds to whole pixels and converts back: at 2 pixels per unit, 1.3 becomes 2.6, then 3,
    // then 1.5.
    return {std::round(point.x * ppu) / ppu, std::round(point.y * ppu) / ppu};
}

float Text::GetPreferredWidth() const {
    std::string parsed = GetParsedText();
    float best = 0, line = 0;
    for (std::size_t i = 0; i < parsed.size();) {
        char32_t cp = NextCodePoint(parsed, i);
        if (cp == U'\n') { best = std::max(best, line); line = 0; continue; }
        line += Advance(cp);
    }
    // The last line has no newline after it, so it is compared here.
    return std::max(best, line);
}

float Text::GetPreferredHeight() const {
    std::string parsed = GetParsedText();
    // Newlines separate lines, so there is one line more than newlines, and empty text is still
    // one line high.
    return LineHeight() * static_cast<float>(1 + std::count(parsed.begin(), parsed.end(), '\n'));
}

void Text::OnPopulateMesh(VertexHelper& vh) {
    RectTransform* rt = GetRectTransform();
    if (!rt) return;
    Rect r = rt->GetRect();
    struct Glyph {
        char32_t cp;
        Color color;
    };
    // Starts with one empty line so that lines.back() exists for the first glyph. Lines are
    // gathered across runs, because one line may hold several colours.
    std::vector<std::vector<Glyph>> lines(1);
    for (const Run& run : GetRuns())
        for (std::size_t i = 0; i < run.text.size();) {
            char32_t cp = NextCodePoint(run.text, i);
            if (cp == U'\n') lines.emplace_back();
            else lines.back().push_back({cp, run.color});
        }
    // The alignment counts through a grid of three columns and three rows: 5 gives column 2 and
    // row 1, right-aligned in the middle.
    int col = static_cast<int>(m_alignment) % 3;
    int row = static_cast<int>(m_alignment) / 3;
    float lineHeight = LineHeight();
    float total = lineHeight * static_cast<float>(lines.size());
    // y grows upwards and lines are laid out downwards from top. Three lines of 20 centred on y =
    // 0 start at 30.
    float top = row == 0 ? r.YMax() : row == 1 ? r.Center().y + total * 0.5f : r.YMin() + total;
    float size = static_cast<float>(m_fontSize);
    for (std::size_t l = 0; l < lines.size(); ++l) {
        float width = 0;
        // The width has to be known before the first glyph is placed, because centred and
        // right-aligned lines start at an offset that depends on it.
        for (const Glyph& g : lines[l]) width += Advance(g.cp);
        float x = col == 0 ? r.XMin() : col == 1 ? r.Center().x - width * 0.5f : r.XMax() - width;
        float yTop = top - lineHeight * static_cast<float>(l);
        // Quads are one font size high, while lines are lineHeight apart, so line spacing moves
        // the glyphs without stretching them.
        float yBottom = yTop - size;
        for (const Glyph& g : lines[l]) {
            float adv = Advance(g.cp);
            // Spaces and tabs get no quad but still move x below.
            if (g.cp != U' ' && g.cp != U'\t') {
                Color32 c = g.color.ToColor32();
                // Triangle indices count from the start of the whole mesh, so each quad needs the
                // number of vertices added before it.
                int start = vh.CurrentVertCount();
                // Glyph quads run top-left, top-right, bottom-right, bottom-left, so their
                // triangle stream is TL, TR, BR, BR, BL, TL (the order text effects expect).
                vh.AddVert({x, yTop, 0}, c, {0, 1, 0, 0});
                vh.AddVert({x + adv, yTop, 0}, c, {1, 1, 0, 0});
                vh.AddVert({x + adv, yBottom, 0}, c, {1, 0, 0, 0});
                vh.AddVert({x, yBottom, 0}, c, {0, 0, 0, 0});
                vh.AddTriangle(start, start + 1, start + 2);
                vh.AddTriangle(start + 2, start + 3, start);
            }
            x += adv;
        }
    }
}

} // namespace engine
