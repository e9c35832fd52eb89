// The arena's one table of options: the parser and --help come from it, and the README's list
// and run.sh's usage line say exactly its options, in its order.
#include "apps/arena/ArenaOptions.h"
#include "tests/apps/ArenaProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace Arena {
namespace {

// README.md and run.sh are looked up beside the game's assets folder, so that folder has to sit
// directly under the source root. The macro must carry no trailing slash, because parent_path
// would then strip only the slash and stay inside the assets.
const std::filesystem::path kSourceDir = std::filesystem::path(GF_GAME_ASSETS_DIR).parent_path();

// A file that cannot be opened gives an empty string, not an exception. The two tests that read
// files therefore check that they found their section or usage line before they compare labels.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

/// "--frames N" of each option --help lists, in table order.
std::vector<std::string> ListedLabels() {
    std::vector<std::string> labels;
    // An empty help text marks an option that --help leaves out. Skipping it here means that the
    // README and run.sh must leave it out as well.
    for (const ArenaOption& option : ArenaOptions())
        if (!option.help.empty()) labels.push_back(ArenaOptionLabel(option));
    return labels;
}

TEST(ArenaOptionsTest, TheTableParsesAUsualCommandLine) {
    const char* argv[] = {"arena", "--matches", "3", "--seed", "7", "--revive", "decline", "--summary", "s.jsonl",
                          "--data-dir", "d", "--release", "--boot", "game"};
    // The options missing from this command line matter too: useNewRes must stay false and frames
    // must stay -1, which is how an absent --frames looks.
    ArenaArgs args;
    std::string error;
    ASSERT_TRUE(ParseArenaArgs(static_cast<int>(std::size(argv)), argv, args, error)) << error;
    EXPECT_EQ(args.matchOptions.matches, 3);
    EXPECT_EQ(args.matchOptions.seed, 7u);
    EXPECT_FALSE(args.matchOptions.acceptRevive);
    EXPECT_EQ(args.matchOptions.summaryPath, "s.jsonl");
    EXPECT_EQ(args.dataDir, "d");
    EXPECT_TRUE(args.release);
    EXPECT_TRUE(args.gameBoot);
    EXPECT_FALSE(args.useNewRes);
    EXPECT_EQ(args.frames, -1);
}

// Each row is parsed by itself and then judged by its own check. A check sees the whole ArenaArgs
// because one value may fill two fields: "4:1700000000123" is cut at the colon into resumeStep 4
// and resumeClockMs 1700000000123, which needs more than 32 bits. The row "-h --bogus" succeeds
// only because parsing ends at the help option, before the unknown one.
TEST(ArenaOptionsTest, EveryOptionTakesItsValueIntoItsField) {
    const struct {
        std::vector<const char*> args;
        std::function<bool(const ArenaArgs&)> check;
    } cases[] = {
        {{"--frames", "12"}, [](const ArenaArgs& a) { return a.frames == 12; }},
        {{"--use-new-res"}, [](const ArenaArgs& a) { return a.useNewRes; }},
        {{"--audio-out", "a.wav"}, [](const ArenaArgs& a) { return a.audioOut == "a.wav"; }},
        {{"--script", "j.journey"}, [](const ArenaArgs& a) { return a.scriptPath == "j.journey"; }},
        {{"--device", "p.json"}, [](const ArenaArgs& a) { return a.devicePath == "p.json"; }},
        {{"--boot", "framework"}, [](const ArenaArgs& a) { return !a.gameBoot; }},
        {{"--journey-resume", "4:1700000000123"}, [](const ArenaArgs& a) { return a.resumeStep == 4 && a.resumeClockMs == 1700000000123; }},
        {{"--journey-online", "{}"}, [](const ArenaArgs& a) { return a.resumeOnline == "{}"; }},
        {{"--journey-facts", "{\"a\":1}"}, [](const ArenaArgs& a) { return a.resumeFacts == "{\"a\":1}"; }},
        {{"--journey-phone", "{}"}, [](const ArenaArgs& a) { return a.resumePhone == "{}"; }},
        {{"-h", "--bogus"}, [](const ArenaArgs& a) { return a.help; }},
        {{"--help"}, [](const ArenaArgs& a) { return a.help; }},
    };
    for (const auto& c : cases) {
        std::vector<const char*> argv{"arena"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        // Fresh args for each row, so that a value set by one row cannot satisfy the check of the
        // next.
        ArenaArgs args;
        std::string error;
        EXPECT_TRUE(ParseArenaArgs(static_cast<int>(argv.size()), argv.data(), args, error)) << c.args[0] << ": " << error;
        EXPECT_TRUE(c.check(args)) << c.args[0];
    }
}

TEST(ArenaOptionsTest, ABadCommandLineIsRefusedWithItsReason) {
    const struct {
        std::vector<const char*> args;
        // The complete message, compared for equality, so rewording an error in the parser means
        // changing its row here.
        std::string error;
    } cases[] = {
        {{"--bogus"}, "unknown option '--bogus' (see --help)"},
        {{"--frames", "x"}, "--frames needs a whole number of frames, got 'x'"},
        {{"--frames", "-2"}, "--frames needs a whole number of frames, got '-2'"},
        {{"--seed", "1.5"}, "--seed needs a whole number, got '1.5'"},
        {{"--revive", "yes"}, "--revive needs accept or decline, got 'yes'"},
        {{"--boot", "phone"}, "--boot needs framework or game, got 'phone'"},
        {{"--journey-resume", "4"}, "--journey-resume needs STEP:CLOCKMS, got '4'"},
        // Every option with a value says so when it comes last, the restart's own ones too.
        {{"--audio-out"}, "--audio-out needs a value (see --help)"},
        {{"--journey-phone"}, "--journey-phone needs a value (see --help)"},
        {{"--matches", "2", "--script"}, "--script needs a value (see --help)"},
        // The first fault wins, and --help after it is not reached.
        {{"--seed", "x", "--help"}, "--seed needs a whole number, got 'x'"},
    };
    for (const auto& c : cases) {
        std::vector<const char*> argv{"arena"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        ArenaArgs args;
        std::string error;
        EXPECT_FALSE(ParseArenaArgs(static_cast<int>(argv.size()), argv.data(), args, error)) << c.args[0];
        EXPECT_EQ(error, c.error);
        // The last row has --help behind a bad --seed, so a parser that read on after the fault
        // would set help and fail here.
        EXPECT_FALSE(args.help);
    }
}

TEST(ArenaOptionsTest, TheReadmeListsTheTablesOptionsInOrder) {
    const std::string readme = ReadText(kSourceDir / "README.md");
    const auto start = readme.find("### The arena's options");
    ASSERT_NE(start, std::string::npos) << "README.md has no section of the arena's options";
    // The section ends before the next line that starts with '#', at whatever heading level. When
    // no heading follows, end is npos and substr cuts the length down to the rest of the file.
    const auto end = readme.find("\n#", start + 1);
    const std::string section = readme.substr(start, end - start);
    std::vector<std::string> labels;
    // Takes a table row whose first cell is a single text in backticks and captures that text.
    // Rows with another kind of first cell are passed over.
    const std::regex row(R"(\n\| `([^`]+)` \|)");
    // Inside a Markdown table a literal bar is written as "\|". The escape is undone before
    // comparing, so "--revive accept\|decline" becomes the table's "--revive accept|decline".
    for (auto it = std::sregex_iterator(section.begin(), section.end(), row); it != std::sregex_iterator(); ++it)
        labels.push_back(std::regex_replace((*it)[1].str(), std::regex(R"(\\\|)"), "|"));
    EXPECT_EQ(labels, ListedLabels());
}

TEST(ArenaOptionsTest, RunShUsageListsTheTablesOptionsInOrder) {
    std::istringstream script(ReadText(kSourceDir / "run.sh"));
    std::string usage;
    bool inUsage = false;
    // Collects the line that starts with "#   ./run.sh " and the lines after it that continue with
    // an aligned "[". The first other line ends the loop, so brackets further down in the script
    // are not taken for options.
    for (std::string line; std::getline(script, line);) {
        if (line.rfind("#   ./run.sh ", 0) == 0) inUsage = true;
        else if (inUsage && line.rfind("#            [", 0) != 0) break;
        if (inUsage) usage += line + "\n";
    }
    ASSERT_FALSE(usage.empty()) << "run.sh has no usage line";
    std::vector<std::string> labels;
    // Each bracketed piece counts as one option: "[--frames N]" gives "--frames N". Anything else
    // put in brackets on the usage line would break the comparison.
    const std::regex option(R"(\[([^\]]+)\])");
    for (auto it = std::sregex_iterator(usage.begin(), usage.end(), option); it != std::sregex_iterator(); ++it)
        labels.push_back((*it)[1]);
    EXPECT_EQ(labels, ListedLabels());
}

TEST(ArenaOptionsTest, HelpPrintsTheTableAndLeavesOutTheRestartsOwnOptions) {
    const std::string help = ArenaHelpText();
    EXPECT_EQ(help.rfind("usage: arena [--frames N] [--matches N]", 0), 0u) << help;
    for (const ArenaOption& option : ArenaOptions()) {
        // Two spaces on both sides pick out the option's own row in the list. The bracketed form
        // in the usage line is checked separately below, and an option with no help text must be
        // missing from both.
        const bool shown = help.find("  " + ArenaOptionLabel(option) + "  ") != std::string::npos;
        EXPECT_EQ(shown, !option.help.empty()) << option.name;
        EXPECT_EQ(help.find("[" + ArenaOptionLabel(option) + "]") != std::string::npos, !option.help.empty()) << option.name;
    }
    // Text after a long label stays on its line; the next lines of an option keep its column.
    EXPECT_NE(help.find("  --revive accept|decline  the revive screen's answer (default accept)\n"), std::string::npos);
    // The text starts after 18 characters: two spaces, the 11 of "--matches N" and five of
    // padding. The continuation line is indented by the same 18.
    EXPECT_NE(help.find("  --matches N     play N whole matches in a row: game over, back to the hall, next\n"
                        "                  match (default 1; 0: boot to the hall, then quit)\n"),
              std::string::npos);

    // RunExactly is used because Run would add --data-dir to the command line. The outcome holds
    // standard output and error together, so equality with the help text also proves that nothing
    // else was printed.
    ArenaInstall install("options-help", Content::Shared);
    const auto outcome = install.RunExactly({"--help"});
    EXPECT_EQ(outcome.exitStatus, 0);
    EXPECT_EQ(outcome.output, help);
}

} // namespace
} // namespace Arena
