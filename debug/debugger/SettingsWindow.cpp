/*
 * Restores the overlay's icon position, window rect and scale from the player preferences, lets
 * the user edit the size and scale, and saves what changes. Initialize checks the stored values,
 * applies them to the host and remembers them as last seen. The controls write only to the host;
 * OnUpdate later compares the host with the remembered values and stores the differences.
 * Initialize therefore has to run before the first update, or the comparison has no restored
 * values to start from.
 */
#include "debug/debugger/SettingsWindow.h"

#include "debug/debugger/DebuggerSystem.h"
#include "engine/app/Application.h"
#include "engine/app/PlayerPrefs.h"
#include "engine/imgui/Gui.h"
#include "engine/log/Debug.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace CommonGameModule::Debugger {

namespace {

using engine::PlayerPrefs;

std::string RectText(const engine::Rect& r) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "(x:%.2f, y:%.2f, width:%.2f, height:%.2f)", static_cast<double>(r.x), static_cast<double>(r.y),
                  static_cast<double>(r.width), static_cast<double>(r.height));
    return buf;
}

bool Finite(std::initializer_list<float> values) {
    // Needed because NaN makes every ordered comparison false, so it would slip through range
    // tests such as "below 0.5 or above 4".
    return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}

/// At least 20 units of `r` lie on a screen of `sw` x `sh` (in the scaled drawing).
bool OnScreen(const engine::Rect& r, float scale, float sw, float sh) {
    const float x0 = r.x * scale, y0 = r.y * scale, x1 = (r.x + r.width) * scale, y1 = (r.y + r.height) * scale;
    // Measures the visible overlap on each axis after scaling. An icon at x -50 and 60 wide shows
    // 10 units at scale 1 and fails; at scale 2 it spans -100 to 20, shows 20 and passes on that
    // axis.
    return std::min(x1, sw) - std::max(x0, 0.0f) >= 20 && std::min(y1, sh) - std::max(y0, 0.0f) >= 20;
}

} // namespace

void SettingsWindow::Initialize(const GameFramework::ObjectArray&) {
    DebuggerSystem* host = DebuggerSystem::I();
    if (!host) return;
    // Only the icon's position is stored; its width and height come from the default rect.
    const engine::Rect icon = DebuggerSystem::DefaultIconRect(), window = DebuggerSystem::DefaultWindowRect();
    float iconX = PlayerPrefs::GetFloat("Debugger.Icon.X", icon.x);
    float iconY = PlayerPrefs::GetFloat("Debugger.Icon.Y", icon.y);
    float x = PlayerPrefs::GetFloat("Debugger.Window.X", window.x);
    float y = PlayerPrefs::GetFloat("Debugger.Window.Y", window.y);
    float w = PlayerPrefs::GetFloat("Debugger.Window.Width", window.width);
    float h = PlayerPrefs::GetFloat("Debugger.Window.Height", window.height);
    float scale = PlayerPrefs::GetFloat("Debugger.Window.Scale", host->WindowScale());

    // Stored values that would put the overlay out of reach fall back to the defaults.
    const float sw = static_cast<float>(engine::Screen::Width()), sh = static_cast<float>(engine::Screen::Height());
    // The scale is settled first because both on-screen tests below multiply by it. The limits
    // match those of the scale slider, so a value set there is accepted at the next start.
    if (!Finite({scale}) || scale < 0.5f || scale > 4.0f) {
        engine::Debug::LogWarning("Debugger settings: the stored scale cannot be used; the default is restored");
        scale = DebuggerSystem::DefaultWindowScale;
    }
    if (!Finite({iconX, iconY}) || !OnScreen({iconX, iconY, icon.width, icon.height}, scale, sw, sh)) {
        engine::Debug::LogWarning("Debugger settings: the stored icon position is off the screen; the default is restored");
        iconX = icon.x;
        iconY = icon.y;
    }
    // The size limits compare unscaled units with the screen. The floor of 100 on the upper limit
    // keeps the smallest permitted size valid on a narrower screen. One bad value discards all
    // four, so stored and default parts are not mixed.
    if (!Finite({x, y, w, h}) || w < 100 || h < 100 || w > std::max(sw, 100.0f) || h > std::max(sh, 100.0f) ||
        !OnScreen({x, y, w, h}, scale, sw, sh)) {
        engine::Debug::LogWarning("Debugger settings: the stored window rect cannot be used; the default is restored");
        x = window.x;
        y = window.y;
        w = window.width;
        h = window.height;
    }
    host->WindowScale(scale);
    // Seeding the remembered values with what is applied keeps the first OnUpdate from storing
    // them again as changes.
    m_LastWindowScale = scale;
    m_LastIconX = iconX;
    m_LastIconY = iconY;
    m_LastWindowX = x;
    m_LastWindowY = y;
    m_LastWindowWidth = w;
    m_LastWindowHeight = h;
    host->IconRect({iconX, iconY, icon.width, icon.height});
    host->WindowRect({x, y, w, h});
    engine::Debug::Log(RectText(host->WindowRect()));
}

void SettingsWindow::OnUpdate(float, float) {
    DebuggerSystem* host = DebuggerSystem::I();
    if (!host) return;
    // Polling the host catches a change whatever made it: a drag, a slider, a preset or a layout
    // reset.
    const engine::Rect icon = host->IconRect(), window = host->WindowRect();
    const auto keep = [](float now, float& last, const char* key) {
        // Exact comparison is enough, since an untouched value is the same float as before. It
        // also keeps idle frames from writing preferences.
        if (now == last) return;
        last = now;
        PlayerPrefs::SetFloat(key, now);
    };
    keep(icon.x, m_LastIconX, "Debugger.Icon.X");
    keep(icon.y, m_LastIconY, "Debugger.Icon.Y");
    keep(window.x, m_LastWindowX, "Debugger.Window.X");
    keep(window.y, m_LastWindowY, "Debugger.Window.Y");
    keep(window.width, m_LastWindowWidth, "Debugger.Window.Width");
    keep(window.height, m_LastWindowHeight, "Debugger.Window.Height");
    keep(host->WindowScale(), m_LastWindowScale, "Debugger.Window.Scale");
}

void SettingsWindow::OnDrawScrollableWindow() {
    DebuggerSystem* host = DebuggerSystem::I();
    if (!host) return;
    auto& gui = engine::imgui::Gui::Current();
    const float sw = static_cast<float>(engine::Screen::Width()), sh = static_cast<float>(engine::Screen::Height());
    const float rowH = m_ElementHeight;
    gui.Label("<b>Window Settings</b>");
    engine::imgui::VerticalScope box(gui, &gui.Skin().box);
    {
        engine::imgui::HorizontalScope row(gui, nullptr, rowH);
        gui.Label("Position:", nullptr, 60, rowH);
        gui.Label("Drag window caption to move position.", nullptr, -1, rowH);
    }
    // One row of "-", a slider and "+" over `value`.
    const auto sliderRow = [&](const char* caption, float value, float min, float max, float step) {
        engine::imgui::HorizontalScope row(gui, nullptr, rowH);
        gui.Label(caption, nullptr, 60, rowH);
        float fed = value;
        const bool minus = gui.RepeatButton("-", nullptr, 30, rowH);
        // Minus is applied before the slider and plus after it, following the drawing order, so
        // the slider already receives the lowered value in the same pass.
        if (minus) fed = value - step;
        const engine::Rect at = gui.LastRect();
        // The slider takes what is left to the right of the minus button, holding back 60 units
        // for the 30-wide plus button and spacing. With the window 640 wide and that button ending
        // 100 from the origin, it gets 480.
        const float rest = std::max(10.0f, host->WindowRect().width - (at.XMax() - gui.Origin().x) - 60.0f);
        float result = gui.HorizontalSlider(fed, min, max, rest, rowH);
        const bool plus = gui.RepeatButton("+", nullptr, 30, rowH);
        if (plus) result += step;
        if (!std::isfinite(result)) result = value;
        // Only a touched row changes the layout: a full-screen default stays as it is.
        if (!minus && !plus && result == fed) return value;
        // Keeps a button step within the limits: plus at scale 4.0 gives 4.01, which comes back as
        // 4.0.
        return std::clamp(result, min, max);
    };
    engine::Rect window = host->WindowRect();
    // The lower bound on the maximum keeps it from falling below the minimum, which std::clamp
    // requires. A screen 110 wide would otherwise give 90 against 100.
    const float width = sliderRow("Width:", window.width, 100, std::max(100.0f, sw - 20), 1);
    if (width != window.width) host->WindowRect({window.x, window.y, width, window.height});
    // Read again so that the height change below carries the new width; the old copy would undo
    // it.
    window = host->WindowRect();
    const float height = sliderRow("Height:", window.height, 100, std::max(100.0f, sh - 20), 1);
    if (height != window.height) host->WindowRect({window.x, window.y, window.width, height});
    const float scale = sliderRow("Scale:", host->WindowScale(), 0.5f, 4.0f, 0.01f);
    if (scale != host->WindowScale()) host->WindowScale(scale);
    {
        engine::imgui::HorizontalScope row(gui, nullptr, 60);
        static constexpr std::pair<const char*, float> presets[] = {{"0.5x", 0.5f}, {"1.0x", 1.0f}, {"1.5x", 1.5f}, {"2.0x", 2.0f},
                                                                     {"2.5x", 2.5f}, {"3.0x", 3.0f}, {"3.5x", 3.5f}, {"4.0x", 4.0f}};
        // The 8 has to match the number of presets. A window 640 wide gives (640 - 40) / 8 - 2 =
        // 73 for each button.
        const float each = std::max(20.0f, (host->WindowRect().width - 40) / 8 - 2);
        for (const auto& [text, value] : presets)
            if (gui.Button(text, nullptr, each, 60)) host->WindowScale(value);
    }
    if (gui.Button("Reset Layout", nullptr, 0, 30)) host->ResetLayout();
}

} // namespace CommonGameModule::Debugger
