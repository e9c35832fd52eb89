#pragma once

#include "sdk/report/NewReportEvent.h"

#include <string>
#include <string_view>

namespace Sdk {

class login_upload_fail : public NewReportEvent<login_upload_fail> {
public:
    static constexpr std::string_view EventKey = "login_upload_fail";
    std::string login_uid;

    template <class V>
    void VisitProperties(V& v) const {
        v("login_uid", login_uid);
    }
};

} // namespace Sdk
