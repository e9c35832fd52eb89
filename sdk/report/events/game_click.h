#pragma once

#include "sdk/report/NewReportEvent.h"

#include <optional>
#include <string>
#include <string_view>

namespace Sdk {

class game_click : public NewReportEvent<game_click> {
public:
    static constexpr std::string_view EventKey = "game_click";
    std::optional<int> mode_level;
    std::string mode_name;
    std::optional<int> mode_difficulty;

    template <class V>
    void VisitProperties(V& v) const {
        v("mode_level", mode_level);
        v("mode_name", mode_name);
        v("mode_difficulty", mode_difficulty);
    }
};

} // namespace Sdk
