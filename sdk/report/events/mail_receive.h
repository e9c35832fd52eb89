#pragma once

#include "sdk/report/NewReportEvent.h"

#include <string>
#include <string_view>

namespace Sdk {

class mail_receive : public NewReportEvent<mail_receive> {
public:
    static constexpr std::string_view EventKey = "mail_receive";
    std::string mail_id;

    template <class V>
    void VisitProperties(V& v) const {
        v("mail_id", mail_id);
    }
};

} // namespace Sdk
