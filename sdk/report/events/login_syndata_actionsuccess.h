#pragma once

#include "sdk/report/NewReportEvent.h"

#include <string>
#include <string_view>

namespace Sdk {

class login_syndata_actionsuccess : public NewReportEvent<login_syndata_actionsuccess> {
public:
    static constexpr std::string_view EventKey = "login_syndata_actionsuccess";
    std::string login_uid;

    template <class V>
    void VisitProperties(V& v) const {
        v("login_uid", login_uid);
    }
};

} // namespace Sdk
