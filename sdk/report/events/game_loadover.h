#pragma once

#include "sdk/report/NewReportEvent.h"
#include "sdk/report/events/GameModeProperties.h"

#include <optional>
#include <string>
#include <string_view>

namespace Sdk {

class game_loadover : public NewReportEvent<game_loadover>, public GameModeProperties {
public:
    static constexpr std::string_view EventKey = "game_loadover";

    template <class V>
    void VisitProperties(V& v) const {
        VisitModeProperties(v);
    }
};

} // namespace Sdk
