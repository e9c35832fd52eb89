#pragma once

#include "sdk/report/NewReportEvent.h"
#include "sdk/report/events/GameModeProperties.h"

#include <optional>
#include <string>
#include <string_view>

namespace Sdk {

class game_foreground : public NewReportEvent<game_foreground>, public GameModeProperties {
public:
    static constexpr std::string_view EventKey = "game_foreground";
    std::optional<int> mode_level_round;

    template <class V>
    void VisitProperties(V& v) const {
        VisitModeProperties(v);
        v("mode_level_round", mode_level_round);
    }
};

} // namespace Sdk
