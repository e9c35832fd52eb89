// The phone's local notifications in a whole run: the online lists the phone serves are
// scheduled when the game loses the focus, and a damaged entry is named while the game goes on.
#include "tests/apps/ArenaProgram.h"

#include <fstream>

namespace Arena {
namespace {

TEST(ArenaNotifyTest, LosingTheFocusSchedulesTheOnlineNotificationsOnThePhone) {
    ArenaInstall install("notify", Content::Shared);
    const auto profile = install.Root() / "phone.json";
    std::ofstream(profile) << R"({"facts": {"isDebugVersion": true}, "onlineParams": {"CommonLocalNotify": "back_回来玩吧_0_2000_1_想你了__x_0_#broken_c_0",)"
                           << R"( "CommonDelayNotify": "gift;t;c"}})";
    const auto run = install.Run({"--matches", "0", "--device", profile.string()});
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_NE(run.output.find("【推送】CommonLocalNotify 条目有误，已跳过（应有10个字段，实有3个）：broken_c_0"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("【推送】保存 固定推送个数1 延迟推送个数0"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("gameShowDelayNotify"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(R"({"notifyId":"back","content":"回来玩吧","startTimeStr":")"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(R"("repeatType":1,"endTimeStr":null,"title":"想你了","imgUrl":"","mParams":null})"), std::string::npos)
        << run.output;
}

} // namespace
} // namespace Arena
