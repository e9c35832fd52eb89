#pragma once

#include "sdk/report/NewReportEvent.h"

#include <optional>
#include <string>
#include <string_view>

namespace Sdk {

class tcp_delay : public NewReportEvent<tcp_delay> {
public:
    static constexpr std::string_view EventKey = "tcp_delay";
    std::string login_uid;
    std::optional<int> login_delaytime;
    std::string login_ip;

    template <class V>
    void VisitProperties(V& v) const {
        v("login_uid", login_uid);
        v("login_delaytime", login_delaytime);
        v("login_ip", login_ip);
    }
};

} // namespace Sdk
