#pragma once

#include "sdk/report/NewReportEvent.h"

#include <string>
#include <string_view>

namespace Sdk {

class login_SynDatachangeuser : public NewReportEvent<login_SynDatachangeuser> {
public:
    static constexpr std::string_view EventKey = "login_SynDatachangeuser";
    std::string login_uid;
    std::string login_lastuid;

    template <class V>
    void VisitProperties(V& v) const {
        v("login_uid", login_uid);
        v("login_lastuid", login_lastuid);
    }
};

} // namespace Sdk
