// The app's analytics methods: each event is recorded as it arrives (the call record keeps the
// call too).
#include "platform/android/AndroidApp.h"

#include "engine/time/Time.h"

namespace platform::android {

void AndroidApp::DefineReportMethods() {
    // Arguments: the event id, then a label or JSON text and a count or duration, as the
    // signature has them.
    auto record = [this](const char* method) {
        return [this, method](const std::vector<JavaValue>& args) -> JavaValue {
            ReceivedEvent event{method, {}, {}, std::nullopt, engine::Time::FrameCount()};
            for (std::size_t i = 0; i < args.size(); ++i) {
                if (const auto* text = std::get_if<std::string>(&args[i])) (i == 0 ? event.id : event.text) = *text;
                else if (const auto* number = std::get_if<std::int32_t>(&args[i])) event.number = *number;
            }
            Keep(m_events, std::move(event));
            return {};
        };
    };
    for (const char* method : {"onEvent", "onEventOnlyOnce"}) {
        Define(BaseActivityHelper, method, "SS", record(method));
        Define(BaseActivityHelper, method, "SSI", record(method));
    }
    Define(BaseActivityHelper, "onEventDuration", "SI", record("onEventDuration"));
    Define(BaseActivityHelper, "onEventDuration", "SSI", record("onEventDuration"));
    for (const char* method : {"onNewEvent", "onNewEventOnlyOnce"}) {
        Define(BaseActivityHelper, method, "S", record(method));
        Define(BaseActivityHelper, method, "SS", record(method));
    }
    DefineAction(AdsManagerTemplate, "trackVideoStatic", "I");
    DefineAction(GameActHelper, "onEventHomeApp", "");
}

} // namespace platform::android
