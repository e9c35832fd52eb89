// The arena's journey scripts as a user meets them: the program, its lines and its exit status.
#include "game/data/save/MVRLoaclData.h"
#include "tests/apps/ArenaProgram.h"

#include <chrono>
#include <cstdlib>
#include <fstream>

namespace {

using Arena::ArenaInstall;

// Runs the arena program on small journey scripts and judges it from outside, by its exit status,
// its captured output and the files it leaves. Play clears the data folder, writes the script and
// starts the program; a test that needs other arguments or kept data calls install.Run itself. The
// install lives as long as one test, so runs within a test share its folders. Expected messages
// are searched for as substrings of the output, and most carry the script's line number, so adding
// or removing a script line shifts them.
class ArenaJourneyTest : public ::testing::Test {
protected:
    // GoogleTest builds the fixture while its test is current, so current_test_info() is not null
    // here; outside a running test it would be.
    ArenaJourneyTest() : install(::testing::UnitTest::GetInstance()->current_test_info()->name(), Arena::Content::Shared) {}

    /// Plays `script` on a fresh data folder: every run is a first start.
    ArenaInstall::Outcome Play(const std::string& script) {
        // A folder that does not exist yet is no error for remove_all, so the first call needs no
        // special case.
        std::filesystem::remove_all(install.Persistent());
        // The expected parse messages begin with this file name, as in "trip.journey:2:", so
        // renaming it means changing them too.
        const auto path = install.Root() / "trip.journey";
        // The temporary stream is closed at the end of this statement, so the whole script is on
        // disk before the program starts. Opening it also truncates the script of the previous
        // case.
        std::ofstream(path) << script;
        return install.Run({"--script", path.string(), "--seed", "3"});
    }

    ArenaInstall install;
};

TEST_F(ArenaJourneyTest, ABrokenScriptStopsBeforeAnyFrameWithItsLineAndReason) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"wait GuideSoloUI\njump GuideSoloUI\n", "trip.journey:2: unknown step 'jump'"},
        {"# first\nwait ShopScreenUI\n", "trip.journey:2: no screen named 'ShopScreenUI'"},
        {"advance 1.5s\n", "trip.journey:1: malformed number of seconds '1.5s'"},
        {"expect log \"进入游戏\n", "trip.journey:1: missing closing quote"},
        {"expect slot IntSaved.Gems 3\n", "trip.journey:1: no slot named 'IntSaved.Gems'"},
    };
    for (const Case& c : cases) {
        const auto outcome = Play(c.script);
        EXPECT_EQ(outcome.exitStatus, 1) << c.script;
        EXPECT_NE(outcome.output.find(c.message), std::string::npos) << outcome.output;
        // Nothing ran: no step printed its line and the game never started.
        EXPECT_EQ(outcome.output.find("journey: line"), std::string::npos) << outcome.output;
        EXPECT_FALSE(std::filesystem::exists(install.Persistent() / "UserData.txt")) << outcome.output;
    }
}

TEST_F(ArenaJourneyTest, AMissingScriptFileIsNamed) {
    // Play would create a script, so the program is started directly with a path that nothing has
    // written.
    const auto outcome = install.Run({"--script", (install.Root() / "none.journey").string()});
    EXPECT_EQ(outcome.exitStatus, 1);
    EXPECT_NE(outcome.output.find("cannot read"), std::string::npos) << outcome.output;
}

TEST_F(ArenaJourneyTest, EachStepPrintsALineAndAScriptThatEndsPasses) {
    const auto outcome = Play("wait GuideSoloUI\nexpect screen GuideSoloUI\nadvance 0.5\n");
    EXPECT_EQ(outcome.exitStatus, 0) << outcome.output;
    EXPECT_NE(outcome.output.find("journey: line 1: wait GuideSoloUI: ok"), std::string::npos) << outcome.output;
    EXPECT_NE(outcome.output.find("journey: line 3: advance 0.5: ok"), std::string::npos) << outcome.output;
    EXPECT_NE(outcome.output.find("journey: passed, 3 steps"), std::string::npos) << outcome.output;
}

// Checks read what the last acting step logged, however many checks follow it; here the start
// of the local notifications, whose controller joins the game in a journey as in a bot run.
TEST_F(ArenaJourneyTest, ChecksReadTheLinesOfTheLastActingStep) {
    const auto outcome = Play("wait GuideSoloUI\nexpect log \"【推送】固定推送在线参数\"\nexpect screen GuideSoloUI\n"
                              "expect log \"【推送】固定推送在线参数\"\nadvance 0.1\nexpect log \"【推送】固定推送在线参数\"\n");
    EXPECT_NE(outcome.output.find("journey: line 4: expect log \"【推送】固定推送在线参数\": ok"), std::string::npos) << outcome.output;
    EXPECT_NE(outcome.output.find("journey: line 6: expect log \"【推送】固定推送在线参数\": FAILED"), std::string::npos) << outcome.output;
}

TEST_F(ArenaJourneyTest, TheFirstFailingStepSaysWhatItSawAndEndsTheRun) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"wait ReviveUI 2\nadvance 1\n", "journey: line 1: wait ReviveUI 2: FAILED: ReviveUI not open after 2 s; open screens: TipsUI, GuideSoloUI"},
        {"wait GuideSoloUI\ntap GuideSoloUI Nowhere/Btn\n", "FAILED: no element 'Nowhere/Btn' in GuideSoloUI"},
        {"wait GuideSoloUI\nexpect screen HallUI\n", "FAILED: open screens: TipsUI, GuideSoloUI"},
        {"wait GuideSoloUI\nexpect log \"never said\"\n", "FAILED: not logged since the last step that acted"},
        {"wait GuideSoloUI\nexpect pref GF_Nothing 1\n", "FAILED: no entry GF_Nothing in the user data"},
        {"wait GuideSoloUI\ntap HallUI Bottom/scrimmage_Btn\n", "FAILED: screen HallUI is not open; open screens: TipsUI, GuideSoloUI"},
        {"wait GuideSoloUI\nexpect place GuideSoloUI close_Btn 99999 0\n", "journey: line 2: expect place GuideSoloUI close_Btn 99999 0: FAILED: placed at "},
        {"wait GuideSoloUI\nexpect turn NoSuchObject/Below 0\n", "journey: line 2: expect turn NoSuchObject/Below 0: FAILED: no scene object 'NoSuchObject/Below'"},
        {"wait GuideSoloUI\ndrag GuideSoloUI close_Btn 40 0 0.2\n",
         "journey: line 2: drag GuideSoloUI close_Btn 40 0 0.2: FAILED: a drag on 'close_Btn' of GuideSoloUI reaches nothing that takes a drag"},
        // the teaching match cannot be lost: the hero who never guards still wins it
        {"wait GuideSoloUI\ntap GuideSoloUI close_Btn\nwait JpyStickUI\nplay lose\nwait GameOverUI 20\n",
         "journey: line 4: play lose: FAILED: the match was won (Win)"},
        // a failure with the result screen open still exits with 1: the screens go before the
        // message dispatcher they listen on
        {"wait GuideSoloUI\ntap GuideSoloUI close_Btn\nwait JpyStickUI\nplay win\nwait GameOverUI 20\nexpect screen HallUI\n",
         "journey: line 6: expect screen HallUI: FAILED: open screens: TipsUI, GameOverUI"},
    };
    for (const Case& c : cases) {
        const auto outcome = Play(c.script);
        EXPECT_EQ(outcome.exitStatus, 1) << c.script;
        EXPECT_NE(outcome.output.find(c.message), std::string::npos) << outcome.output;
        EXPECT_EQ(outcome.output.find("journey: passed"), std::string::npos) << outcome.output;
        // AddressSanitizer by default also ends a process with status 1, so the status above
        // cannot tell a memory error from a failed step; its report in the output can.
        EXPECT_EQ(outcome.output.find("AddressSanitizer"), std::string::npos) << outcome.output;
    }
}

// A log-out from the phone: the game clears the account's data and closes itself; the step
// says so on one line, only file checks may follow, and the run ends with status 0.
TEST_F(ArenaJourneyTest, AGameThatClosesItselfEndsTheRunAfterSayingSo) {
    const std::string start = "wait GuideSoloUI\naway 1\nexpect file LocalFile/UserData/UserData.txt present\n"
                              "device answer serverLoginStateExitCallBack \"{}\"\nadvance 1\n";
    {
        const auto outcome = Play(start + "expect file LocalFile/UserData/UserData.txt absent\n");
        EXPECT_EQ(outcome.exitStatus, 0) << outcome.output;
        EXPECT_NE(outcome.output.find("journey: line 5: advance 1: the game quit ("), std::string::npos) << outcome.output;
        EXPECT_NE(outcome.output.find("journey: line 6: expect file LocalFile/UserData/UserData.txt absent: ok"), std::string::npos)
            << outcome.output;
        EXPECT_FALSE(std::filesystem::exists(install.Persistent() / "LocalFile" / "UserData" / "UserData.txt"))
            << "nothing is written back as the game closes";
    }
    struct Case {
        const char* after;
        const char* message;
    };
    // The first two cases need a running game and fail because it has quit. The third is a file
    // check, which may still run, so it fails on the missing file instead.
    const Case cases[] = {
        {"wait HallUI\n", "journey: line 6: wait HallUI: FAILED: the game has quit"},
        {"expect screen GuideSoloUI\n", "journey: line 6: expect screen GuideSoloUI: FAILED: the game has quit"},
        {"expect file LocalFile/UserData/UserData.txt present\n",
         "journey: line 6: expect file LocalFile/UserData/UserData.txt present: FAILED: LocalFile/UserData/UserData.txt is not there"},
    };
    for (const Case& c : cases) {
        const auto outcome = Play(start + c.after);
        EXPECT_EQ(outcome.exitStatus, 1) << c.after;
        EXPECT_NE(outcome.output.find(c.message), std::string::npos) << outcome.output;
    }
}

TEST_F(ArenaJourneyTest, ARestartChecksThatTheGameStartsAgainWithEverySlotAsSaved) {
    const auto outcome = Play("wait GuideSoloUI\nadvance 1\nrestart\nadvance 1\n");
    EXPECT_EQ(outcome.exitStatus, 0) << outcome.output;
    EXPECT_NE(outcome.output.find("journey: line 3: restart: started again, every slot as saved"), std::string::npos) << outcome.output;

    // The program after the restart is told of a record that differs from the one it loads.
    Proj_ylm::MVRLoaclData told;
    told.InitInfo();
    // One slot is set apart from the loaded record, where it is 0, so the report must read "999 ->
    // 0", the told value first.
    told.IntSavedArray[23] = 999;
    ::setenv("GF_JOURNEY_SAVED_RECORD", told.ToJson().c_str(), 1);
    // This is the script Play wrote above. Calling Play again would remove the data the first run
    // saved.
    const auto path = install.Root() / "trip.journey";
    // Wall-clock time has an epoch that separate processes share, which a steady clock does not
    // promise.
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    const auto changed = install.Run({"--script", path.string(), "--seed", "3", "--journey-resume", "3:" + std::to_string(now)});
    ::unsetenv("GF_JOURNEY_SAVED_RECORD");
    EXPECT_EQ(changed.exitStatus, 1) << changed.output;
    EXPECT_NE(changed.output.find("journey: line 3: restart: FAILED:"), std::string::npos) << changed.output;
    EXPECT_NE(changed.output.find("IntSavedArray[23] 999 -> 0;"), std::string::npos) << changed.output;
    EXPECT_EQ(changed.output.find("journey: passed"), std::string::npos) << changed.output;
}

} // namespace
