#pragma once

#include "sdk/report/NewReportEvent.h"

#include <optional>
#include <string>
#include <string_view>

namespace Sdk {

class resume_success : public NewReportEvent<resume_success> {
public:
    static constexpr std::string_view EventKey = "resume_success";
    std::string sku;
    std::optional<int> _duration;

    template <class V>
    void VisitProperties(V& v) const {
        v("sku", sku);
        v("_duration", _duration);
    }
};

} // namespace Sdk
