#pragma once

#include "sdk/report/NewReportEvent.h"
#include "sdk/report/events/GameModeProperties.h"

#include <optional>
#include <string>
#include <string_view>

namespace Sdk {

class game_draw : public NewReportEvent<game_draw>, public GameModeProperties {
public:
    static constexpr std::string_view EventKey = "game_draw";
    std::optional<int> mode_level_maxscore;
    std::optional<int> mode_level_maxstar;
    std::optional<int> mode_level_star;

    template <class V>
    void VisitProperties(V& v) const {
        VisitModeProperties(v);
        v("mode_level_maxscore", mode_level_maxscore);
        v("mode_level_maxstar", mode_level_maxstar);
        v("mode_level_star", mode_level_star);
    }
};

} // namespace Sdk
