#pragma once

#include "sdk/report/NewReportEvent.h"
#include "sdk/report/events/GameModeProperties.h"

#include <optional>
#include <string>
#include <string_view>

namespace Sdk {

class game_loadstart : public NewReportEvent<game_loadstart>, public GameModeProperties {
public:
    static constexpr std::string_view EventKey = "game_loadstart";

    template <class V>
    void VisitProperties(V& v) const {
        VisitModeProperties(v);
    }
};

} // namespace Sdk
