#pragma once

#include "engine/assets/Font.h"
#include "engine/core/Object.h"
#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/TextGenerator.h"

#include <string>
#include <vector>

namespace engine {

void RegisterEngineTypes();

enum class TextAnchor { UpperLeft = 0, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

/// A string drawn in the rectangle, one quad per visible character. With rich text on, the
/// tags <color=...>, <b>, <i> and <size=...> shape the runs and are not drawn; colour tags take
/// "#RRGGBB", "#RRGGBBAA" or a colour name.
class Text : public MaskableGraphic {
    ENGINE_TYPE("engine.Text")

public:
    /// One run of characters with the colour it is drawn in.
    struct Run {
        std::string text;
        Color color;
    };

    // Content
    const std::string& GetText() const { return m_text; }
    void SetText(std::string text);
    Font* GetFont() const { return m_font.Get(); }
    void SetFont(Font* font) { m_font = font; SetAllDirty(); }
    int GetFontSize() const { return m_fontSize; }
    void SetFontSize(int size) { m_fontSize = size; SetVerticesDirty(); }
    bool GetSupportRichText() const { return m_richText; }
    void SetSupportRichText(bool on) { m_richText = on; SetVerticesDirty(); }
    TextAnchor GetAlignment() const { return m_alignment; }
    void SetAlignment(TextAnchor a) { m_alignment = a; SetVerticesDirty(); }
    float GetLineSpacing() const { return m_lineSpacing; }
    void SetLineSpacing(float s) { m_lineSpacing = s; SetVerticesDirty(); }

    // Best fit
    bool GetResizeTextForBestFit() const { return m_bestFit; }
    void SetResizeTextForBestFit(bool on) { m_bestFit = on; SetVerticesDirty(); }
    int GetResizeTextMinSize() const { return m_bestFitMin; }
    void SetResizeTextMinSize(int size) { m_bestFitMin = size; SetVerticesDirty(); }
    int GetResizeTextMaxSize() const { return m_bestFitMax; }
    void SetResizeTextMaxSize(int size) { m_bestFitMax = size; SetVerticesDirty(); }

    // Generation
    /// The settings this text is laid out with in a rectangle of `extents` pixels.
    TextGenerationSettings GetGenerationSettings(const Vector2& extents) const;
    /// Pixels per UI unit: the canvas scale factor (1 without a canvas).
    float PixelsPerUnit() const;
    /// The point snapped to the nearest screen pixel.
    Vector2 PixelAdjustPoint(const Vector2& point) const;
    /// The font's glyph texture changed: the mesh is built again.
    void FontTextureChanged() { SetVerticesDirty(); }

    // Layout results
    /// The text without its rich-text tags (the text itself when rich text is off).
    std::string GetParsedText() const;
    /// The runs the text is drawn as, tags applied.
    std::vector<Run> GetRuns() const;
    float GetPreferredWidth() const;
    float GetPreferredHeight() const;

    /// Splits rich text into coloured runs; unknown or unbalanced tags are drawn as text.
    static std::vector<Run> ParseRichText(const std::string& text, const Color& baseColor);

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    friend void RegisterUiTypes();
    /// Advance of one code point in units.
    float Advance(char32_t cp) const;
    float LineHeight() const;

    std::string m_text;
    Ref<Font> m_font;
    int m_fontSize = 14;
    bool m_richText = true;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    float m_lineSpacing = 1.0f;
    bool m_bestFit = false;
    int m_bestFitMin = 10;
    int m_bestFitMax = 40;
};

} // namespace engine
