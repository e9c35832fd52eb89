#pragma once

#include "sdk/report/NewReportEvent.h"

#include <optional>
#include <string>
#include <string_view>

namespace Sdk {

class res_downloadfail : public NewReportEvent<res_downloadfail> {
public:
    static constexpr std::string_view EventKey = "res_downloadfail";
    std::string _case;
    std::string gameres_name;
    std::optional<int> _duration;
    std::string res_name;

    template <class V>
    void VisitProperties(V& v) const {
        v("_case", _case);
        v("gameres_name", gameres_name);
        v("_duration", _duration);
        v("res_name", res_name);
    }
};

} // namespace Sdk
