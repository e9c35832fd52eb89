// Every event class writes the same JSON as the committed golden file, for a fixed fill.
#include "sdk/report/ReportHelper.h"
#include "sdk/report/events/in_app_purchase.h"
#include "sdk/report/events/pay_show.h"
#include "sdk/report/events/start.h"
#include "sdk/report/events/gaming.h"
#include "sdk/report/events/start_first.h"
#include "sdk/report/events/mode_start.h"
#include "sdk/report/events/mode_gaming.h"
#include "sdk/report/events/game_start.h"
#include "sdk/report/events/level_gaming.h"
#include "sdk/report/events/game_complete.h"
#include "sdk/report/events/game_fail.h"
#include "sdk/report/events/game_draw.h"
#include "sdk/report/events/game_revive.h"
#include "sdk/report/events/game_pause.h"
#include "sdk/report/events/game_continue.h"
#include "sdk/report/events/game_quit.h"
#include "sdk/report/events/game_skip.h"
#include "sdk/report/events/game_progress.h"
#include "sdk/report/events/game_foul.h"
#include "sdk/report/events/game_foreground.h"
#include "sdk/report/events/game_background.h"
#include "sdk/report/events/game_unlock.h"
#include "sdk/report/events/game_loadstart.h"
#include "sdk/report/events/game_loadover.h"
#include "sdk/report/events/game_loadfail.h"
#include "sdk/report/events/game_click.h"
#include "sdk/report/events/game_round_start.h"
#include "sdk/report/events/game_round_complete.h"
#include "sdk/report/events/item_get.h"
#include "sdk/report/events/item_cost.h"
#include "sdk/report/events/item_use.h"
#include "sdk/report/events/tools_unlock.h"
#include "sdk/report/events/tools_fail.h"
#include "sdk/report/events/tools_use.h"
#include "sdk/report/events/activity_warmup.h"
#include "sdk/report/events/activity_unlock.h"
#include "sdk/report/events/activity_enter.h"
#include "sdk/report/events/activity_start.h"
#include "sdk/report/events/activity_fail.h"
#include "sdk/report/events/activity_success.h"
#include "sdk/report/events/activity_reward.h"
#include "sdk/report/events/activity_reset.h"
#include "sdk/report/events/activity_giveup.h"
#include "sdk/report/events/activity_complete.h"
#include "sdk/report/events/live_activity_start.h"
#include "sdk/report/events/live_activity_click.h"
#include "sdk/report/events/live_activity_update.h"
#include "sdk/report/events/live_activity_complete.h"
#include "sdk/report/events/develop_trail.h"
#include "sdk/report/events/develop_unlock.h"
#include "sdk/report/events/develop_use.h"
#include "sdk/report/events/develop_levelup.h"
#include "sdk/report/events/skin_unlock.h"
#include "sdk/report/events/skin_use.h"
#include "sdk/report/events/element_show.h"
#include "sdk/report/events/ui_open.h"
#include "sdk/report/events/ui_close.h"
#include "sdk/report/events/element_use.h"
#include "sdk/report/events/element_result.h"
#include "sdk/report/events/game_ui_sort.h"
#include "sdk/report/events/res_downloadstart.h"
#include "sdk/report/events/res_downloadover.h"
#include "sdk/report/events/res_downloadfail.h"
#include "sdk/report/events/res_read_fail.h"
#include "sdk/report/events/mail_check.h"
#include "sdk/report/events/mail_delete.h"
#include "sdk/report/events/mail_receive.h"
#include "sdk/report/events/video_show.h"
#include "sdk/report/events/video_click.h"
#include "sdk/report/events/video_play.h"
#include "sdk/report/events/video_success.h"
#include "sdk/report/events/video_unable.h"
#include "sdk/report/events/video_noAds.h"
#include "sdk/report/events/video_fail.h"
#include "sdk/report/events/insert_all.h"
#include "sdk/report/events/insert_nonet.h"
#include "sdk/report/events/insert_select.h"
#include "sdk/report/events/insert_show.h"
#include "sdk/report/events/inters_click.h"
#include "sdk/report/events/insert_close.h"
#include "sdk/report/events/insert_show_level.h"
#include "sdk/report/events/tcp_delay.h"
#include "sdk/report/events/login_register.h"
#include "sdk/report/events/login_bind.h"
#include "sdk/report/events/login_request.h"
#include "sdk/report/events/login_success.h"
#include "sdk/report/events/login_fail.h"
#include "sdk/report/events/login_enterfsm.h"
#include "sdk/report/events/login_leavefsm.h"
#include "sdk/report/events/login_sdk.h"
#include "sdk/report/events/login_startserver.h"
#include "sdk/report/events/login_server.h"
#include "sdk/report/events/login_startsyndata.h"
#include "sdk/report/events/login_SynDatachangeuser.h"
#include "sdk/report/events/login_focusupdate.h"
#include "sdk/report/events/login_focusupload.h"
#include "sdk/report/events/login_synData_needUpdateData.h"
#include "sdk/report/events/login_syndata_needuploaddata.h"
#include "sdk/report/events/login_syndata_actionsuccess.h"
#include "sdk/report/events/login_syndata_fsmsuccess.h"
#include "sdk/report/events/login_nethttperror.h"
#include "sdk/report/events/login_download_request.h"
#include "sdk/report/events/login_download_success.h"
#include "sdk/report/events/login_download_fail.h"
#include "sdk/report/events/login_upload_request.h"
#include "sdk/report/events/login_upload_success.h"
#include "sdk/report/events/login_upload_fail.h"
#include "sdk/report/events/user_level_update.h"
#include "sdk/report/events/login_userid_change.h"
#include "sdk/report/events/vexa_error.h"
#include "sdk/report/events/vexa_save_userdata.h"
#include "sdk/report/events/login_ReportGameNetInfo.h"
#include "sdk/report/events/vexa_online_config_params.h"
#include "sdk/report/events/resume_request.h"
#include "sdk/report/events/resume_success.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

namespace sdktest {
namespace {

// Fills properties with values that depend on their place in the visit: integers positive,
// negative and zero, texts with characters JSON escapes; with `every` 2 only every other one.
struct GoldenFill {
    int every = 1;
    int index = 0;
    bool Take() { return index++ % every == 0; }
    void operator()(std::string_view key, const std::string& value) {
        if (!Take()) return;
        static const char* const tails[] = {"", "\"q\"", "a\\b", "line\nnext", "\xe4\xb8\xad\xe6\x96\x87", "\ttab/"};
        const_cast<std::string&>(value) = std::string(key) + "=" + std::to_string(index) + tails[index % 6];
    }
    void operator()(std::string_view, const std::optional<int>& value) {
        if (!Take()) return;
        const_cast<std::optional<int>&>(value) = index % 7 == 0 ? 0 : index % 3 == 0 ? -1001 * index : 37 * index;
    }
};

// Three lines per event: every property set, every other one set, and the quoting serialiser.
template <class T>
void WriteGoldenLines(std::ostringstream& out) {
    for (int every : {1, 2}) {
        T event;
        event.game_name = "golden";
        GoldenFill fill{every};
        event.VisitProperties(fill);
        out << event.GetEventKey() << ' ' << event.ToJson() << '\n';
        if (every == 1) out << event.GetEventKey() << " helper " << Sdk::ReportHelper::ToNewReportJsonProperties(&event) << '\n';
    }
}

std::string GoldenText() {
    std::ostringstream out;
    WriteGoldenLines<Sdk::in_app_purchase>(out);
    WriteGoldenLines<Sdk::pay_show>(out);
    WriteGoldenLines<Sdk::start>(out);
    WriteGoldenLines<Sdk::gaming>(out);
    WriteGoldenLines<Sdk::start_first>(out);
    WriteGoldenLines<Sdk::mode_start>(out);
    WriteGoldenLines<Sdk::mode_gaming>(out);
    WriteGoldenLines<Sdk::game_start>(out);
    WriteGoldenLines<Sdk::level_gaming>(out);
    WriteGoldenLines<Sdk::game_complete>(out);
    WriteGoldenLines<Sdk::game_fail>(out);
    WriteGoldenLines<Sdk::game_draw>(out);
    WriteGoldenLines<Sdk::game_revive>(out);
    WriteGoldenLines<Sdk::game_pause>(out);
    WriteGoldenLines<Sdk::game_continue>(out);
    WriteGoldenLines<Sdk::game_quit>(out);
    WriteGoldenLines<Sdk::game_skip>(out);
    WriteGoldenLines<Sdk::game_progress>(out);
    WriteGoldenLines<Sdk::game_foul>(out);
    WriteGoldenLines<Sdk::game_foreground>(out);
    WriteGoldenLines<Sdk::game_background>(out);
    WriteGoldenLines<Sdk::game_unlock>(out);
    WriteGoldenLines<Sdk::game_loadstart>(out);
    WriteGoldenLines<Sdk::game_loadover>(out);
    WriteGoldenLines<Sdk::game_loadfail>(out);
    WriteGoldenLines<Sdk::game_click>(out);
    WriteGoldenLines<Sdk::game_round_start>(out);
    WriteGoldenLines<Sdk::game_round_complete>(out);
    WriteGoldenLines<Sdk::item_get>(out);
    WriteGoldenLines<Sdk::item_cost>(out);
    WriteGoldenLines<Sdk::item_use>(out);
    WriteGoldenLines<Sdk::tools_unlock>(out);
    WriteGoldenLines<Sdk::tools_fail>(out);
    WriteGoldenLines<Sdk::tools_use>(out);
    WriteGoldenLines<Sdk::activity_warmup>(out);
    WriteGoldenLines<Sdk::activity_unlock>(out);
    WriteGoldenLines<Sdk::activity_enter>(out);
    WriteGoldenLines<Sdk::activity_start>(out);
    WriteGoldenLines<Sdk::activity_fail>(out);
    WriteGoldenLines<Sdk::activity_success>(out);
    WriteGoldenLines<Sdk::activity_reward>(out);
    WriteGoldenLines<Sdk::activity_reset>(out);
    WriteGoldenLines<Sdk::activity_giveup>(out);
    WriteGoldenLines<Sdk::activity_complete>(out);
    WriteGoldenLines<Sdk::live_activity_start>(out);
    WriteGoldenLines<Sdk::live_activity_click>(out);
    WriteGoldenLines<Sdk::live_activity_update>(out);
    WriteGoldenLines<Sdk::live_activity_complete>(out);
    WriteGoldenLines<Sdk::develop_trail>(out);
    WriteGoldenLines<Sdk::develop_unlock>(out);
    WriteGoldenLines<Sdk::develop_use>(out);
    WriteGoldenLines<Sdk::develop_levelup>(out);
    WriteGoldenLines<Sdk::skin_unlock>(out);
    WriteGoldenLines<Sdk::skin_use>(out);
    WriteGoldenLines<Sdk::element_show>(out);
    WriteGoldenLines<Sdk::ui_open>(out);
    WriteGoldenLines<Sdk::ui_close>(out);
    WriteGoldenLines<Sdk::element_use>(out);
    WriteGoldenLines<Sdk::element_result>(out);
    WriteGoldenLines<Sdk::game_ui_sort>(out);
    WriteGoldenLines<Sdk::res_downloadstart>(out);
    WriteGoldenLines<Sdk::res_downloadover>(out);
    WriteGoldenLines<Sdk::res_downloadfail>(out);
    WriteGoldenLines<Sdk::res_read_fail>(out);
    WriteGoldenLines<Sdk::mail_check>(out);
    WriteGoldenLines<Sdk::mail_delete>(out);
    WriteGoldenLines<Sdk::mail_receive>(out);
    WriteGoldenLines<Sdk::video_show>(out);
    WriteGoldenLines<Sdk::video_click>(out);
    WriteGoldenLines<Sdk::video_play>(out);
    WriteGoldenLines<Sdk::video_success>(out);
    WriteGoldenLines<Sdk::video_unable>(out);
    WriteGoldenLines<Sdk::video_noAds>(out);
    WriteGoldenLines<Sdk::video_fail>(out);
    WriteGoldenLines<Sdk::insert_all>(out);
    WriteGoldenLines<Sdk::insert_nonet>(out);
    WriteGoldenLines<Sdk::insert_select>(out);
    WriteGoldenLines<Sdk::insert_show>(out);
    WriteGoldenLines<Sdk::inters_click>(out);
    WriteGoldenLines<Sdk::insert_close>(out);
    WriteGoldenLines<Sdk::insert_show_level>(out);
    WriteGoldenLines<Sdk::tcp_delay>(out);
    WriteGoldenLines<Sdk::login_register>(out);
    WriteGoldenLines<Sdk::login_bind>(out);
    WriteGoldenLines<Sdk::login_request>(out);
    WriteGoldenLines<Sdk::login_success>(out);
    WriteGoldenLines<Sdk::login_fail>(out);
    WriteGoldenLines<Sdk::login_enterfsm>(out);
    WriteGoldenLines<Sdk::login_leavefsm>(out);
    WriteGoldenLines<Sdk::login_sdk>(out);
    WriteGoldenLines<Sdk::login_startserver>(out);
    WriteGoldenLines<Sdk::login_server>(out);
    WriteGoldenLines<Sdk::login_startsyndata>(out);
    WriteGoldenLines<Sdk::login_SynDatachangeuser>(out);
    WriteGoldenLines<Sdk::login_focusupdate>(out);
    WriteGoldenLines<Sdk::login_focusupload>(out);
    WriteGoldenLines<Sdk::login_synData_needUpdateData>(out);
    WriteGoldenLines<Sdk::login_syndata_needuploaddata>(out);
    WriteGoldenLines<Sdk::login_syndata_actionsuccess>(out);
    WriteGoldenLines<Sdk::login_syndata_fsmsuccess>(out);
    WriteGoldenLines<Sdk::login_nethttperror>(out);
    WriteGoldenLines<Sdk::login_download_request>(out);
    WriteGoldenLines<Sdk::login_download_success>(out);
    WriteGoldenLines<Sdk::login_download_fail>(out);
    WriteGoldenLines<Sdk::login_upload_request>(out);
    WriteGoldenLines<Sdk::login_upload_success>(out);
    WriteGoldenLines<Sdk::login_upload_fail>(out);
    WriteGoldenLines<Sdk::user_level_update>(out);
    WriteGoldenLines<Sdk::login_userid_change>(out);
    WriteGoldenLines<Sdk::vexa_error>(out);
    WriteGoldenLines<Sdk::vexa_save_userdata>(out);
    WriteGoldenLines<Sdk::login_ReportGameNetInfo>(out);
    WriteGoldenLines<Sdk::vexa_online_config_params>(out);
    WriteGoldenLines<Sdk::resume_request>(out);
    WriteGoldenLines<Sdk::resume_success>(out);
    return out.str();
}

const char* const GoldenPath = GF_SDK_TESTS_DIR "/report/ReportEvents.golden";

// GF_WRITE_REPORT_GOLDEN=1 rewrites the file from the current classes.
TEST(ReportEventGolden, EveryEventWritesTheCommittedJson) {
    const std::string actual = GoldenText();
    if (std::getenv("GF_WRITE_REPORT_GOLDEN")) {
        std::ofstream(GoldenPath, std::ios::binary) << actual;
        GTEST_SKIP() << "wrote " << GoldenPath;
    }
    std::ifstream in(GoldenPath, std::ios::binary);
    ASSERT_TRUE(in) << GoldenPath;
    std::ostringstream expected;
    expected << in.rdbuf();
    std::istringstream a(actual), e(expected.str());
    std::string aLine, eLine;
    int line = 0;
    while (true) {
        const bool moreA = static_cast<bool>(std::getline(a, aLine));
        const bool moreE = static_cast<bool>(std::getline(e, eLine));
        ++line;
        if (!moreA && !moreE) break;
        ASSERT_EQ(moreA, moreE) << "line " << line << ": " << (moreA ? aLine : eLine);
        EXPECT_EQ(aLine, eLine) << "line " << line;
    }
}

} // namespace
} // namespace sdktest
