#pragma once

#include "sdk/report/NewReportEvent.h"
#include "sdk/report/events/VideoEventProperties.h"

#include <string_view>

namespace Sdk {

class video_show : public NewReportEvent<video_show>, public VideoEventProperties {
public:
    static constexpr std::string_view EventKey = "video_show";

    template <class V>
    void VisitProperties(V& v) const {
        VisitVideoProperties(v);
    }
};

} // namespace Sdk
