#pragma once

#include "sdk/report/NewReportEvent.h"

#include <optional>
#include <string>
#include <string_view>

namespace Sdk {

class activity_complete : public NewReportEvent<activity_complete> {
public:
    static constexpr std::string_view EventKey = "activity_complete";
    std::optional<int> mode_level;
    std::string mode_name;
    std::string activity_name;
    std::string activity_mode;
    std::string activity_mode1;
    std::string activity_param;
    std::string mode_level_skin;
    std::optional<int> mode_level_error;
    std::optional<int> mode_maxscore;
    std::optional<int> item_number;
    std::optional<int> item_count;
    std::optional<int> item_id;
    std::optional<int> mode_difficulty;
    std::optional<int> item_type1;
    std::string economy_type;
    std::string ui_name;
    std::string video_name;
    std::optional<int> game_total;
    std::string game_name_last;
    std::string ui_name_last;
    std::optional<int> activity_step_new;
    std::optional<int> activity_step_old;
    std::string activity_param1;
    std::string element_type;
    std::string element_name;
    std::optional<int> activity_step_old2;
    std::optional<int> activity_step_old3;
    std::string activity_param2;
    std::string activity_mode3;
    std::string activity_mode2;
    std::string activity_param3;
    std::optional<int> activity_step_new2;
    std::optional<int> activity_step_new3;
    std::optional<int> _duration;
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
        v("item_number", item_number);
        v("item_count", item_count);
        v("item_id", item_id);
        v("mode_difficulty", mode_difficulty);
        v("item_type1", item_type1);
        v("economy_type", economy_type);
        v("ui_name", ui_name);
        v("video_name", video_name);
        v("game_total", game_total);
        v("game_name_last", game_name_last);
        v("ui_name_last", ui_name_last);
        v("activity_step_new", activity_step_new);
        v("activity_step_old", activity_step_old);
        v("activity_param1", activity_param1);
        v("element_type", element_type);
        v("element_name", element_name);
        v("activity_step_old2", activity_step_old2);
        v("activity_step_old3", activity_step_old3);
        v("activity_param2", activity_param2);
        v("activity_mode3", activity_mode3);
        v("activity_mode2", activity_mode2);
        v("activity_param3", activity_param3);
        v("activity_step_new2", activity_step_new2);
        v("activity_step_new3", activity_step_new3);
        v("_duration", _duration);
        v("comat_effectiveness", comat_effectiveness);
        v("combat_attribute", combat_attribute);
        v("activity_father_name", activity_father_name);
    }
};

} // namespace Sdk
