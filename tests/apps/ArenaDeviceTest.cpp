// The phone the arena plays on: the device profile shipped in its Data folder, another one
// picked with --device, and a profile that cannot be read stopping the program at once.
#include "tests/apps/ArenaProgram.h"

#include <fstream>

namespace Arena {
namespace {

TEST(ArenaDeviceTest, ThePickedProfileAnswersThePhonesCalls) {
    ArenaInstall install("device-picked");
    const auto profile = install.Root() / "phone.json";
    std::ofstream(profile) << R"({"facts": {"getSystemLanguage": 1, "getLocaleLanguageCode": 0}})";
    const auto run = install.Run({"--matches", "0", "--device", profile.string()});
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_NE(run.output.find("调用安卓getSystemLanguage::  返回值为：[1]"), std::string::npos) << run.output;

    const auto shipped = install.Run({"--matches", "0"});
    EXPECT_EQ(shipped.exitStatus, 0) << shipped.output;
    EXPECT_NE(shipped.output.find("调用安卓getSystemLanguage::  返回值为：[0]"), std::string::npos) << shipped.output;
}

TEST(ArenaDeviceTest, AProfileThatCannotBeReadStopsTheProgramNamingWhy) {
    ArenaInstall install("device-broken");
    const auto broken = install.Root() / "broken.json";
    std::ofstream(broken) << R"({"onlineParams": {"ylm_invincible": 3}})";
    std::ofstream(install.Root() / "flat.json") << R"({"screen": {"width": 1080, "height": 0}})";
    const struct {
        std::vector<std::string> args;
        std::string reason;
    } cases[] = {
        {{"--data-dir", install.Persistent().string(), "--device", broken.string()}, "onlineParams.ylm_invincible is not a text"},
        {{"--data-dir", install.Persistent().string(), "--device", (install.Root() / "absent.json").string()},
         "cannot read the device profile"},
        {{"--data-dir", install.Persistent().string(), "--device"}, "--device needs a value"},
        {{"--data-dir", install.Persistent().string(), "--device", (install.Root() / "flat.json").string()},
         "screen.height is not a whole number of pixels from 1 to 100000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        const auto run = install.RunExactly(c.args);
        EXPECT_EQ(run.exitStatus, 2) << run.output;
        EXPECT_NE(run.output.find(c.reason), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("reached the game's start"), std::string::npos) << run.output;
    }
    // A shipped profile that is broken stops it too; one that is missing leaves an empty phone.
    std::ofstream(install.Data() / "DeviceProfile.json") << "{";
    const auto brokenShipped = install.Run({"--matches", "0"});
    EXPECT_EQ(brokenShipped.exitStatus, 2) << brokenShipped.output;
    EXPECT_NE(brokenShipped.output.find("DeviceProfile.json: the device profile is not JSON (at byte 2): syntax error"), std::string::npos)
        << brokenShipped.output;
    std::filesystem::remove(install.Data() / "DeviceProfile.json");
    const auto missing = install.Run({"--matches", "0"});
    EXPECT_EQ(missing.exitStatus, 0) << missing.output;
    EXPECT_NE(missing.output.find("the phone answers empty values"), std::string::npos) << missing.output;
}

// The hall's top bar fits a notch: on a phone whose screen is more than twice as tall as wide the
// inset is 85 pixels and the settings say the screen has a notch; on the shipped 9:16 one, none.
TEST(ArenaDeviceTest, ANotchedScreenGetsItsInsetFromTheHallsTopBar) {
    ArenaInstall install("device-notch");
    const auto notched = install.Root() / "notched.json";
    std::ofstream(notched) << R"({"facts": {"isDebugVersion": true, "getGameNetGroup": "A"}, "screen": {"width": 1080, "height": 2340}})";
    // The first launch opens the guide: one match ends it, then each start opens the hall.
    ASSERT_EQ(install.Run({"--matches", "1", "--seed", "3"}).exitStatus, 0);
    const auto run = install.Run({"--matches", "0", "--device", notched.string()});
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_NE(run.output.find("宽高比：2.166667"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("刘海屏适配高度:85"), std::string::npos) << run.output;

    const auto shipped = install.Run({"--matches", "0"});
    EXPECT_EQ(shipped.exitStatus, 0) << shipped.output;
    EXPECT_NE(shipped.output.find("刘海屏适配高度:0"), std::string::npos) << shipped.output;
    EXPECT_EQ(shipped.output.find("刘海屏适配高度:85"), std::string::npos);
}

} // namespace
} // namespace Arena
