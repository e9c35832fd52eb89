#pragma once

#include "sdk/report/NewReportEvent.h"

#include <optional>
#include <string>
#include <string_view>

namespace Sdk {

class mode_gaming : public NewReportEvent<mode_gaming> {
public:
    static constexpr std::string_view EventKey = "mode_gaming";
    std::string mode_name;
    std::optional<int> mode_maxscore;
    std::optional<int> mode_difficulty;
    std::optional<int> mode_startnum;
    std::optional<int> mode_currentnum;
    std::optional<int> mode_maxnum;
    std::optional<int> _duration;
    std::optional<int> comat_effectiveness;
    std::string combat_attribute;

    template <class V>
    void VisitProperties(V& v) const {
        v("mode_name", mode_name);
        v("mode_maxscore", mode_maxscore);
        v("mode_difficulty", mode_difficulty);
        v("mode_startnum", mode_startnum);
        v("mode_currentnum", mode_currentnum);
        v("mode_maxnum", mode_maxnum);
        v("_duration", _duration);
        v("comat_effectiveness", comat_effectiveness);
        v("combat_attribute", combat_attribute);
    }
};

} // namespace Sdk
