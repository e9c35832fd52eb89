#pragma once

#include "sdk/report/NewReportEvent.h"
#include "sdk/report/events/GameModeProperties.h"

#include <optional>
#include <string>
#include <string_view>

namespace Sdk {

class game_foul : public NewReportEvent<game_foul>, public GameModeProperties {
public:
    static constexpr std::string_view EventKey = "game_foul";
    std::optional<int> mode_level_star;
    std::optional<int> mode_level_round;
    std::optional<int> user_group_level;
    std::string tip_word;
    std::optional<int> solution_num;

    template <class V>
    void VisitProperties(V& v) const {
        VisitModeProperties(v);
        v("mode_level_star", mode_level_star);
        v("mode_level_round", mode_level_round);
        v("user_group_level", user_group_level);
        v("tip_word", tip_word);
        v("solution_num", solution_num);
    }
};

} // namespace Sdk
