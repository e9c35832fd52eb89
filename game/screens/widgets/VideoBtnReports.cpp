/*
 * Turns the stages of the video funnel into report calls. It keeps no state: the caller passes the
 * texts, and Success also reads the row to pick its counting events.
 */
#include "game/screens/widgets/VideoBtnReports.h"

#include "framework/data/AppSetting.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/report/ReportManager.h"

#include <cstdio>

namespace Proj_ylm {

void VideoBtnReports::Show(bool usable, const std::string& label, const std::string& param1, const std::string& param2) {
    auto* report = Sdk::ReportManager::Instance();
    Sdk::AdsManager* ads = Sdk::AdsManager::Instance();
    // A missing ads manager counts as no video ready.
    if (!usable) report->NewReportVideoUnable(label);
    else if (ads && ads->isVideoReady()) report->NewReportVideoShow(label, param1, param2);
    else report->NewReportVideoNoAds(label);
}

void VideoBtnReports::Click(const std::string& label, const std::string& param1, const std::string& param2) {
    auto* report = Sdk::ReportManager::Instance();
    report->TrackVideo(3);
    report->NewReportVideoClick(label, param1, param2);
}

bool VideoBtnReports::Success(const GameFramework::VideoBtnData& row, const std::string& label, const std::string& param1,
                              const std::string& param2) {
    auto* report = Sdk::ReportManager::Instance();
    report->NewReportVideoSuccess(label, param1, param2);
    static const char* kinds[] = {"videoreward", "videoalive", "videounlock"};
    // The range check keeps the flag inside the three-entry table; flag 1 gives videoalive.
    const std::string kind = row.VideFlag >= 0 && row.VideFlag <= 2 ? kinds[row.VideFlag] : "";
    const std::string game = GameFramework::AppSetting::GetMineGameName();
    report->ReportEvent(kind, game, 1);
    if (row.ReportLable.empty()) return false;
    // Here the label becomes the counted item: flag 1 in a game named abc sends videoalive_abc
    // with the row's label.
    report->ReportEvent(kind.empty() ? std::string() : kind + "_" + game, row.ReportLable, 1);
    return true;
}

std::string VideoBtnReports::Seconds(double value) {
    char text[32];
    // Bounded by the buffer size and rounded to two decimals, so 3.5 becomes 3.50.
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

} // namespace Proj_ylm
