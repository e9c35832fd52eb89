#pragma once

#include "sdk/report/NewReportEvent.h"

#include <string>
#include <string_view>

namespace Sdk {

class login_startserver : public NewReportEvent<login_startserver> {
public:
    static constexpr std::string_view EventKey = "login_startserver";
    std::string login_uid;
    std::string login_usreid;

    template <class V>
    void VisitProperties(V& v) const {
        v("login_uid", login_uid);
        v("login_usreid", login_usreid);
    }
};

} // namespace Sdk
