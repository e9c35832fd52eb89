#pragma once

#include "sdk/report/NewReportEvent.h"

#include <optional>
#include <string>
#include <string_view>

namespace Sdk {

class login_server : public NewReportEvent<login_server> {
public:
    static constexpr std::string_view EventKey = "login_server";
    std::string login_uid;
    std::string login_errormsg;
    std::optional<int> login_result;
    std::optional<int> login_isnewplayer;
    std::optional<int> login_isnewdevice;

    template <class V>
    void VisitProperties(V& v) const {
        v("login_uid", login_uid);
        v("login_errormsg", login_errormsg);
        v("login_result", login_result);
        v("login_isnewplayer", login_isnewplayer);
        v("login_isnewdevice", login_isnewdevice);
    }
};

} // namespace Sdk
