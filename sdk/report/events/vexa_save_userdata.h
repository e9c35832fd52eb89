#pragma once

#include "sdk/report/NewReportEvent.h"

#include <string>
#include <string_view>

namespace Sdk {

class vexa_save_userdata : public NewReportEvent<vexa_save_userdata> {
public:
    static constexpr std::string_view EventKey = "vexa_save_userdata";
    std::string vexa_data_info;

    template <class V>
    void VisitProperties(V& v) const {
        v("vexa_data_info", vexa_data_info);
    }
};

} // namespace Sdk
