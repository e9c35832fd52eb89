#pragma once

#include "sdk/report/NewReportEvent.h"

#include <optional>
#include <string>
#include <string_view>

namespace Sdk {

class insert_close : public NewReportEvent<insert_close> {
public:
    static constexpr std::string_view EventKey = "insert_close";
    std::optional<int> mode_level;
    std::string mode_name;

    template <class V>
    void VisitProperties(V& v) const {
        v("mode_level", mode_level);
        v("mode_name", mode_name);
    }
};

} // namespace Sdk
