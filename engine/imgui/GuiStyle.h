#pragma once

#include "engine/math/Color.h"
#include "engine/ui/Text.h"

#include <string>

namespace engine::imgui {

/// Insets of a style, in GUI units.
struct GuiOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

/// How one kind of control looks and measures itself.
struct GuiStyle {
    std::string normalBackground;   ///< texture name drawn behind the control; empty: none
    std::string activeBackground;   ///< texture while pressed (buttons) or on (toggles); empty: the normal one
    Color background{0, 0, 0, 0};   ///< fill colour behind the control (alpha 0: none)
    Color textColor = Color::White();
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::MiddleLeft;
    bool wordWrap = false;
    bool clipping = true;
    bool richText = true;           ///< tags in the text shape it (off: shown as written)
    bool bold = false;
    bool imageLeft = false;         ///< image before the text instead of above it
    float fixedWidth = 0;           ///< 0: measured
    float fixedHeight = 0;          ///< 0: measured
    GuiOffset border;
    GuiOffset margin;
    GuiOffset padding{4, 4, 2, 2};
};

/// The styles of every control kind, as a scene hands them to a GUI user.
struct GuiSkin {
    GuiStyle label;
    GuiStyle button;
    GuiStyle toggle;
    GuiStyle box;
    GuiStyle window;
    GuiStyle toolbarButton;
    GuiStyle horizontalSlider;
    GuiStyle horizontalSliderThumb;
    GuiStyle scrollView;
    float verticalScrollbarWidth = 12;
    float horizontalScrollbarHeight = 12;

    /// The skin the engine uses when a user sets none.
    static GuiSkin Default();
};

/// What a control shows: a text (rich text allowed), an image by texture name, a tooltip.
struct GuiContent {
    std::string text;
    std::string image;
    std::string tooltip;

    GuiContent() = default;
    GuiContent(std::string t) : text(std::move(t)) {}  // NOLINT: texts are contents
    GuiContent(const char* t) : text(t) {}              // NOLINT
    GuiContent(std::string t, std::string img, std::string tip) : text(std::move(t)), image(std::move(img)), tooltip(std::move(tip)) {}
};

} // namespace engine::imgui
