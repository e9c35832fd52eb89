#pragma once

#include "sdk/report/NewReportEvent.h"

#include <optional>
#include <string>
#include <string_view>

namespace Sdk {

class resume_request : public NewReportEvent<resume_request> {
public:
    static constexpr std::string_view EventKey = "resume_request";
    std::optional<int> mode_level;
    std::string mode_name;
    std::string sku;
    std::optional<int> _duration;

    template <class V>
    void VisitProperties(V& v) const {
        v("mode_level", mode_level);
        v("mode_name", mode_name);
        v("sku", sku);
        v("_duration", _duration);
    }
};

} // namespace Sdk
