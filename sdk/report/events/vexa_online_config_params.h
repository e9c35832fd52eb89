#pragma once

#include "sdk/report/NewReportEvent.h"

#include <string>
#include <string_view>

namespace Sdk {

class vexa_online_config_params : public NewReportEvent<vexa_online_config_params> {
public:
    static constexpr std::string_view EventKey = "vexa_online_config_params";
    std::string result;
    std::string parameter_name;
    std::string serial_num;

    template <class V>
    void VisitProperties(V& v) const {
        v("result", result);
        v("parameter_name", parameter_name);
        v("serial_num", serial_num);
    }
};

} // namespace Sdk
