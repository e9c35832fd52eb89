#include "sdk/report/ReportAndroid.h"

#include "framework/kernel/CLog.h"
#include "sdk/hub/AndroidClass.h"

namespace Sdk {

using GameFramework::CLog;

namespace {
std::string Arg(const char* name, const std::string& value) { return std::string(name) + "[" + value + "]"; }
std::string Arg(const char* name, int value) { return Arg(name, std::to_string(value)); }
bool Logging() { return CLog::IsTagActive(GameFramework::LogTAG::SDK); }
void Logged(const std::string& method, const std::string& args) { CLog::SDKLog("调用安卓" + method + ": " + args); }
} // namespace

void ReportAndroid::OnEvent(const std::string& event_id, const std::string& label) {
    AndroidClass::BaseActivityHelper()->Call<void>("onEvent", event_id, label);
    if (Logging()) Logged("onEvent", Arg("event_id", event_id) + Arg("label", label));
}

void ReportAndroid::OnEvent(const std::string& event_id, const std::string& label, int n) {
    AndroidClass::BaseActivityHelper()->Call<void>("onEvent", event_id, label, n);
    if (Logging()) Logged("onEvent", Arg("event_id", event_id) + Arg("label", label) + Arg("n", n));
}

void ReportAndroid::OnEventDuration(const std::string& event_id, int ms) {
    AndroidClass::BaseActivityHelper()->Call<void>("onEventDuration", event_id, ms);
    if (Logging()) Logged("onEventDuration", Arg("event_id", event_id) + Arg("ms", ms));
}

void ReportAndroid::OnEventDuration(const std::string& event_id, const std::string& label, int ms) {
    AndroidClass::BaseActivityHelper()->Call<void>("onEventDuration", event_id, label, ms);
    if (Logging()) Logged("onEventDuration", Arg("event_id", event_id) + Arg("label", label) + Arg("ms", ms));
}

void ReportAndroid::OnEventOnlyOnce(const std::string& event_id, const std::string& label) {
    AndroidClass::BaseActivityHelper()->Call<void>("onEventOnlyOnce", event_id, label);
    if (Logging()) Logged("onEventOnlyOnce", Arg("event_id", event_id) + Arg("label", label));
}

void ReportAndroid::OnEventOnlyOnce(const std::string& event_id, const std::string& label, int n) {
    AndroidClass::BaseActivityHelper()->Call<void>("onEventOnlyOnce", event_id, label, n);
    if (Logging()) Logged("onEventOnlyOnce", Arg("event_id", event_id) + Arg("label", label) + Arg("n", n));
}

void ReportAndroid::OnNewEvent(const std::string& eventId) {
    AndroidClass::BaseActivityHelper()->Call<void>("onNewEvent", eventId);
    if (Logging()) Logged("onNewEvent", Arg("eventId", eventId));
}

void ReportAndroid::OnNewEvent(const std::string& eventId, const std::string& jsonProperties) {
    AndroidClass::BaseActivityHelper()->Call<void>("onNewEvent", eventId, jsonProperties);
    if (Logging()) Logged("onNewEvent", Arg("eventId", eventId) + Arg("jsonProperties", jsonProperties));
}

void ReportAndroid::OnNewEventOnlyOnce(const std::string& eventId) {
    AndroidClass::BaseActivityHelper()->Call<void>("onNewEventOnlyOnce", eventId);
    if (Logging()) Logged("onNewEventOnlyOnce", Arg("eventId", eventId));
}

void ReportAndroid::OnNewEventOnlyOnce(const std::string& eventId, const std::string& jsonProperties) {
    AndroidClass::BaseActivityHelper()->Call<void>("onNewEventOnlyOnce", eventId, jsonProperties);
    if (Logging()) Logged("onNewEventOnlyOnce", Arg("eventId", eventId) + Arg("jsonProperties", jsonProperties));
}

void ReportAndroid::TrackVideoStatic(int type) {
    AndroidClass::AdsManagerTemplate()->Call<void>("trackVideoStatic", type);
    if (Logging()) Logged("trackVideoStatic", Arg("type", type));
}

void ReportAndroid::OnEventHomeApp() {
    AndroidClass::GameActHelper()->Call<void>("onEventHomeApp");
    CLog::ReportLog("调用安卓onEventHomeApp: ");
}

} // namespace Sdk
