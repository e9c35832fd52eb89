#pragma once

#include "sdk/report/NewReportEvent.h"

#include <string>
#include <string_view>

namespace Sdk {

class login_focusupdate : public NewReportEvent<login_focusupdate> {
public:
    static constexpr std::string_view EventKey = "login_focusupdate";
    std::string login_uid;

    template <class V>
    void VisitProperties(V& v) const {
        v("login_uid", login_uid);
    }
};

} // namespace Sdk
