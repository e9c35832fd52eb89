/*
 * Keeps a reading position in the phone's list of received events, so that successive checks walk
 * forward through it and one event does not answer two checks in turn. Expect scans from that
 * position, asks Field for each wanted property and moves the position only on a match.
 */
#include "apps/arena/JourneyEvents.h"

#include "platform/android/AndroidApp.h"

#include <nlohmann/json.hpp>

namespace Arena {

namespace {
std::size_t g_next = 0;

/// The value of `key` in the event, as text; nothing when absent.
bool Field(const platform::android::ReceivedEvent& e, const std::string& key, std::string& out) {
    if (key == "label") {
        out = e.text;
        return true;
    }
    // Parsed without exceptions: text that is no JSON object simply has no properties. A number is
    // compared in its JSON form, so 3 matches "3".
    const auto props = nlohmann::json::parse(e.text, nullptr, false);
    if (!props.is_object() || !props.contains(key)) return false;
    const auto& v = props[key];
    out = v.is_string() ? v.get<std::string>() : v.dump();
    return true;
}
} // namespace

void JourneyEvents::Reset() { g_next = 0; }

std::string JourneyEvents::Expect(const std::string& id, const std::vector<std::string>& fields) {
    const auto& events = platform::android::AndroidApp::Instance().Events();
    if (g_next > events.size()) g_next = 0;
    for (std::size_t i = g_next; i < events.size(); ++i) {
        if (events[i].id != id) continue;
        bool all = true;
        for (const std::string& f : fields) {
            const std::size_t eq = f.find('=');
            std::string value;
            if (!Field(events[i], f.substr(0, eq), value) || value != f.substr(eq + 1)) {
                all = false;
                break;
            }
        }
        if (!all) continue;
        // Events passed over on the way are skipped too; a failed look leaves the position alone.
        g_next = i + 1;
        return {};
    }
    std::string seen;
    for (std::size_t i = g_next; i < events.size(); ++i)
        if (events[i].id == id) seen += (seen.empty() ? "" : " | ") + events[i].text.substr(0, 160);
    return "no such " + id + " event since the last one found; " + (seen.empty() ? "none of that id came" : "came: " + seen);
}

} // namespace Arena
