#pragma once

#include "sdk/report/NewReportEvent.h"

#include <string>
#include <string_view>

namespace Sdk {

class live_activity_click : public NewReportEvent<live_activity_click> {
public:
    static constexpr std::string_view EventKey = "live_activity_click";
    std::string activity_name;
    std::string activity_mode1;
    std::string activity_mode2;
    std::string game_id;

    template <class V>
    void VisitProperties(V& v) const {
        v("activity_name", activity_name);
        v("activity_mode1", activity_mode1);
        v("activity_mode2", activity_mode2);
        v("game_id", game_id);
    }
};

} // namespace Sdk
