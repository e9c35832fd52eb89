#pragma once

#include "engine/input/Input.h"

#include <functional>
#include <memory>
#include <string>

namespace Arena {

/// Journey steps on the immediate-mode GUI (the debugger overlay), acting as a tester's finger.
class JourneyGui {
public:
    using Frame = std::function<void()>;
    /// Taps the centre of the control that shows `text` in the current pass, waiting up to
    /// `seconds` of frames for it to appear. Answers an empty text, or why it failed.
    static std::string Tap(engine::ScriptedInput& input, const std::string& text, float seconds, const Frame& frame);
    /// Drags a finger from the centre of the control (or text) showing `text` by `dx`, `dy`
    /// screen pixels (y down) over a few frames.
    static std::string Drag(engine::ScriptedInput& input, const std::string& text, float dx, float dy, const Frame& frame);
    /// Waits up to `seconds` of frames for a pass that shows `text`. Answers "" or what the pass showed.
    static std::string Expect(const std::string& text, float seconds, const Frame& frame);
    /// Runs `seconds` of frames; answers "" when none of their passes drew anything, else what one showed.
    static std::string ExpectNone(float seconds, const Frame& frame);
    /// Five quick taps at the top edge of the screen, the testers' gesture.
    static void Gate(engine::ScriptedInput& input, const Frame& frame);
};

} // namespace Arena
