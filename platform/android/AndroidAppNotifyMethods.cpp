// The app's local notifications: every call is recorded, and the notifications scheduled now are
// kept by id. Clearing the empty id withdraws them all.
#include "platform/android/AndroidApp.h"

#include "engine/time/Time.h"

#include <nlohmann/json.hpp>

namespace platform::android {

void AndroidApp::DefineNotifyMethods() {
    Define(GameActHelper, "gameShowDelayNotify", "S", [this](const std::vector<JavaValue>& args) -> JavaValue {
        const std::string& text = std::get<std::string>(args[0]);
        m_notifies.push_back({"gameShowDelayNotify", text, engine::Time::FrameCount()});
        const auto json = nlohmann::json::parse(text, nullptr, false);
        std::string id;
        if (json.is_object() && json.contains("notifyId") && json["notifyId"].is_string()) id = json["notifyId"].get<std::string>();
        std::erase_if(m_scheduled, [&](const auto& entry) { return entry.first == id; });
        m_scheduled.emplace_back(id, text);
        return {};
    });
    Define(GameActHelper, "gameClearLocalNotify", "S", [this](const std::vector<JavaValue>& args) -> JavaValue {
        const std::string& id = std::get<std::string>(args[0]);
        m_notifies.push_back({"gameClearLocalNotify", id, engine::Time::FrameCount()});
        if (id.empty()) m_scheduled.clear();
        else std::erase_if(m_scheduled, [&](const auto& entry) { return entry.first == id; });
        return {};
    });
}

} // namespace platform::android
