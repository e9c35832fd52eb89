#pragma once

#include "sdk/report/NewReportEvent.h"

#include <optional>
#include <string>
#include <string_view>

namespace Sdk {

class vexa_error : public NewReportEvent<vexa_error> {
public:
    static constexpr std::string_view EventKey = "vexa_error";
    std::optional<int> vexa_errorid;
    std::string vexa_errormsg;

    template <class V>
    void VisitProperties(V& v) const {
        v("vexa_errorid", vexa_errorid);
        v("vexa_errormsg", vexa_errormsg);
    }
};

} // namespace Sdk
