#pragma once

#include "sdk/report/NewReportEvent.h"

#include <optional>
#include <string>
#include <string_view>

namespace Sdk {

class login_sdk : public NewReportEvent<login_sdk> {
public:
    static constexpr std::string_view EventKey = "login_sdk";
    std::string login_uid;
    std::string login_errormsg;
    std::optional<int> login_result;

    template <class V>
    void VisitProperties(V& v) const {
        v("login_uid", login_uid);
        v("login_errormsg", login_errormsg);
        v("login_result", login_result);
    }
};

} // namespace Sdk
