#pragma once

#include "sdk/report/NewReportEvent.h"

#include <optional>
#include <string>
#include <string_view>

namespace Sdk {

class insert_show : public NewReportEvent<insert_show> {
public:
    static constexpr std::string_view EventKey = "insert_show";
    std::optional<int> mode_level;
    std::string mode_name;
    std::string video_name;
    std::optional<int> mode_level_progress;
    std::optional<int> _duration;
    std::string video_param1;

    template <class V>
    void VisitProperties(V& v) const {
        v("mode_level", mode_level);
        v("mode_name", mode_name);
        v("video_name", video_name);
        v("mode_level_progress", mode_level_progress);
        v("_duration", _duration);
        v("video_param1", video_param1);
    }
};

} // namespace Sdk
