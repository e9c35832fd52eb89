#pragma once

#include "sdk/report/NewReportEvent.h"

#include <optional>
#include <string>
#include <string_view>

namespace Sdk {

class login_startsyndata : public NewReportEvent<login_startsyndata> {
public:
    static constexpr std::string_view EventKey = "login_startsyndata";
    std::string login_uid;
    std::optional<int> login_isnewplayer;
    std::optional<int> login_isfocusupdate;
    std::optional<int> login_delaytime;
    std::string login_verify;

    template <class V>
    void VisitProperties(V& v) const {
        v("login_uid", login_uid);
        v("login_isnewplayer", login_isnewplayer);
        v("login_isfocusupdate", login_isfocusupdate);
        v("login_delaytime", login_delaytime);
        v("login_verify", login_verify);
    }
};

} // namespace Sdk
