// Compiled alone by the tests (syntax only): with GF_CASE 0 the event list as it is; 1 lists an
// integer key in the text table as well; 2 declares an event with a key outside the tables.
#include "sdk/report/events/ReportEventList.h"

#if GF_CASE == 1
#undef GF_REPORT_TEXT_KEYS
#define GF_REPORT_TEXT_KEYS(K) K(mode_level)
#undef GF_REPORT_EVENTS
#define GF_REPORT_EVENTS(E) E(check_event, AsGiven, mode_level)
#elif GF_CASE == 2
#undef GF_REPORT_EVENTS
#define GF_REPORT_EVENTS(E) E(check_event, AsGiven, mode_level, bogus_key)
#endif

#include "sdk/report/events/ReportEvents.h"

#if GF_CASE == 0
inline std::string CheckJson() {
    Sdk::game_start event;
    event.mode_level = 3;
    event.mode_name = "m";
    return event.ToJson();
}
#endif
