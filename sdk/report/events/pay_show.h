#pragma once

#include "sdk/report/NewReportEvent.h"

#include <string>
#include <string_view>

namespace Sdk {

class pay_show : public NewReportEvent<pay_show> {
public:
    static constexpr std::string_view EventKey = "pay_show";
    std::string sku;

    template <class V>
    void VisitProperties(V& v) const {
        v("sku", sku);
    }
};

} // namespace Sdk
