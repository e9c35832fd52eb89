#pragma once

#include "sdk/report/NewReportEvent.h"

#include <optional>
#include <string>
#include <string_view>

namespace Sdk {

class game_round_start : public NewReportEvent<game_round_start> {
public:
    static constexpr std::string_view EventKey = "game_round_start";
    std::optional<int> _vr_mode_level;
    std::optional<int> mode_level;
    std::string mode_name;
    std::optional<int> mode_level_error;
    std::optional<int> mode_difficulty;
    std::optional<int> mode_level_progress;
    std::optional<int> mode_level_score;
    std::string mode_level_answer;
    std::string mode_level_name;
    std::optional<int> model_level_param1;
    std::optional<int> model_level_param2;
    std::optional<int> model_level_param3;
    std::optional<int> model_level_param4;
    std::optional<int> model_level_param5;
    std::optional<int> model_level_param6;
    std::optional<int> mode_level_maxscore;
    std::optional<int> mode_level_maxstar;
    std::optional<int> mode_level_star;
    std::optional<int> mode_level_difficulty;
    std::optional<int> mode_level_round;

    template <class V>
    void VisitProperties(V& v) const {
        v("_vr_mode_level", _vr_mode_level);
        v("mode_level", mode_level);
        v("mode_name", mode_name);
        v("mode_level_error", mode_level_error);
        v("mode_difficulty", mode_difficulty);
        v("mode_level_progress", mode_level_progress);
        v("mode_level_score", mode_level_score);
        v("mode_level_answer", mode_level_answer);
        v("mode_level_name", mode_level_name);
        v("model_level_param1", model_level_param1);
        v("model_level_param2", model_level_param2);
        v("model_level_param3", model_level_param3);
        v("model_level_param4", model_level_param4);
        v("model_level_param5", model_level_param5);
        v("model_level_param6", model_level_param6);
        v("mode_level_maxscore", mode_level_maxscore);
        v("mode_level_maxstar", mode_level_maxstar);
        v("mode_level_star", mode_level_star);
        v("mode_level_difficulty", mode_level_difficulty);
        v("mode_level_round", mode_level_round);
    }
};

} // namespace Sdk
