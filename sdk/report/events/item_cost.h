#pragma once

#include "sdk/report/NewReportEvent.h"

#include <optional>
#include <string>
#include <string_view>

namespace Sdk {

class item_cost : public NewReportEvent<item_cost> {
public:
    static constexpr std::string_view EventKey = "item_cost";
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
    std::optional<int> activity_step_old;
    std::string activity_param1;
    std::optional<int> mode_level_progress;
    std::optional<int> activity_step_old2;
    std::optional<int> activity_step_old3;
    std::string activity_param2;
    std::string activity_mode3;
    std::string activity_mode2;
    std::string activity_param3;
    std::optional<int> mode_level_score;
    std::string item_game;
    std::string item_system;
    std::string develop_type;
    std::optional<int> develop_lv;
    std::string develop_type2;
    std::string develop_type3;
    std::optional<int> item_type2;
    std::optional<int> mode_startnum;
    std::optional<int> mode_currentnum;
    std::optional<int> mode_maxnum;
    std::optional<int> item_type3;
    std::string develop_name;
    std::optional<int> _duration;
    std::optional<int> mode_level_index;
    std::string item_name;
    std::optional<int> item_type4;
    std::optional<int> item_type5;
    std::optional<int> comat_effectiveness;
    std::string combat_attribute;
    std::optional<int> item_uid;
    std::string word_index_list;
    std::optional<int> theme_index;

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
        v("activity_step_old", activity_step_old);
        v("activity_param1", activity_param1);
        v("mode_level_progress", mode_level_progress);
        v("activity_step_old2", activity_step_old2);
        v("activity_step_old3", activity_step_old3);
        v("activity_param2", activity_param2);
        v("activity_mode3", activity_mode3);
        v("activity_mode2", activity_mode2);
        v("activity_param3", activity_param3);
        v("mode_level_score", mode_level_score);
        v("item_game", item_game);
        v("item_system", item_system);
        v("develop_type", develop_type);
        v("develop_lv", develop_lv);
        v("develop_type2", develop_type2);
        v("develop_type3", develop_type3);
        v("item_type2", item_type2);
        v("mode_startnum", mode_startnum);
        v("mode_currentnum", mode_currentnum);
        v("mode_maxnum", mode_maxnum);
        v("item_type3", item_type3);
        v("develop_name", develop_name);
        v("_duration", _duration);
        v("mode_level_index", mode_level_index);
        v("item_name", item_name);
        v("item_type4", item_type4);
        v("item_type5", item_type5);
        v("comat_effectiveness", comat_effectiveness);
        v("combat_attribute", combat_attribute);
        v("item_uid", item_uid);
        v("word_index_list", word_index_list);
        v("theme_index", theme_index);
    }
};

} // namespace Sdk
