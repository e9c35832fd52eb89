#pragma once

#include "sdk/report/NewReportEvent.h"

#include <optional>
#include <string>
#include <string_view>

namespace Sdk {

class start_first : public NewReportEvent<start_first> {
public:
    static constexpr std::string_view EventKey = "start_first";
    std::optional<int> mode_level;
    std::string activity_name;
    std::string activity_mode;
    std::optional<int> game_total;
    std::optional<int> _duration;
    std::optional<int> comat_effectiveness;
    std::string combat_attribute;

    template <class V>
    void VisitProperties(V& v) const {
        v("mode_level", mode_level);
        v("activity_name", activity_name);
        v("activity_mode", activity_mode);
        v("game_total", game_total);
        v("_duration", _duration);
        v("comat_effectiveness", comat_effectiveness);
        v("combat_attribute", combat_attribute);
    }
};

} // namespace Sdk
