/*
 * Forwards each analytics call to a Java method chosen by name, with its arguments given as name
 * and value pairs. Most calls go through the local Action helper to BaseActivityHelper; video
 * tracking uses AdsManagerTemplate and the home-app event GameActHelper. Nothing is returned, so
 * callers do not learn the outcome.
 */
#include "sdk/report/ReportAndroid.h"

#include "framework/kernel/CLog.h"
#include "sdk/hub/AndroidBridge.h"
#include "sdk/hub/AndroidClass.h"

namespace Sdk {

namespace {
using GameFramework::LogTAG;

// Fixes the log tag and the Java class. The argument list refers to a temporary array that ends
// with the call, so it may be passed on but not stored.
void Action(std::string_view method, std::initializer_list<JavaArg> args) {
    AndroidBridge::Action(LogTAG::SDK, AndroidClass::BaseActivityHelper(), method, args);
}
} // namespace

void ReportAndroid::OnEvent(const std::string& event_id, const std::string& label) {
    Action("onEvent", {{"event_id", event_id}, {"label", label}});
}

void ReportAndroid::OnEvent(const std::string& event_id, const std::string& label, int n) {
    // Same Java method name as the form above; the extra integer is what tells the two calls
    // apart.
    Action("onEvent", {{"event_id", event_id}, {"label", label}, {"n", n}});
}

void ReportAndroid::OnEventDuration(const std::string& event_id, int ms) {
    Action("onEventDuration", {{"event_id", event_id}, {"ms", ms}});
}

void ReportAndroid::OnEventDuration(const std::string& event_id, const std::string& label, int ms) {
    Action("onEventDuration", {{"event_id", event_id}, {"label", label}, {"ms", ms}});
}

void ReportAndroid::OnEventOnlyOnce(const std::string& event_id, const std::string& label) {
    Action("onEventOnlyOnce", {{"event_id", event_id}, {"label", label}});
}

void ReportAndroid::OnEventOnlyOnce(const std::string& event_id, const std::string& label, int n) {
    Action("onEventOnlyOnce", {{"event_id", event_id}, {"label", label}, {"n", n}});
}

// Leaves jsonProperties out altogether instead of sending an empty text.
void ReportAndroid::OnNewEvent(const std::string& eventId) { Action("onNewEvent", {{"eventId", eventId}}); }

void ReportAndroid::OnNewEvent(const std::string& eventId, const std::string& jsonProperties) {
    Action("onNewEvent", {{"eventId", eventId}, {"jsonProperties", jsonProperties}});
}

void ReportAndroid::OnNewEventOnlyOnce(const std::string& eventId) { Action("onNewEventOnlyOnce", {{"eventId", eventId}}); }

void ReportAndroid::OnNewEventOnlyOnce(const std::string& eventId, const std::string& jsonProperties) {
    Action("onNewEventOnlyOnce", {{"eventId", eventId}, {"jsonProperties", jsonProperties}});
}

void ReportAndroid::TrackVideoStatic(int type) {
    AndroidBridge::Action(LogTAG::SDK, AndroidClass::AdsManagerTemplate(), "trackVideoStatic", {{"type", type}});
}

void ReportAndroid::OnEventHomeApp() {
    // Goes to the Java class directly rather than through AndroidBridge::Action, so the log line
    // is written here, after the call has returned.
    AndroidClass::GameActHelper()->Call<void>("onEventHomeApp");
    GameFramework::CLog::ReportLog("调用安卓onEventHomeApp: ");
}

} // namespace Sdk
