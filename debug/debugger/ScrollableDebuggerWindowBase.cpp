/*
 * Draws a page's content inside a scroll view, carrying the scroll position from one draw to the
 * next, and formats the rows and byte counts that pages share.
 */
#include "debug/debugger/ScrollableDebuggerWindowBase.h"

#include "engine/imgui/Gui.h"

#include <cstdio>

namespace CommonGameModule::Debugger {

void ScrollableDebuggerWindowBase::OnDraw() {
    auto& gui = engine::imgui::Gui::Current();
    m_ScrollPosition = gui.BeginScrollView(m_ScrollPosition);
    OnDrawScrollableWindow();
    gui.EndScrollView();
}

void ScrollableDebuggerWindowBase::DrawItem(const std::string& title, const std::string& content) {
    auto& gui = engine::imgui::Gui::Current();
    engine::imgui::HorizontalScope row(gui);
    gui.Label(title, nullptr, TitleWidth);
    gui.Label(content, nullptr, -1);
}

std::string ScrollableDebuggerWindowBase::GetByteLengthString(std::int64_t byteLength) {
    if (byteLength < 1024) return std::to_string(byteLength) + " Bytes";
    static constexpr const char* units[] = {"KB", "MB", "GB", "TB", "PB", "EB"};
    // Stopping at 5 keeps the shift within 64 bits. 1536 stays at unit 0 and gives "1.50 KB";
    // 1048576 moves to unit 1 and gives "1.00 MB".
    int unit = 0;
    while (unit < 5 && byteLength >= (std::int64_t{1} << (10 * (unit + 2)))) ++unit;
    const float value = static_cast<float>(byteLength) * static_cast<float>(1.0 / static_cast<double>(std::int64_t{1} << (10 * (unit + 1))));
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f %s", static_cast<double>(value), units[unit]);
    return buf;
}

} // namespace CommonGameModule::Debugger
