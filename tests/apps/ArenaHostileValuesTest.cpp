// The arena against hostile values as a user meets them: a kill -9 after a match, a saved
// record that cannot be read or has the wrong shape, journey durations no run can hold, and
// online numbers from the phone that no match can be played with.
#include "framework/data/DataCipher.h"
#include "tests/apps/ArenaProgram.h"
#include "tests/apps/ArenaRecord.h"

#include <nlohmann/json.hpp>

#include <csignal>
#include <fstream>
#include <regex>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Arena {
namespace {

namespace fs = std::filesystem;

// Runs the arena as a separate process on damaged records, extreme scripts and unusable online
// values, and judges it by exit status, output and the record left on disk. Tests that need an
// existing state first play a match into a fresh install, then spoil one thing and run again.
// KillAfterMatches forks by itself because it has to signal the program in the middle of a run.
// Finished turns a record into its number of finished matches, slot 1 of IntSavedArray, and gives
// 0 when the record is not a JSON object.
int Finished(const nlohmann::json& record) { return record.is_object() ? record["IntSavedArray"][1].get<int>() : 0; }

/// Starts the arena with `args` and kills it (SIGKILL) once its output shows `matches` match
/// lines; answers the output read until then.
std::string KillAfterMatches(const ArenaInstall& install, std::vector<std::string> args, int matches) {
    // The child writes both standard output and standard error into this pipe, and the parent
    // reads them as one text.
    int out[2];
    if (::pipe(out) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(out[1], 1);
        ::dup2(out[1], 2);
        ::close(out[0]);
        ::close(out[1]);
        const std::string exe = (install.Root() / "arena").string();
        // The pointers refer to exe and to the by-value args, which both stay alive until execv
        // replaces the process. execv needs the closing null pointer.
        std::vector<char*> argv{const_cast<char*>(exe.c_str())};
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(exe.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    std::string output;
    char buffer[4096];
    const std::regex line(R"(match \d+: )");
    for (;;) {
        // The parent has closed its own write end, so read gives 0 once the child has ended. The
        // loop therefore also stops when the program exits before showing enough matches.
        const ssize_t n = ::read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;
        output.append(buffer, static_cast<std::size_t>(n));
        // Counts over the whole output each time, because a read can split a line: "mat" in one
        // chunk and "ch 2: " in the next still count as one match.
        const auto seen = std::distance(std::sregex_iterator(output.begin(), output.end(), line), std::sregex_iterator());
        if (seen >= matches) {
            ::kill(child, SIGKILL);
            break;
        }
    }
    // Waiting until the child is gone means it can no longer write when the caller reads the
    // record.
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(out[0]);
    return output;
}

TEST(ArenaHostileValuesTest, AKilledProgramKeepsEveryMatchItFinished) {
    ArenaInstall install("kill-after-match", Content::Shared);
    int total = 0;
    for (int matches : {1, 2, 3}) {
        SCOPED_TRACE(matches);
        // Eight matches are asked for and at most three awaited, so the signal is meant to land
        // while the program still has matches to play.
        const std::string output = KillAfterMatches(
            install, {"--matches", "8", "--seed", std::to_string(20 + matches), "--data-dir", install.Persistent().string()}, matches);
        total += matches;
        // The program may have finished one more match before the signal landed, never fewer.
        const int saved = Finished(Record(install.Persistent()));
        EXPECT_GE(saved, total) << output;
        EXPECT_LE(saved, total + 1) << output;
        // Carries on from the count really saved. If the first round saved 2 instead of 1, the
        // second round, which waits for two matches, expects 4 or 5.
        total = saved;
    }
}

TEST(ArenaHostileValuesTest, ARecordThatCannotBeReadIsKeptAsideAndTheGameSavesAgain) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> spoil;
        bool needsUser;  ///< only a user without root rights is refused a file of mode 000
    };
    // Each spoil function gets the path of the record and leaves something there that cannot be
    // read as a regular file.
    const Case cases[] = {
        {"mode-000", [](const fs::path& f) { fs::permissions(f, fs::perms::none); }, true},
        {"link-to-itself",
         [](const fs::path& f) {
             // The old file must go first, since a link cannot be created over an existing name.
             // The target is the bare file name, resolved within the same folder, so the link
             // leads back to itself.
             fs::remove(f);
             fs::create_symlink(f.filename(), f);
         },
         false},
        {"folder",
         [](const fs::path& f) {
             fs::remove(f);
             fs::create_directory(f);
         },
         false},
        {"fifo",
         [](const fs::path& f) {
             // Opening a fifo for reading normally blocks until a writer appears, so this case
             // also shows that the program does not hang on such a record.
             fs::remove(f);
             ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Root can read a file whatever its mode, so for root this case would spoil nothing.
        if (c.needsUser && ::geteuid() == 0) continue;
        ArenaInstall install(std::string("unreadable-") + c.name, Content::Shared);
        // Each case starts from the folder one match leaves, made once for them all.
        ASSERT_EQ(RunSharedInto(install, {"--matches", "1", "--seed", "2"}).outcome.exitStatus, 0);
        const fs::path file = RecordFile(install.Persistent());
        ASSERT_FALSE(file.empty());
        c.spoil(file);
        const auto run = install.Run({"--matches", "1", "--seed", "2"});
        EXPECT_EQ(run.exitStatus, 0) << run.output;
        EXPECT_NE(run.output.find(file.string()), std::string::npos) << "the warning names the file\n" << run.output;
        // symlink_status looks at the entry itself. Following the link that points to itself would
        // end in an error instead of showing that it was set aside.
        EXPECT_TRUE(fs::exists(fs::symlink_status(file.string() + ".corrupt"))) << run.output;
        EXPECT_EQ(run.output.find("is refused"), std::string::npos) << run.output;
        // The fresh record counted the match and was saved.
        EXPECT_EQ(Finished(Record(install.Persistent())), 1) << run.output;
    }
}

TEST(ArenaHostileValuesTest, ARecordOfTheWrongShapeKeepsItsOriginalAndNamesFileAndSlots) {
    ArenaInstall install("wrong-shape", Content::Shared);
    ASSERT_EQ(RunSharedInto(install, {"--matches", "1", "--seed", "2"}).outcome.exitStatus, 0);
    const fs::path file = RecordFile(install.Persistent());
    auto record = Record(install.Persistent());
    // One slot gets a text where a number belongs, while the other slots stay valid. The next line
    // replaces a whole array, as the nested braces make the JSON object {"a":1}.
    record["IntSavedArray"][23] = "lots";
    record["FlotSavedArray"] = {{"a", 1}};
    const std::string original = record.dump();
    // Written through the game's own cipher, so that the text decodes and only its shape is wrong.
    // The copy set aside is read back the same way and must equal this text exactly.
    GameFramework::DataCipher::SaveGameDataFile(file.string(), original);
    const auto run = install.Run({"--matches", "1", "--seed", "2"});
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_NE(run.output.find("本地存档数据有误: " + file.string()), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("IntSavedArray"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("FlotSavedArray"), std::string::npos) << run.output;
    ASSERT_TRUE(fs::exists(file.string() + ".corrupt"));
    EXPECT_EQ(GameFramework::DataCipher::ReadGameDataFile(file.string() + ".corrupt"), original);
    // The slots that did read are kept: the match counts on from them.
    EXPECT_EQ(Finished(Record(install.Persistent())), 2);
}

TEST(ArenaHostileValuesTest, AJourneyDurationPastItsBoundStopsAtItsLine) {
    ArenaInstall install("journey-bounds", Content::Shared);
    struct Case {
        const char* step;
        const char* reason;
    };
    // 601 lies just past its bound of 600, while 3e38 is still a finite float, so a bound check
    // has to catch it rather than a failed conversion.
    const Case cases[] = {
        {"advance 1000000", "'advance' lasts at most 600 s"},
        {"advance 3e38", "'advance' lasts at most 600 s"},
        {"wait HallUI 100000000", "'wait' lasts at most 600 s"},
        {"gone HallUI 601", "'gone' lasts at most 600 s"},
        {"drag HallUI Stick 10 0 1000000", "'drag' lasts at most 60 s"},
        {"away 1e10", "'away' lasts at most 3.1536e+07 s"},
    };
    const auto script = install.Root() / "long.journey";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        std::ofstream(script) << "wait HallUI\n# the long one\n" << c.step << "\n";
        const auto run = install.Run({"--script", script.string()});
        EXPECT_EQ(run.exitStatus, 1) << run.output;
        // The long step is the third line of the script, because the comment line before it is
        // counted too.
        EXPECT_NE(run.output.find(script.string() + ":3: "), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(c.reason), std::string::npos) << run.output;
        // The valid first step must not run either, which shows that the whole script is checked
        // before any step is played.
        EXPECT_EQ(run.output.find("journey: line"), std::string::npos) << "no step ran\n" << run.output;
    }
}

TEST(ArenaHostileValuesTest, AJourneyErrorQuotesAShortPrintableExcerpt) {
    ArenaInstall install("journey-excerpt", Content::Shared);
    const auto script = install.Root() / "word.journey";
    // The word is 4 bytes of escape sequence plus 10 << 20 = 10485760 letters, which makes the
    // 10485764 bytes reported below.
    std::ofstream(script) << "wait HallUI\nplay \x1b[2J" << std::string(10 << 20, 'w') << "\n";
    const auto run = install.Run({"--script", script.string()});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_LT(run.output.size(), 2000u);
    // The doubled backslash expects the escape byte spelled out as text; the last check makes sure
    // that the raw byte appears nowhere in the output.
    EXPECT_NE(run.output.find(":2: play needs bot, win or lose, got '\\x1b[2Jwww"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("(10485764 bytes)"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find('\x1b'), std::string::npos);
}

TEST(ArenaHostileValuesTest, OnlineNumbersNoMatchCanUseLeaveAPlayableMatch) {
    ArenaInstall install("hostile-online", Content::Shared);
    struct Case {
        const char* name;
        nlohmann::json params;
    };
    // The numbers are given as texts because the device profile accepts only texts under
    // onlineParams.
    const Case cases[] = {
        {"nan-speeds", {{"ylm_ballSpeed", "nan"}, {"ylm_ballSpeedAcc", "nan"}}},
        {"inf-speeds", {{"ylm_ballSpeed", "inf"}, {"ylm_ballSpeedAcc", "inf"}, {"ylm_ballMaxSpeed", "inf"}}},
        {"zero-speed", {{"ylm_ballSpeed", "0"}, {"ylm_ballSpeedAcc", "0"}}},
        {"kill-cd", {{"ylm_ballKillCD", "1e30"}, {"ylm_aiInvincible", "1e30"}}},
        {"negative-kill-cd", {{"ylm_ballKillCD", "-5"}}},
        {"ai-table", {{"ylm_gameAiConfig", R"({"Datas":[{"id":1,"param":[100001],"ballAtt":[0,0,0],"aiToPlayer":[1,1,1,1]}]})"}}},
    };
    // Past the first start's guide match, so each case plays a brawl with its AI group.
    ASSERT_EQ(install.Run({"--matches", "1", "--seed", "5"}).exitStatus, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from the shipped profile in every round, so only this case's values differ and
        // none carry over from the case before.
        auto profile = nlohmann::json::parse(std::ifstream(install.Data() / "DeviceProfile.json"));
        for (const auto& [key, value] : c.params.items()) profile["onlineParams"][key] = value;
        const auto path = install.Root() / (std::string(c.name) + ".json");
        std::ofstream(path) << profile.dump();
        const auto run = install.Run({"--device", path.string(), "--matches", "1", "--seed", "5"});
        ASSERT_EQ(run.exitStatus, 0) << run.output;
        // The match results point into run.output, which has to stay alive and unchanged while m
        // is used.
        std::smatch m;
        const std::regex line(R"(match 1: (win|lose) kills=(\d+) rank=\d+ time=([0-9.]+)s)");
        ASSERT_TRUE(std::regex_search(run.output, m, line)) << run.output;
        // A match played: someone was killed, and it lasted more than a few frames.
        EXPECT_TRUE(m[1] == "lose" || std::stoi(m[2]) > 0) << m[0];
        EXPECT_GT(std::stod(m[3]), 1.0) << m[0];
        // The log must also say that a value was out of range, so a case whose values went
        // unnoticed fails even if its match was playable.
        EXPECT_NE(run.output.find("不在范围"), std::string::npos) << run.output;
    }
}

} // namespace
} // namespace Arena
