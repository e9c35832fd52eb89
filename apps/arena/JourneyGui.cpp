/*
 * Finds controls and texts in the last GUI pass and acts on them through scripted touches,
 * stepping frames with the callback the caller hands in. The waiting methods look, step one frame
 * and look again. Rects from the pass count y downwards while touches count it upwards, which is
 * why Tap and Drag subtract from the screen height.
 */
#include "apps/arena/JourneyGui.h"

#include "engine/app/Application.h"
#include "engine/imgui/Gui.h"
#include "engine/time/Time.h"

#include <cmath>

namespace Arena {

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

// At least one frame, even for 0 seconds; 2 seconds give 120.
int Frames(float seconds) { return std::max(1, static_cast<int>(std::ceil(seconds / kFrameSeconds))); }

/// The first texts of the current pass, to say what was there instead.
std::string Shown() {
    std::string seen;
    int n = 0;
    for (const auto& c : engine::imgui::Gui::Current().LastPass().commands) {
        if (c.kind != engine::imgui::DrawCommand::Kind::Text || c.text.empty()) continue;
        seen += (seen.empty() ? "" : " | ") + c.text.substr(0, 60);
        if (++n == 12) break;
    }
    return seen.empty() ? "nothing" : seen;
}

} // namespace

std::string JourneyGui::Tap(engine::ScriptedInput& input, const std::string& text, float seconds, const Frame& frame) {
    const engine::imgui::DrawControl* control = nullptr;
    for (int i = 0; i <= Frames(seconds); ++i) {
        control = engine::imgui::Gui::Current().LastPass().FindControl(text);
        if (control) break;
        frame();
    }
    if (!control) return "no GUI control shows \"" + text + "\"; the pass shows: " + Shown();
    const engine::Vector2 centre = control->rect.Center();
    // On a screen 1920 high, a control centred at y 100 is touched at y 1820.
    input.Tap(engine::Time::FrameCount() + 1, {centre.x, static_cast<float>(engine::Screen::Height()) - centre.y});
    // Down on the next frame, up on the one after, then one frame for the click's effect.
    for (int i = 0; i < 3; ++i) frame();
    return {};
}

std::string JourneyGui::Drag(engine::ScriptedInput& input, const std::string& text, float dx, float dy, const Frame& frame) {
    const engine::imgui::DrawList& pass = engine::imgui::Gui::Current().LastPass();
    engine::Rect at;
    bool found = false;
    if (const auto* control = pass.FindControl(text)) {
        at = control->rect;
        found = true;
    } else {
        for (const auto& c : pass.commands)
            if (c.kind == engine::imgui::DrawCommand::Kind::Text && c.text.find(text) != std::string::npos) {
                at = c.rect;
                found = true;
                break;
            }
    }
    if (!found) return "the GUI shows no \"" + text + "\"; the pass shows: " + Shown();
    const float h = static_cast<float>(engine::Screen::Height());
    const engine::Vector2 from{at.Center().x, h - at.Center().y};
    constexpr int frames = 10;
    // `dy` counts downwards, so it is subtracted: from y 1820 a `dy` of 50 ends at 1770.
    input.Drag(engine::Time::FrameCount() + 1, from, {from.x + dx, from.y - dy}, frames);
    for (int i = 0; i < frames + 3; ++i) frame();
    return {};
}

std::string JourneyGui::Expect(const std::string& text, float seconds, const Frame& frame) {
    for (int i = 0; i <= Frames(seconds); ++i) {
        if (engine::imgui::Gui::Current().LastPass().ShowsText(text)) return {};
        frame();
    }
    return "the GUI shows: " + Shown();
}

std::string JourneyGui::ExpectNone(float seconds, const Frame& frame) {
    for (int i = 0; i <= Frames(seconds); ++i) {
        // A single draw command of any kind fails the step, whether or not it carries text.
        if (!engine::imgui::Gui::Current().LastPass().commands.empty()) return "the GUI draws: " + Shown();
        frame();
    }
    return {};
}

void JourneyGui::Gate(engine::ScriptedInput& input, const Frame& frame) {
    const engine::Vector2 edge{5, static_cast<float>(engine::Screen::Height()) - 5};
    const int start = engine::Time::FrameCount() + 1;
    // A tap takes two frames, down and up, so the starts lie two apart. The fifth goes down on the
    // ninth frame from now and up on the tenth; running 14 leaves four for the effect.
    for (int i = 0; i < 5; ++i) input.Tap(start + 2 * i, edge);
    for (int i = 0; i < 14; ++i) frame();
}

} // namespace Arena
