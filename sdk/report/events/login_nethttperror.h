#pragma once

#include "sdk/report/NewReportEvent.h"

#include <optional>
#include <string>
#include <string_view>

namespace Sdk {

class login_nethttperror : public NewReportEvent<login_nethttperror> {
public:
    static constexpr std::string_view EventKey = "login_nethttperror";
    std::string login_uid;
    std::optional<int> login_errorcode;

    template <class V>
    void VisitProperties(V& v) const {
        v("login_uid", login_uid);
        v("login_errorcode", login_errorcode);
    }
};

} // namespace Sdk
