#pragma once

#include "sdk/report/NewReportEvent.h"

#include <optional>
#include <string>
#include <string_view>

namespace Sdk {

class login_register : public NewReportEvent<login_register> {
public:
    static constexpr std::string_view EventKey = "login_register";
    std::string login_uid;
    std::optional<int> login_result;

    template <class V>
    void VisitProperties(V& v) const {
        v("login_uid", login_uid);
        v("login_result", login_result);
    }
};

} // namespace Sdk
