#pragma once

#include <optional>
#include <string>

namespace Sdk {

/// The game-mode properties that open the mode events (background, foreground, draw, foul, load,
/// revive, unlock), in their declared order; each event lists its own properties after them.
struct GameModeProperties {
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
    std::optional<int> mode_startnum;
    std::optional<int> mode_currentnum;
    std::optional<int> mode_maxnum;
    std::optional<int> _duration;
    std::string mode_level_answer;
    std::string mode_level_name;
    std::optional<int> comat_effectiveness;
    std::string combat_attribute;
    std::optional<int> _current_diamond;
    std::optional<int> _current_gold;
    std::optional<int> model_level_param1;
    std::optional<int> model_level_param2;
    std::optional<int> model_level_param3;
    std::optional<int> model_level_param4;
    std::optional<int> model_level_param5;
    std::optional<int> model_level_param6;

    template <class V>
    void VisitModeProperties(V& v) const {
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
        v("mode_startnum", mode_startnum);
        v("mode_currentnum", mode_currentnum);
        v("mode_maxnum", mode_maxnum);
        v("_duration", _duration);
        v("mode_level_answer", mode_level_answer);
        v("mode_level_name", mode_level_name);
        v("comat_effectiveness", comat_effectiveness);
        v("combat_attribute", combat_attribute);
        v("_current_diamond", _current_diamond);
        v("_current_gold", _current_gold);
        v("model_level_param1", model_level_param1);
        v("model_level_param2", model_level_param2);
        v("model_level_param3", model_level_param3);
        v("model_level_param4", model_level_param4);
        v("model_level_param5", model_level_param5);
        v("model_level_param6", model_level_param6);
    }
};

} // namespace Sdk
