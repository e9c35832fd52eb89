#pragma once

#include "sdk/report/NewReportEvent.h"

#include <optional>
#include <string>
#include <string_view>

namespace Sdk {

class develop_trail : public NewReportEvent<develop_trail> {
public:
    static constexpr std::string_view EventKey = "develop_trail";
    std::optional<int> mode_level;
    std::string economy_type;
    std::optional<int> mode_level_progress;
    std::string develop_type;
    std::optional<int> develop_lv;
    std::string develop_type2;
    std::string develop_type3;
    std::string develop_name;
    std::optional<int> _duration;
    std::optional<int> comat_effectiveness;
    std::string combat_attribute;
    std::optional<int> model_level_param1;
    std::optional<int> model_level_param2;
    std::optional<int> model_level_param3;

    template <class V>
    void VisitProperties(V& v) const {
        v("mode_level", mode_level);
        v("economy_type", economy_type);
        v("mode_level_progress", mode_level_progress);
        v("develop_type", develop_type);
        v("develop_lv", develop_lv);
        v("develop_type2", develop_type2);
        v("develop_type3", develop_type3);
        v("develop_name", develop_name);
        v("_duration", _duration);
        v("comat_effectiveness", comat_effectiveness);
        v("combat_attribute", combat_attribute);
        v("model_level_param1", model_level_param1);
        v("model_level_param2", model_level_param2);
        v("model_level_param3", model_level_param3);
    }
};

} // namespace Sdk
