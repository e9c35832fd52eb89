#pragma once

#include "sdk/report/NewReportEvent.h"

#include <optional>
#include <string>
#include <string_view>

namespace Sdk {

class mode_start : public NewReportEvent<mode_start> {
public:
    static constexpr std::string_view EventKey = "mode_start";
    std::optional<int> mode_level;
    std::string mode_name;
    std::string activity_name;
    std::string activity_mode;
    std::optional<int> mode_maxscore;
    std::optional<int> mode_difficulty;
    std::string game_name_last;
    std::optional<int> activity_step_old2;
    std::optional<int> activity_step_old3;
    std::optional<int> mode_level_score;
    std::optional<int> mode_startnum;
    std::optional<int> mode_currentnum;
    std::optional<int> mode_maxnum;
    std::optional<int> _duration;
    std::optional<int> comat_effectiveness;
    std::string combat_attribute;

    template <class V>
    void VisitProperties(V& v) const {
        v("mode_level", mode_level);
        v("mode_name", mode_name);
        v("activity_name", activity_name);
        v("activity_mode", activity_mode);
        v("mode_maxscore", mode_maxscore);
        v("mode_difficulty", mode_difficulty);
        v("game_name_last", game_name_last);
        v("activity_step_old2", activity_step_old2);
        v("activity_step_old3", activity_step_old3);
        v("mode_level_score", mode_level_score);
        v("mode_startnum", mode_startnum);
        v("mode_currentnum", mode_currentnum);
        v("mode_maxnum", mode_maxnum);
        v("_duration", _duration);
        v("comat_effectiveness", comat_effectiveness);
        v("combat_attribute", combat_attribute);
    }
};

} // namespace Sdk
