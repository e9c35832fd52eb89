#pragma once

#include "sdk/report/NewReportEvent.h"

#include <optional>
#include <string>
#include <string_view>

namespace Sdk {

class login_ReportGameNetInfo : public NewReportEvent<login_ReportGameNetInfo> {
public:
    static constexpr std::string_view EventKey = "login_ReportGameNetInfo";
    std::string result;
    std::string login_errormsg;
    std::optional<int> login_errorcode;
    std::optional<int> login_time;
    std::optional<int> login_nettype;
    std::string login_url;

    template <class V>
    void VisitProperties(V& v) const {
        v("result", result);
        v("login_errormsg", login_errormsg);
        v("login_errorcode", login_errorcode);
        v("login_time", login_time);
        v("login_nettype", login_nettype);
        v("login_url", login_url);
    }
};

} // namespace Sdk
