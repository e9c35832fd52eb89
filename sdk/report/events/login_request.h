#pragma once

#include "sdk/report/NewReportEvent.h"

#include <optional>
#include <string>
#include <string_view>

namespace Sdk {

class login_request : public NewReportEvent<login_request> {
public:
    static constexpr std::string_view EventKey = "login_request";
    std::string login_uid;
    std::optional<int> login_result;
    std::optional<int> login_delaytime;
    std::optional<int> login_type;

    template <class V>
    void VisitProperties(V& v) const {
        v("login_uid", login_uid);
        v("login_result", login_result);
        v("login_delaytime", login_delaytime);
        v("login_type", login_type);
    }
};

} // namespace Sdk
