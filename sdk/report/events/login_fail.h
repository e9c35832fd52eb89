#pragma once

#include "sdk/report/NewReportEvent.h"

#include <string>
#include <string_view>

namespace Sdk {

class login_fail : public NewReportEvent<login_fail> {
public:
    static constexpr std::string_view EventKey = "login_fail";
    std::string login_uid;
    std::string login_errormsg;

    template <class V>
    void VisitProperties(V& v) const {
        v("login_uid", login_uid);
        v("login_errormsg", login_errormsg);
    }
};

} // namespace Sdk
