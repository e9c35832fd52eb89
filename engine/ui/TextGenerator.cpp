/*
 * Turns UTF-8 text into coloured glyph quads in three passes: the runs are decoded into lines, the
 * lines that fit the height are counted, and the kept lines are placed by anchor and pivot.
 * Populate drives all three and replaces the vertices and counts of the previous call.
 */
#include "engine/ui/TextGenerator.h"

#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Moves `i` past the code point it returns, by at least one byte, so the callers' loops end. A bad
// lead byte, or a sequence cut off by the end of the string, yields U+FFFD and consumes one byte.
// `i` must be below the size.
char32_t Decode(const std::string& s, std::size_t& i) {
    auto b = static_cast<unsigned char>(s[i]);
    int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + static_cast<std::size_t>(len) > s.size()) {
        ++i;
        return 0xFFFD;
    }
    // The mask keeps the lead byte's payload bits. For E2 82 AC, len is 3 and the mask 0x0F,
    // leaving 2; the two following bytes add six bits each, giving 0x20AC.
    char32_t cp = len == 1 ? b : (b & (0x7F >> len));
    for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3F);
    i += static_cast<std::size_t>(len);
    return cp;
}
// UTF-16 stores code points above U+FFFF as a surrogate pair.
int Units(char32_t cp) { return cp > 0xFFFF ? 2 : 1; }
} // namespace

float TextGenerator::Advance(int fontSize, char32_t cp) {
    const float size = static_cast<float>(fontSize);
    return cp < 0x80 ? size * 0.5f : size;
}

float TextGenerator::LineHeight(int fontSize, float lineSpacing) { return static_cast<float>(fontSize) * 1.2f * lineSpacing; }

int TextGenerator::Utf16Length(const std::string& text) {
    int n = 0;
    for (std::size_t i = 0; i < text.size();) n += Units(Decode(text, i));
    return n;
}

bool TextGenerator::Populate(const std::string& text, const TextGenerationSettings& st) {
    // Cleared ahead of the font check, so a failed call leaves empty results and not those of the
    // last text.
    m_verts.clear();
    m_visible = 0;
    m_lines = 0;
    if (!st.font) return false;
    // Whole pixels, at least 1: font size 14 at scale 1.5 gives 21.
    const int size = std::max(1, static_cast<int>(std::lround(static_cast<float>(st.fontSize) * st.scaleFactor)));
    const float width = st.generationExtents.x, height = st.generationExtents.y;
    struct Glyph {
        char32_t cp;
        Color color;
        float advance;
    };
    struct Line {
        std::vector<Glyph> glyphs;
        float width = 0;
        int units = 0;  // 16-bit units, the closing line break included
    };
    std::vector<Line> lines(1);
    const std::vector<Text::Run> runs = st.richText ? Text::ParseRichText(text, st.color) : std::vector<Text::Run>{{text, st.color}};
    for (const Text::Run& run : runs)
        for (std::size_t i = 0; i < run.text.size();) {
            const char32_t cp = Decode(run.text, i);
            if (cp == U'\n') {
                lines.back().units += 1;
                lines.emplace_back();
                continue;
            }
            const float adv = Advance(size, cp);
            // The tolerance lets a line that fills the width exactly stay whole despite float
            // rounding. The empty check gives a line at least one glyph even when the rectangle is
            // narrower than it. A wrap adds no unit, since the text holds no character there.
            if (st.horizontalWrap && !lines.back().glyphs.empty() && lines.back().width + adv > width + 1e-3f) lines.emplace_back();
            lines.back().glyphs.push_back({cp, run.color, adv});
            lines.back().width += adv;
            lines.back().units += Units(cp);
        }
    const float lineHeight = LineHeight(size, st.lineSpacing);
    std::size_t fitting = lines.size();
    // The last line needs only its glyph height, not a full line pitch: at size 20 and spacing 1
    // the pitch is 24, so a height of 44 takes two lines.
    if (st.verticalTruncate) {
        fitting = 0;
        while (fitting < lines.size() && lineHeight * static_cast<float>(fitting) + static_cast<float>(size) <= height + 1e-3f) ++fitting;
    }
    // Relies on the order of TextAnchor, three columns per row: MiddleRight is 5, so column 2 and
    // row 1.
    const int col = static_cast<int>(st.textAnchor) % 3;
    const int row = static_cast<int>(st.textAnchor) / 3;
    const float xMin = -st.pivot.x * width, yMin = -st.pivot.y * height;
    const float total = lineHeight * static_cast<float>(fitting);
    // Y grows upwards, so the block starts at its top and later lines go down from there.
    const float top = row == 0 ? yMin + height : row == 1 ? yMin + height * 0.5f + total * 0.5f : yMin + total;
    for (std::size_t l = 0; l < fitting; ++l) {
        const Line& line = lines[l];
        float x = col == 0 ? xMin : col == 1 ? xMin + (width - line.width) * 0.5f : xMin + width - line.width;
        const float yTop = top - lineHeight * static_cast<float>(l);
        const float yBottom = yTop - static_cast<float>(size);
        for (const Glyph& g : line.glyphs) {
            // Blanks get no quad but still advance x and count in m_visible, so the vertex count
            // does not follow from the character count.
            if (g.cp != U' ' && g.cp != U'\t') {
                const Color32 c = g.color.ToColor32();
                auto vert = [&](float px, float py, float u, float v) {
                    UIVertex vx;
                    vx.position = {px, py, 0};
                    vx.color = c;
                    vx.uv0 = {u, v, 0, 0};
                    m_verts.push_back(vx);
                };
                vert(x, yTop, 0, 1);
                vert(x + g.advance, yTop, 1, 1);
                vert(x + g.advance, yBottom, 1, 0);
                vert(x, yBottom, 0, 0);
            }
            x += g.advance;
        }
        m_visible += line.units;
    }
    m_lines = static_cast<int>(fitting);
    return true;
}

} // namespace engine
