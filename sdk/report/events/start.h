#pragma once

#include "sdk/report/NewReportEvent.h"

#include <optional>
#include <string>
#include <string_view>

namespace Sdk {

class start : public NewReportEvent<start> {
public:
    static constexpr std::string_view EventKey = "start";
    std::string mode_name;
    std::string activity_name;
    std::string activity_mode;
    std::string mode_level_skin;
    std::optional<int> mode_level_error;
    std::optional<int> mode_maxscore;
    std::optional<int> mode_difficulty;
    std::optional<int> game_total;
    std::string game_name_last;
    std::optional<int> _duration;
    std::optional<int> comat_effectiveness;
    std::string combat_attribute;
    std::string game_lang;

    template <class V>
    void VisitProperties(V& v) const {
        v("mode_name", mode_name);
        v("activity_name", activity_name);
        v("activity_mode", activity_mode);
        v("mode_level_skin", mode_level_skin);
        v("mode_level_error", mode_level_error);
        v("mode_maxscore", mode_maxscore);
        v("mode_difficulty", mode_difficulty);
        v("game_total", game_total);
        v("game_name_last", game_name_last);
        v("_duration", _duration);
        v("comat_effectiveness", comat_effectiveness);
        v("combat_attribute", combat_attribute);
        v("game_lang", game_lang);
    }
};

} // namespace Sdk
