#pragma once

#include "sdk/report/NewReportEvent.h"

#include <string>
#include <string_view>

namespace Sdk {

class mail_check : public NewReportEvent<mail_check> {
public:
    static constexpr std::string_view EventKey = "mail_check";
    std::string mail_id;

    template <class V>
    void VisitProperties(V& v) const {
        v("mail_id", mail_id);
    }
};

} // namespace Sdk
