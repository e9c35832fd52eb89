// The arena program on damaged content: every file the boot needs, damaged each way a device or
// a bad download could, on both resource back ends, must end the program at once with a
// non-zero status and one line naming the file and why.
#include "apps/bundletool/BundleToolWriter.h"
#include "apps/bundletool/PackageWriter.h"
#include "tests/apps/ArenaContent.h"
#include "tests/apps/ArenaProgram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string_view>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace Arena {
namespace {

namespace fs = std::filesystem;

// Damages one content file per run and checks how the program ends. AllCases pairs each entry of
// kFiles with each kind of damage; the test resolves the file's real path, applies the damage,
// runs the program on the matching back end and examines the stop line. The later tests cover
// intact content as the control, a missing data folder, a single missing table, a blocked data
// folder and an option without its value. Every test works on an install of its own, so damage
// does not carry over.
constexpr const char* kStopped = "arena: start-up stopped: ";
constexpr const char* kFrameLimit = "did not reach the hall";
/// The game has read its tables and opened its first screen.
constexpr const char* kTablesRead = "显示主UI";

// A new kind needs a case in DamageName and in Apply and an entry in the list in AllCases, which
// is written out by hand.
enum class Damage { Missing, Empty, Truncated, FlippedByte, RandomBytes, Folder };

// The result becomes part of install and test names, so it must be a plain word; the "?" after the
// switch would not be valid in a test name.
const char* DamageName(Damage d) {
    switch (d) {
    case Damage::Missing: return "Missing";
    case Damage::Empty: return "Empty";
    case Damage::Truncated: return "Truncated";
    case Damage::FlippedByte: return "FlippedByte";
    case Damage::RandomBytes: return "RandomBytes";
    case Damage::Folder: return "Folder";
    }
    return "?";
}

/// One file of the shipped content the boot needs.
struct ContentFile {
    const char* name;     ///< test-name part
    bool package;         ///< of the package back end (else classic)
    const char* file;     ///< below the back end's content folder; a prefix ending in '*' picks the one file it starts
    std::size_t flipAt;   ///< offset of the flipped byte: one the reader depends on
    // Looked for only within the stop line, next to a separate check for the damaged file's own
    // name.
    const char* expected; ///< fragment of the stop line
};

// The package config bundle is reported under its logical name data/config.pakx, although the file
// on disk starts with data_config_. The test therefore checks both names.
const ContentFile kFiles[] = {
    {"Index", false, "ABFiles.txt", 0, "ABFiles.txt"},
    // Classic-header bundles are read from byte 512 on; the header before it is not checked.
    {"Manifest", false, "Arena", 512, "Arena的Manifest文件加载失败：Arena"},
    {"ConfigBundle", false, "data/config.pakx", 500, "配置包读取失败，启动中止：data/config.pakx"},
    {"PackageVersion", true, "DefaultPackage.version", 0, "资源模块初始化失败，启动中止："},
    {"PackageManifest", true, "DefaultPackage_1.json", 0, "资源模块初始化失败，启动中止："},
    {"PackageConfigBundle", true, "data_config_*", 500, "配置包读取失败，启动中止：data/config.pakx"},
};

// Holds a copy of the ContentFile, whose text pointers refer to string literals and so stay valid
// for the whole run.
struct FailureCase {
    ContentFile file;
    Damage damage;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.file.name << " " << DamageName(c.damage); }

/// The program's stop line (after its prefix), or empty when it printed none.
std::string StopLine(const std::string& output) {
    // For output that begins with the 25-character prefix followed by "X" and a line break, at is
    // 0, from is 25 and the result is "X".
    const std::size_t at = output.find(kStopped);
    if (at == std::string::npos) return {};
    const std::size_t from = at + std::string_view(kStopped).size();
    // Without a closing line break find returns npos; the count is then still larger than what is
    // left, and substr stops at the end of the output.
    return output.substr(from, output.find('\n', from) - from);
}

// Six files times six kinds of damage give 36 cases, each run as a test with its own program
// start.
std::vector<FailureCase> AllCases() {
    std::vector<FailureCase> cases;
    for (const ContentFile& f : kFiles)
        for (Damage d : {Damage::Missing, Damage::Empty, Damage::Truncated, Damage::FlippedByte, Damage::RandomBytes, Damage::Folder})
            cases.push_back({f, d});
    return cases;
}

// A file that cannot be opened gives an empty vector, the same as an empty file; Apply relies on
// this to reject both.
std::vector<std::uint8_t> ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream closes as the function returns, so a program started afterwards sees all the bytes.
void WriteAll(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// "data_config_*" becomes the prefix "data_config_" and yields the first entry that starts with
// it. Directory order is unspecified, so the prefix must fit one file only. If none fits, the test
// is marked as failed and the literal path is returned.
fs::path Resolve(const fs::path& folder, const std::string& file) {
    if (!file.ends_with('*')) return folder / file;
    const std::string prefix = file.substr(0, file.size() - 1);
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(prefix)) return entry.path();
    ADD_FAILURE() << "no file " << file << " in " << folder;
    return folder / file;
}

void Apply(Damage damage, const fs::path& path, std::size_t flipAt) {
    std::vector<std::uint8_t> bytes = ReadAll(path);
    // The file must exist with content beforehand; otherwise Missing or Empty would change nothing
    // and the case would prove nothing.
    ASSERT_FALSE(bytes.empty()) << path;
    switch (damage) {
    case Damage::Missing: fs::remove(path); break;
    case Damage::Empty: WriteAll(path, {}); break;
    case Damage::Truncated:
        // Integer division: 1001 bytes become 500, and a single byte becomes none.
        bytes.resize(bytes.size() / 2);
        WriteAll(path, bytes);
        break;
    case Damage::FlippedByte:
        // The offset must lie inside the file: 512 needs at least 513 bytes.
        ASSERT_LT(flipAt, bytes.size());
        // XOR with a non-zero value always changes the byte, for instance 0x41 to 0xE4, and leaves
        // the file's length as it was.
        bytes[flipAt] ^= 0xA5;
        WriteAll(path, bytes);
        break;
    case Damage::RandomBytes: {
        // A fixed seed gives the same bytes on every run, so a failure can be repeated.
        std::mt19937 random(20261230u);
        // Short files grow to 64 bytes, so a file of 3 bytes is not merely replaced by 3 random
        // ones; longer files keep their size.
        bytes.resize(std::max<std::size_t>(bytes.size(), 64));
        std::generate(bytes.begin(), bytes.end(), [&] { return static_cast<std::uint8_t>(random()); });
        WriteAll(path, bytes);
        break;
    }
    case Damage::Folder:
        // The file has to go first, since a directory cannot be created under a name that is
        // taken. The name then exists but cannot be read as a file.
        fs::remove(path);
        fs::create_directories(path / "inside");
        break;
    }
}

std::vector<std::string> BackEndArgs(bool package) {
    return package ? std::vector<std::string>{"--use-new-res"} : std::vector<std::string>{};
}

class ArenaContentFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ArenaContentFailureTest, StopsAtOnceWithANonZeroStatusAndNamesTheFile) {
    const FailureCase& c = GetParam();
    ArenaInstall install(std::string(c.file.name) + DamageName(c.damage));
    const fs::path folder = c.file.package ? install.PackageContent() : install.ClassicContent();
    // Resolved before the damage, because the Missing case removes the very file the prefix search
    // has to find. The path is kept for the check of the name below.
    const fs::path damaged = Resolve(folder, c.file.file);
    Apply(c.damage, damaged, c.file.flipAt);

    const ArenaInstall::Outcome run = install.Run(BackEndArgs(c.file.package));

    EXPECT_EQ(run.exitStatus, 1) << run.output;
    // Searching the stop line instead of the whole output keeps a name logged elsewhere from
    // passing. With no stop line the searched text is empty and the check fails.
    EXPECT_NE(StopLine(run.output).find(c.file.expected), std::string::npos) << run.output;
    EXPECT_NE(StopLine(run.output).find(damaged.filename().string()), std::string::npos) << "names the file: " << run.output;
    EXPECT_EQ(run.output.find(kFrameLimit), std::string::npos) << "it must not wait out the frame limit";
    EXPECT_EQ(run.output.find(kTablesRead), std::string::npos) << "the game must not start";
}

INSTANTIATE_TEST_SUITE_P(Arena, ArenaContentFailureTest, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<FailureCase>& info) {
                             return std::string(info.param.file.name) + DamageName(info.param.damage);
                         });

class ArenaBackEndTest : public ::testing::TestWithParam<bool> {};

// The control for the damage cases: the same arguments on untouched content exit with 0 and print
// the text whose absence is checked there.
TEST_P(ArenaBackEndTest, GoodContentBootsAndExitsZero) {
    ArenaInstall install(GetParam() ? "GoodPackage" : "GoodClassic");
    const ArenaInstall::Outcome run = install.Run(BackEndArgs(GetParam()));
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_NE(run.output.find(kTablesRead), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find(kStopped), std::string::npos);
}

TEST_P(ArenaBackEndTest, WithoutTheDataFolderStopsAtOnce) {
    ArenaInstall install(GetParam() ? "NoDataPackage" : "NoDataClassic");
    fs::remove_all(install.Data());
    const ArenaInstall::Outcome run = install.Run(BackEndArgs(GetParam()));
    EXPECT_EQ(run.exitStatus, 1) << run.output;
    EXPECT_NE(run.output.find(kStopped), std::string::npos) << run.output;
    // Each back end has to name its own file: the version file for the package, the index for the
    // classic one.
    EXPECT_NE(run.output.find(GetParam() ? "DefaultPackage.version" : "ABFiles.txt"), std::string::npos) << run.output;
}


/// One table of the configuration bundle missing: the boot goes on with the others.
TEST_P(ArenaBackEndTest, AMissingTableIsLoggedAndTheOtherTablesStillLoad) {
    const bool package = GetParam();
    ArenaInstall install(package ? "OneTablePackage" : "OneTableClassic");
    const fs::path assets = install.Root() / "assets";
    fs::copy(GF_SAMPLE_ASSETS_DIR, assets, fs::copy_options::recursive);
    fs::remove(assets / "config/AINameConfig.json");
    std::ostringstream log;
    std::string error;
    // The back ends have separate writers, but both build from the same reduced asset copy, so the
    // one missing table is the only difference asked of them.
    if (package) {
        bundletool::PackageWriterOptions options;
        options.assetsDir = assets.string();
        options.outDir = install.PackageContent().string();
        ASSERT_TRUE(bundletool::WritePackage(options, log, error)) << error;
    } else {
        WriteClassicContent(install, assets);
    }

    const ArenaInstall::Outcome run = install.Run(BackEndArgs(package));

    EXPECT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_NE(run.output.find("配置文件不存在AINameConfig"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(kTablesRead), std::string::npos) << "the game still starts on the other tables";
    EXPECT_EQ(run.output.find(kStopped), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Arena, ArenaBackEndTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Package" : "Classic"; });

/// A data folder that cannot be used stops the boot with the path and the reason.
struct DataFolderCase {
    const char* name;
    bool fileAsDataDir;  ///< the data folder itself is a file (else LocalFile/ inside it is)
};

class ArenaDataFolderTest : public ::testing::TestWithParam<DataFolderCase> {};

TEST_P(ArenaDataFolderTest, AnUnusableDataFolderStopsAtOnceNamingThePath) {
    ArenaInstall install(GetParam().name);
    // The path that should be a folder: the data folder itself, or LocalFile one level below it.
    const fs::path blocked = GetParam().fileAsDataDir ? install.Persistent() : install.Persistent() / "LocalFile";
    // Only the parent is created, so that the name itself stays free for the file written next.
    fs::create_directories(blocked.parent_path());
    WriteAll(blocked, {'x'});

    const ArenaInstall::Outcome run = install.Run({});

    EXPECT_EQ(run.exitStatus, 1) << run.output;
    EXPECT_NE(run.output.find(std::string(kStopped) + "数据文件夹不可用"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(blocked.string()), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find(kFrameLimit), std::string::npos);
    EXPECT_EQ(ReadAll(blocked), std::vector<std::uint8_t>{'x'}) << "the blocking file is left alone";
}

INSTANTIATE_TEST_SUITE_P(Arena, ArenaDataFolderTest,
                         ::testing::Values(DataFolderCase{"DataDirIsAFile", true}, DataFolderCase{"LocalFileIsAFile", false}),
                         [](const ::testing::TestParamInfo<DataFolderCase>& info) { return std::string(info.param.name); });

// RunExactly is used because the option has to be the last argument. Status 2 sets a usage error
// apart from the 1 of a stopped start-up.
TEST(ArenaOptions, AnOptionGivenLastWithoutItsValueSaysItNeedsOne) {
    ArenaInstall install("Options");
    for (const char* option : {"--frames", "--data-dir"}) {
        const ArenaInstall::Outcome run = install.RunExactly({option});
        EXPECT_EQ(run.exitStatus, 2) << option;
        EXPECT_NE(run.output.find(std::string(option) + " needs a value"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("unknown option"), std::string::npos) << run.output;
    }
}

} // namespace
} // namespace Arena
