#pragma once

#include "sdk/report/NewReportEvent.h"

#include <optional>
#include <string>
#include <string_view>

namespace Sdk {

class tools_unlock : public NewReportEvent<tools_unlock> {
public:
    static constexpr std::string_view EventKey = "tools_unlock";
    std::optional<int> _duration;
    std::optional<int> comat_effectiveness;
    std::string combat_attribute;

    template <class V>
    void VisitProperties(V& v) const {
        v("_duration", _duration);
        v("comat_effectiveness", comat_effectiveness);
        v("combat_attribute", combat_attribute);
    }
};

} // namespace Sdk
