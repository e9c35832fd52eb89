#pragma once

#include "sdk/report/NewReportEvent.h"

#include <optional>
#include <string>
#include <string_view>

namespace Sdk {

class element_use : public NewReportEvent<element_use> {
public:
    static constexpr std::string_view EventKey = "element_use";
    std::optional<int> mode_level;
    std::string mode_name;
    std::string activity_name;
    std::string activity_param;
    std::optional<int> mode_maxscore;
    std::string ui_name;
    std::string element_type;
    std::string element_name;
    std::optional<int> mode_level_progress;
    std::optional<int> element_usetimes;
    std::string element_event;
    std::optional<int> _duration;

    template <class V>
    void VisitProperties(V& v) const {
        v("mode_level", mode_level);
        v("mode_name", mode_name);
        v("activity_name", activity_name);
        v("activity_param", activity_param);
        v("mode_maxscore", mode_maxscore);
        v("ui_name", ui_name);
        v("element_type", element_type);
        v("element_name", element_name);
        v("mode_level_progress", mode_level_progress);
        v("element_usetimes", element_usetimes);
        v("element_event", element_event);
        v("_duration", _duration);
    }
};

} // namespace Sdk
