#pragma once

#include "sdk/report/NewReportEvent.h"

#include <optional>
#include <string>
#include <string_view>

namespace Sdk {

class ui_close : public NewReportEvent<ui_close> {
public:
    static constexpr std::string_view EventKey = "ui_close";
    std::optional<int> mode_level;
    std::string mode_name;
    std::string activity_name;
    std::string activity_mode;
    std::string activity_param;
    std::string ui_name;
    std::string ui_mode;
    std::optional<int> _duration;

    template <class V>
    void VisitProperties(V& v) const {
        v("mode_level", mode_level);
        v("mode_name", mode_name);
        v("activity_name", activity_name);
        v("activity_mode", activity_mode);
        v("activity_param", activity_param);
        v("ui_name", ui_name);
        v("ui_mode", ui_mode);
        v("_duration", _duration);
    }
};

} // namespace Sdk
