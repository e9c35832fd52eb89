#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

#include <string>
#include <vector>

namespace engine::imgui {

/// One drawing command of a GUI pass, in screen pixels (origin top-left, y down).
struct DrawCommand {
    enum class Kind { Rect, Texture, Text };
    Kind kind = Kind::Rect;
    Rect rect;
    Color color;
    std::string texture;  ///< Texture: the texture name
    std::string text;     ///< Text: the shown text without rich-text tags
    int fontSize = 0;
    bool bold = false;
    bool italic = false;
};

/// A control that takes a finger in this pass, where it stands on the screen.
struct DrawControl {
    std::string text;     ///< shown text without tags (a tooltip when it shows only an image)
    Rect rect;            ///< screen pixels, origin top-left
};

/// What one GUI pass leaves: what a renderer draws, and the controls a tester's finger can hit.
struct DrawList {
    std::vector<DrawCommand> commands;
    std::vector<DrawControl> controls;

    void Clear() {
        commands.clear();
        controls.clear();
    }
    /// The first control whose text equals `text`, else the first that contains it; null when none.
    const DrawControl* FindControl(const std::string& text) const;
    /// True when a text command of the pass contains `text`.
    bool ShowsText(const std::string& text) const;
};

} // namespace engine::imgui
