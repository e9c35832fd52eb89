#pragma once

#include "sdk/report/NewReportEvent.h"

#include <string>
#include <string_view>

namespace Sdk {

class login_synData_needUpdateData : public NewReportEvent<login_synData_needUpdateData> {
public:
    static constexpr std::string_view EventKey = "login_synData_needUpdateData";
    std::string login_uid;
    std::string login_keys;

    template <class V>
    void VisitProperties(V& v) const {
        v("login_uid", login_uid);
        v("login_keys", login_keys);
    }
};

} // namespace Sdk
