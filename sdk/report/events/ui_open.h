#pragma once

#include "sdk/report/NewReportEvent.h"

#include <optional>
#include <string>
#include <string_view>

namespace Sdk {

class ui_open : public NewReportEvent<ui_open> {
public:
    static constexpr std::string_view EventKey = "ui_open";
    std::optional<int> mode_level;
    std::string mode_name;
    std::string activity_name;
    std::string activity_mode;
    std::string activity_param;
    std::string mode_level_skin;
    std::optional<int> mode_level_error;
    std::optional<int> mode_maxscore;
    std::optional<int> mode_difficulty;
    std::string ui_name;
    std::string ui_name_last;
    std::string ui_mode;
    std::string ui_mode_last;
    std::string ui_last_name;
    std::optional<int> _duration;
    std::string res_name;

    template <class V>
    void VisitProperties(V& v) const {
        v("mode_level", mode_level);
        v("mode_name", mode_name);
        v("activity_name", activity_name);
        v("activity_mode", activity_mode);
        v("activity_param", activity_param);
        v("mode_level_skin", mode_level_skin);
        v("mode_level_error", mode_level_error);
        v("mode_maxscore", mode_maxscore);
        v("mode_difficulty", mode_difficulty);
        v("ui_name", ui_name);
        v("ui_name_last", ui_name_last);
        v("ui_mode", ui_mode);
        v("ui_mode_last", ui_mode_last);
        v("ui_last_name", ui_last_name);
        v("_duration", _duration);
        v("res_name", res_name);
    }
};

} // namespace Sdk
