// The app's analytics methods: each event is only recorded (the call record keeps it).
#include "platform/android/AndroidApp.h"

namespace platform::android {

void AndroidApp::DefineReportMethods() {
    for (const char* method : {"onEvent", "onEventOnlyOnce"}) {
        DefineAction(BaseActivityHelper, method, "SS");
        DefineAction(BaseActivityHelper, method, "SSI");
    }
    DefineAction(BaseActivityHelper, "onEventDuration", "SI");
    DefineAction(BaseActivityHelper, "onEventDuration", "SSI");
    for (const char* method : {"onNewEvent", "onNewEventOnlyOnce"}) {
        DefineAction(BaseActivityHelper, method, "S");
        DefineAction(BaseActivityHelper, method, "SS");
    }
    DefineAction(AdsManagerTemplate, "trackVideoStatic", "I");
    DefineAction(GameActHelper, "onEventHomeApp", "");
}

} // namespace platform::android
