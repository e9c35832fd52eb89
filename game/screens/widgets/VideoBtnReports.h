#pragma once

#include "framework/net/shared/VideoBtnData.h"

#include <string>

namespace Proj_ylm {

/// The analytics of the video funnel that every rewarded-video button sends, with the video
/// name and its two parameters.
class VideoBtnReports {
public:
    /// Shown: not usable -> `video_unable`; usable with a video ready -> `video_show`; else `video_noAds`.
    static void Show(bool usable, const std::string& label, const std::string& param1, const std::string& param2);
    /// Clicked: platform tracking 3 and `video_click`.
    static void Click(const std::string& label, const std::string& param1, const std::string& param2);
    /// `video_success`, the counting event of the row's video kind and, for a labelled row, the
    /// labelled counting event; answers false when the row has no label.
    static bool Success(const GameFramework::VideoBtnData& row, const std::string& label, const std::string& param1,
                        const std::string& param2);
    /// Formats seconds left of a cool-down for its log line.
    static std::string Seconds(double value);
};

} // namespace Proj_ylm
