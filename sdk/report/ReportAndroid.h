/*
 * Offers the Java analytics operations as static functions that hold no state, with overloads that
 * differ in whether a label, a number or JSON properties go along.
 */
#pragma once

#include <string>

namespace Sdk {

/// Calls of the analytics operations on the app's Java side; each call is logged.
class ReportAndroid {
public:
    static void OnEvent(const std::string& event_id, const std::string& label);
    static void OnEvent(const std::string& event_id, const std::string& label, int n);
    static void OnEventDuration(const std::string& event_id, int ms);
    static void OnEventDuration(const std::string& event_id, const std::string& label, int ms);
    static void OnEventOnlyOnce(const std::string& event_id, const std::string& label);
    static void OnEventOnlyOnce(const std::string& event_id, const std::string& label, int n);
    static void OnNewEvent(const std::string& eventId);
    // The properties are passed on unaltered, so the caller builds the JSON text beforehand.
    static void OnNewEvent(const std::string& eventId, const std::string& jsonProperties);
    // No record of sent events is kept here; this merely calls a different Java method from
    // OnNewEvent.
    static void OnNewEventOnlyOnce(const std::string& eventId);
    static void OnNewEventOnlyOnce(const std::string& eventId, const std::string& jsonProperties);
    static void TrackVideoStatic(int type);
    static void OnEventHomeApp();
};

} // namespace Sdk
