// Leaving the program while a screen is open: a journey that ends there passes with status 0,
// one whose next step fails ends with status 1, and neither leaves a sanitizer report (screens
// and their items are torn down before the framework's services).
#include "tests/apps/ArenaProgram.h"

#include <fstream>

namespace {

using Arena::ArenaInstall;

struct ScreenExit {
    const char* name;     ///< the screen open when the program ends
    const char* journey;  ///< how a player gets there
};

constexpr const char* kToHall = "wait GuideSoloUI\nrestart\nwait HallUI\n";
constexpr const char* kToResult = "wait GuideSoloUI\ntap GuideSoloUI close_Btn\nwait JpyStickUI\nplay bot\nwait GameOverUI 20\nadvance 2\n";

std::string Script(const ScreenExit& s) {
    const std::string journey = s.journey;
    if (journey == "hall") return kToHall;
    if (journey == "result") return kToResult;
    if (journey.starts_with("hall+")) return kToHall + journey.substr(5);
    if (journey.starts_with("result+")) return kToResult + journey.substr(7);
    return journey;
}

class ArenaScreenExit : public ::testing::TestWithParam<ScreenExit> {
protected:
    ArenaScreenExit() : install(std::string("exit_") + GetParam().name, Arena::Content::Shared) {}

    ArenaInstall::Outcome Play(const std::string& script) {
        std::filesystem::remove_all(install.Persistent());
        const auto path = install.Root() / "exit.journey";
        std::ofstream(path) << script;
        return install.Run({"--script", path.string(), "--seed", "7"});
    }

    static void NoSanitizerReport(const ArenaInstall::Outcome& outcome) {
        for (const char* report : {"AddressSanitizer", "runtime error:", "LeakSanitizer"})
            EXPECT_EQ(outcome.output.find(report), std::string::npos) << outcome.output;
    }

    ArenaInstall install;
};

TEST_P(ArenaScreenExit, EndsCleanlyWhenTheScriptEndsOrAStepFailsThere) {
    const std::string script = Script(GetParam()) + "expect screen " + GetParam().name + "\n";
    const auto passed = Play(script);
    EXPECT_EQ(passed.exitStatus, 0) << passed.output;
    NoSanitizerReport(passed);
    // A step that fails with the screen open ends the run with the journey's status.
    const auto failed = Play(script + "expect screen DifficultySelectUI\n");
    EXPECT_EQ(failed.exitStatus, 1) << failed.output;
    EXPECT_NE(failed.output.find("expect screen DifficultySelectUI: FAILED"), std::string::npos) << failed.output;
    NoSanitizerReport(failed);
}

INSTANTIATE_TEST_SUITE_P(Screens, ArenaScreenExit,
                         ::testing::Values(ScreenExit{"GuideSoloUI", "wait GuideSoloUI\n"},
                                           ScreenExit{"JpyStickUI", "wait GuideSoloUI\ntap GuideSoloUI close_Btn\nwait JpyStickUI\n"},
                                           ScreenExit{"GameOverUI", "result"},
                                           ScreenExit{"CommonPropUI", "result+wait CommonPropUI 5\n"},
                                           ScreenExit{"HallUI", "hall"},
                                           ScreenExit{"StoreUI", "hall+tap HallUI Bottom/Store_Btn\nwait StoreUI\n"},
                                           ScreenExit{"ChangeSkinUI", "hall+tap HallUI Bottom/changeSkin_Btn\nwait ChangeSkinUI\n"},
                                           ScreenExit{"SettingUI", "hall+tap HallUI Top/setting_Btn\nwait SettingUI\n"}),
                         [](const ::testing::TestParamInfo<ScreenExit>& info) { return std::string(info.param.name); });

} // namespace
