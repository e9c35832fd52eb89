#pragma once

#include "sdk/report/NewReportEvent.h"

#include <optional>
#include <string>
#include <string_view>

namespace Sdk {

class skin_unlock : public NewReportEvent<skin_unlock> {
public:
    static constexpr std::string_view EventKey = "skin_unlock";
    std::string mode_name;
    std::optional<int> item_number;
    std::optional<int> item_count;
    std::optional<int> item_id;
    std::string item_system;
    std::string develop_type2;
    std::optional<int> _duration;
    std::optional<int> comat_effectiveness;
    std::string combat_attribute;

    template <class V>
    void VisitProperties(V& v) const {
        v("mode_name", mode_name);
        v("item_number", item_number);
        v("item_count", item_count);
        v("item_id", item_id);
        v("item_system", item_system);
        v("develop_type2", develop_type2);
        v("_duration", _duration);
        v("comat_effectiveness", comat_effectiveness);
        v("combat_attribute", combat_attribute);
    }
};

} // namespace Sdk
