#pragma once

#include "sdk/report/NewReportEvent.h"

#include <string>
#include <string_view>

namespace Sdk {

class in_app_purchase : public NewReportEvent<in_app_purchase> {
public:
    static constexpr std::string_view EventKey = "in_app_purchase";
    std::string action;
    std::string sku;

    template <class V>
    void VisitProperties(V& v) const {
        v("action", action);
        v("sku", sku);
    }
};

} // namespace Sdk
