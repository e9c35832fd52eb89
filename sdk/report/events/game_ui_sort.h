#pragma once

#include "sdk/report/NewReportEvent.h"

#include <string>
#include <string_view>

namespace Sdk {

class game_ui_sort : public NewReportEvent<game_ui_sort> {
public:
    static constexpr std::string_view EventKey = "game_ui_sort";
    std::string game_sort;

    template <class V>
    void VisitProperties(V& v) const {
        v("game_sort", game_sort);
    }
};

} // namespace Sdk
