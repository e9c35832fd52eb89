#pragma once

#include "sdk/report/NewReportEvent.h"

#include <optional>
#include <string>
#include <string_view>

namespace Sdk {

class login_enterfsm : public NewReportEvent<login_enterfsm> {
public:
    static constexpr std::string_view EventKey = "login_enterfsm";
    std::string login_fsmname;
    std::string login_uid;
    std::optional<int> login_result;
    std::optional<int> login_delaytime;
    std::string login_verify;
    std::optional<int> login_sendtime;
    std::optional<int> login_receivetime;
    std::optional<int> login_interval1;
    std::optional<int> login_interval2;

    template <class V>
    void VisitProperties(V& v) const {
        v("login_fsmname", login_fsmname);
        v("login_uid", login_uid);
        v("login_result", login_result);
        v("login_delaytime", login_delaytime);
        v("login_verify", login_verify);
        v("login_sendtime", login_sendtime);
        v("login_receivetime", login_receivetime);
        v("login_interval1", login_interval1);
        v("login_interval2", login_interval2);
    }
};

} // namespace Sdk
