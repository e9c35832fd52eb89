#pragma once

#include "sdk/report/NewReportEvent.h"

#include <optional>
#include <string>
#include <string_view>

namespace Sdk {

class skin_use : public NewReportEvent<skin_use> {
public:
    static constexpr std::string_view EventKey = "skin_use";
    std::string mode_name;
    std::optional<int> _duration;
    std::optional<int> comat_effectiveness;
    std::string combat_attribute;

    template <class V>
    void VisitProperties(V& v) const {
        v("mode_name", mode_name);
        v("_duration", _duration);
        v("comat_effectiveness", comat_effectiveness);
        v("combat_attribute", combat_attribute);
    }
};

} // namespace Sdk
