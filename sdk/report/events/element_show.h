#pragma once

#include "sdk/report/NewReportEvent.h"

#include <optional>
#include <string>
#include <string_view>

namespace Sdk {

class element_show : public NewReportEvent<element_show> {
public:
    static constexpr std::string_view EventKey = "element_show";
    std::optional<int> mode_level;
    std::string ui_name;

    template <class V>
    void VisitProperties(V& v) const {
        v("mode_level", mode_level);
        v("ui_name", ui_name);
    }
};

} // namespace Sdk
