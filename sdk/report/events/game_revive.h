#pragma once

#include "sdk/report/NewReportEvent.h"
#include "sdk/report/events/GameModeProperties.h"

#include <optional>
#include <string>
#include <string_view>

namespace Sdk {

class game_revive : public NewReportEvent<game_revive>, public GameModeProperties {
public:
    static constexpr std::string_view EventKey = "game_revive";
    std::optional<int> player_rank;
    std::optional<int> mode_level_star;
    std::optional<int> mode_level_difficulty;
    std::optional<int> mode_level_round;

    template <class V>
    void VisitProperties(V& v) const {
        VisitModeProperties(v);
        v("player_rank", player_rank);
        v("mode_level_star", mode_level_star);
        v("mode_level_difficulty", mode_level_difficulty);
        v("mode_level_round", mode_level_round);
    }
};

} // namespace Sdk
