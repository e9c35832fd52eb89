#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIVertex.h"

#include <string>
#include <vector>

namespace engine {

class Font;
enum class TextAnchor;

/// How a text is laid out in its rectangle.
struct TextGenerationSettings {
    Font* font = nullptr;
    int fontSize = 14;
    float lineSpacing = 1.0f;
    bool richText = true;
    TextAnchor textAnchor{};
    Color color = Color::White();
    /// Size of the rectangle, in pixels.
    Vector2 generationExtents;
    /// Pivot of the rectangle: the origin of the generated positions.
    Vector2 pivot{0.5f, 0.5f};
    /// Pixels per UI unit; sizes and extents are multiplied by it.
    float scaleFactor = 1.0f;
    /// Lines wider than the rectangle break before the character that overflows.
    bool horizontalWrap = true;
    /// Lines below the rectangle are not generated.
    bool verticalTruncate = true;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
};

/// Lays out a string into glyph quads with the engine's font metrics: four vertices per drawn
/// character (top-left, top-right, bottom-right, bottom-left), in pixels about the pivot.
class TextGenerator {
public:
    // Font metrics (pixels)
    /// Advance of one code point at a font size: half the size for ASCII, the size otherwise.
    static float Advance(int fontSize, char32_t cp);
    /// Distance between two baselines.
    static float LineHeight(int fontSize, float lineSpacing);
    /// Length of a UTF-8 text in 16-bit units.
    static int Utf16Length(const std::string& text);

    /// Lays the text out; answers false when there is nothing to lay out (no font).
    bool Populate(const std::string& text, const TextGenerationSettings& settings);

    const std::vector<UIVertex>& Verts() const { return m_verts; }
    /// Characters (16-bit units, spaces and line breaks included) on the lines that fit.
    int characterCountVisible() const { return m_visible; }
    /// Lines that fit.
    int lineCount() const { return m_lines; }

private:
    std::vector<UIVertex> m_verts;
    int m_visible = 0;
    int m_lines = 0;
};

} // namespace engine
