#pragma once

#include "sdk/report/NewReportEvent.h"

#include <optional>
#include <string>
#include <string_view>

namespace Sdk {

class activity_start : public NewReportEvent<activity_start> {
public:
    static constexpr std::string_view EventKey = "activity_start";
    std::optional<int> mode_level;
    std::string mode_name;
    std::string activity_name;
    std::string activity_mode;
    std::string activity_mode1;
    std::string activity_param;
    std::string mode_level_skin;
    std::optional<int> mode_level_error;
    std::optional<int> mode_maxscore;
    std::optional<int> mode_difficulty;
    std::optional<int> activity_step_new;
    std::optional<int> activity_step_old;
    std::string activity_param1;
    std::optional<int> activity_step_old2;
    std::optional<int> activity_step_old3;
    std::string activity_param2;
    std::string activity_mode3;
    std::string activity_mode2;
    std::string activity_param3;
    std::optional<int> _duration;
    std::string mode_level_name;
    std::optional<int> comat_effectiveness;
    std::string combat_attribute;
    std::string activity_father_name;

    template <class V>
    void VisitProperties(V& v) const {
        v("mode_level", mode_level);
        v("mode_name", mode_name);
        v("activity_name", activity_name);
        v("activity_mode", activity_mode);
        v("activity_mode1", activity_mode1);
        v("activity_param", activity_param);
        v("mode_level_skin", mode_level_skin);
        v("mode_level_error", mode_level_error);
        v("mode_maxscore", mode_maxscore);
        v("mode_difficulty", mode_difficulty);
        v("activity_step_new", activity_step_new);
        v("activity_step_old", activity_step_old);
        v("activity_param1", activity_param1);
        v("activity_step_old2", activity_step_old2);
        v("activity_step_old3", activity_step_old3);
        v("activity_param2", activity_param2);
        v("activity_mode3", activity_mode3);
        v("activity_mode2", activity_mode2);
        v("activity_param3", activity_param3);
        v("_duration", _duration);
        v("mode_level_name", mode_level_name);
        v("comat_effectiveness", comat_effectiveness);
        v("combat_attribute", combat_attribute);
        v("activity_father_name", activity_father_name);
    }
};

} // namespace Sdk
