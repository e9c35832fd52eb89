// Runs of the built program compared byte for byte with recorded ones: the standard output,
// the summary file and the mixed sound of whole matches, and the standard output of every
// shipped journey, per seed. A run that plays differently, sounds different or says anything
// else fails here with the first line that differs.
// After a deliberate change of play, GF_UPDATE_GOLDEN=1 rewrites the recordings.
#include "tests/apps/ArenaProgram.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace Arena {
namespace {

void WriteFile(const std::filesystem::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

/// FNV-1a over the bytes, with their count: a recording of a sound file of megabytes.
std::string Digest(const std::string& bytes) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    std::ostringstream out;
    out << bytes.size() << " bytes, fnv1a64 " << std::hex << h << "\n";
    return out.str();
}

/// Empty when equal, else the first line that differs in both.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
    if (expected == actual) return {};
    std::istringstream a(expected), b(actual);
    std::string la, lb;
    for (int line = 1;; ++line) {
        const bool moreA = static_cast<bool>(std::getline(a, la));
        const bool moreB = static_cast<bool>(std::getline(b, lb));
        if (!moreA && !moreB) return "the texts differ only in their line ends";
        if (!moreA || !moreB || la != lb)
            return "line " + std::to_string(line) + ": recorded '" + (moreA ? la : "<end>") + "', now '" +
                   (moreB ? lb : "<end>") + "'";
    }
}

bool Updating() {
    const char* v = std::getenv("GF_UPDATE_GOLDEN");
    return v && std::string(v) == "1";
}

/// Standard output of the program run with `args` (its log on standard error is not kept),
/// with the install's folder written as "<root>" so the text does not depend on it.
std::string RunForOutput(const ArenaInstall& install, std::vector<std::string> args, int& status) {
    std::string command = "'" + (install.Root() / "arena").string() + "'";
    args.push_back("--data-dir");
    args.push_back(install.Persistent().string());
    for (const std::string& a : args) command += " '" + a + "'";
    command += " 2>/dev/null";
    std::string out;
    status = -1;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        std::array<char, 4096> buffer{};
        while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
        const int raw = ::pclose(pipe);
        if (WIFEXITED(raw)) status = WEXITSTATUS(raw);
    }
    const std::string root = install.Root().string();
    for (std::size_t at = out.find(root); at != std::string::npos; at = out.find(root, at))
        out.replace(at, root.size(), "<root>");
    return out;
}

/// Compares `actual` with the recording `name`, or records it when updating.
void ExpectRecorded(const std::string& name, const std::string& actual) {
    const std::filesystem::path file = std::filesystem::path(GF_GOLDEN_DIR) / name;
    if (Updating()) {
        WriteFile(file, actual);
        return;
    }
    ASSERT_TRUE(std::filesystem::exists(file)) << file << " is not recorded (GF_UPDATE_GOLDEN=1 records it)";
    const std::string diff = FirstDifference(ReadFile(file), actual);
    EXPECT_TRUE(diff.empty()) << name << ": " << diff;
}

struct MatchRun {
    const char* name;
    std::vector<std::string> args;
};

class ArenaMatchesGolden : public ::testing::TestWithParam<MatchRun> {};

TEST_P(ArenaMatchesGolden, OutputSummaryAndSoundAreAsRecorded) {
    const MatchRun& run = GetParam();
    ArenaInstall install(std::string("golden-") + run.name, Content::Shared);
    const auto summary = install.Root() / "summary.jsonl";
    const auto wav = install.Root() / "run.wav";
    std::vector<std::string> args = run.args;
    for (const std::string& a : {std::string("--summary"), summary.string(), std::string("--audio-out"), wav.string()})
        args.push_back(a);
    int status = -1;
    const std::string out = RunForOutput(install, args, status);
    ASSERT_EQ(status, 0) << out;
    ExpectRecorded(std::string(run.name) + ".stdout", out);
    ExpectRecorded(std::string(run.name) + ".summary.jsonl", ReadFile(summary));
    ExpectRecorded(std::string(run.name) + ".wav.digest", Digest(ReadFile(wav)));
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, ArenaMatchesGolden,
    ::testing::Values(MatchRun{"accept_seed11", {"--matches", "3", "--seed", "11", "--revive", "accept"}},
                      MatchRun{"decline_seed2", {"--matches", "6", "--seed", "2", "--revive", "decline"}},
                      MatchRun{"newres_seed5", {"--matches", "2", "--seed", "5", "--use-new-res"}}),
    [](const ::testing::TestParamInfo<MatchRun>& info) { return std::string(info.param.name); });

class ArenaJourneyGolden : public ::testing::TestWithParam<std::string> {};

/// Every journey of the shipped folder, by name: a new journey is recorded with the others.
std::vector<std::string> ShippedJourneys() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(GF_JOURNEY_DIR))
        if (entry.path().extension() == ".journey") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST_P(ArenaJourneyGolden, OutputIsAsRecorded) {
    const std::string& name = GetParam();
    ArenaInstall install("golden-journey-" + name, Content::Shared);
    int status = -1;
    const std::string out =
        RunForOutput(install, {"--script", std::string(GF_JOURNEY_DIR) + "/" + name + ".journey", "--seed", "7"}, status);
    ASSERT_EQ(status, 0) << out;
    ExpectRecorded("journey_" + name + ".stdout", out);
}

INSTANTIATE_TEST_SUITE_P(Shipped, ArenaJourneyGolden, ::testing::ValuesIn(ShippedJourneys()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
} // namespace Arena
