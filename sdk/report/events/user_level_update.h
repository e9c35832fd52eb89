#pragma once

#include "sdk/report/NewReportEvent.h"

#include <string>
#include <string_view>

namespace Sdk {

class user_level_update : public NewReportEvent<user_level_update> {
public:
    static constexpr std::string_view EventKey = "user_level_update";


    template <class V>
    void VisitProperties(V& v) const {
        (void)v;
    }
};

} // namespace Sdk
