#pragma once

#include "sdk/report/NewReportEvent.h"

#include <string>
#include <string_view>

namespace Sdk {

class login_leavefsm : public NewReportEvent<login_leavefsm> {
public:
    static constexpr std::string_view EventKey = "login_leavefsm";
    std::string login_fsmname;
    std::string login_uid;

    template <class V>
    void VisitProperties(V& v) const {
        v("login_fsmname", login_fsmname);
        v("login_uid", login_uid);
    }
};

} // namespace Sdk
