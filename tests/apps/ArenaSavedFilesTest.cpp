// The arena program on a damaged data folder: each saved file damaged each way a device can
// damage it. The boot goes on, the damaged file (also one that cannot be read at all) is kept
// aside, every other file keeps its data, and the next run saves again.
#include "tests/apps/ArenaProgram.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <ostream>
#include <random>
#include <regex>
#include <string>
#include <vector>

namespace Arena {
namespace {

namespace fs = std::filesystem;

enum class Damage { Half, FlippedByte, Empty, RandomBytes, Folder, Unreadable };

const char* DamageName(Damage d) {
    switch (d) {
    case Damage::Half: return "Half";
    case Damage::FlippedByte: return "FlippedByte";
    case Damage::Empty: return "Empty";
    case Damage::RandomBytes: return "RandomBytes";
    case Damage::Folder: return "Folder";
    case Damage::Unreadable: return "Unreadable";
    }
    return "?";
}

/// One file the program saves, and how a run shows that it kept the file's data.
struct SavedFile {
    const char* name;
    const char* path;      ///< below the data folder
    bool model;            ///< an enciphered data-model file (its saves are logged with their text)
    const char* kept;      ///< a model: in the text of its last save; else: in the file
};

// The finished games (integer slot 1) are 2 in the prepared folder, 3 after one more match.
const SavedFile kFiles[] = {
    {"UserData", "LocalFile/UserData/UserData.txt", false, R"("Key":"Probe","StrVar":"勇者","IntVar":7)"},
    {"LocalData", "LocalFile/Arena/MVRLoaclDataManager.txt", true, R"("IntSavedArray":[0,3,)"},
    {"PlayerPrefs", "PlayerPrefs.json", false, R"("Probe": "勇者")"},
};

struct DamageCase {
    SavedFile file;
    Damage damage;
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.file.name << " " << DamageName(c.damage); }

std::vector<DamageCase> AllCases() {
    std::vector<DamageCase> cases;
    for (const SavedFile& f : kFiles)
        for (Damage d : {Damage::Half, Damage::FlippedByte, Damage::Empty, Damage::RandomBytes, Damage::Folder,
                         Damage::Unreadable})
            cases.push_back({f, d});
    return cases;
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

/// The text of the last save of a data-model file in a run's output; empty when none.
std::string LastSave(const std::string& output, const SavedFile& file) {
    const std::string name = fs::path(file.path).filename().string();
    const std::regex save(std::regex_replace(name, std::regex(R"(\.)"), R"(\.)") + R"re(\]  str\[(\{.*\})\])re");
    std::string last;
    for (auto it = std::sregex_iterator(output.begin(), output.end(), save); it != std::sregex_iterator(); ++it)
        last = (*it)[1];
    return last;
}

/// Whether the run shows that it kept the data of `file`.
bool KeptData(const fs::path& folder, const SavedFile& file, const std::string& output) {
    const std::string text = file.model ? LastSave(output, file) : ReadAll(folder / file.path);
    return text.find(file.kept) != std::string::npos;
}

/// The entries beside `path` that keep it aside (path + ".corrupt", ".corrupt1", ...).
std::vector<fs::path> KeptAside(const fs::path& path) {
    std::vector<fs::path> out;
    for (const auto& entry : fs::directory_iterator(path.parent_path()))
        if (entry.path().filename().string().starts_with(path.filename().string() + ".corrupt")) out.push_back(entry.path());
    return out;
}

/// An unreadable file for this process: no read permission; for root, who reads every file, a
/// link to itself, which nobody can open. The file's own bytes wait beside it (".real").
void MakeUnreadable(const fs::path& path) {
    if (::geteuid() != 0) {
        fs::permissions(path, fs::perms::none);
        return;
    }
    fs::rename(path, fs::path(path.string() + ".real"));
    fs::create_symlink(path.filename(), path);
}

/// Damages the file; answers its bytes afterwards (empty for a folder or an unreadable file).
std::string Apply(Damage damage, const SavedFile& file, const fs::path& path) {
    std::string bytes = ReadAll(path);
    EXPECT_FALSE(bytes.empty()) << path;
    switch (damage) {
    case Damage::Half: bytes.resize(bytes.size() / 2); break;
    case Damage::FlippedByte: {
        // In the middle byte of "勇" where the text has it, else in the middle of the cipher text.
        const std::size_t brave = bytes.find("\xE5\x8B\x87");
        bytes[file.model ? bytes.size() / 2 : brave + 1] ^= 0x40;
        break;
    }
    case Damage::Empty: bytes.clear(); break;
    case Damage::RandomBytes: {
        std::mt19937 random(31u);
        bytes.assign(std::max<std::size_t>(bytes.size(), 64), '\0');
        std::generate(bytes.begin(), bytes.end(), [&] { return static_cast<char>(random()); });
        break;
    }
    case Damage::Folder:
        fs::remove(path);
        fs::create_directories(path / "inside");
        WriteAll(path / "inside/kept.txt", "kept");
        return {};
    case Damage::Unreadable: MakeUnreadable(path); return {};
    }
    WriteAll(path, bytes);
    return bytes;
}

/// One install whose data folder was prepared once: two matches played, and a record in the
/// user data and the stored preferences that the game itself does not write.
class ArenaSavedFilesTest : public ::testing::TestWithParam<DamageCase> {
protected:
    static void SetUpTestSuite() {
        s_install = new ArenaInstall("saved-files", Content::Shared);
        s_prepared = s_install->Root() / "prepared";
        const auto first = s_install->Run({"--matches", "1", "--seed", "1"});
        ASSERT_EQ(first.exitStatus, 0) << first.output;
        const fs::path data = s_install->Persistent();
        WriteAll(data / kFiles[0].path,
                 R"({"UserDataList":[{"Key":"Probe","StrVar":"勇者","IntVar":7,"FloatVar":0.5}]})");
        std::string prefs = ReadAll(data / "PlayerPrefs.json");
        const std::size_t strings = prefs.find("\"strings\": {");
        ASSERT_NE(strings, std::string::npos) << prefs;
        prefs.replace(strings, std::string("\"strings\": {").size(), "\"strings\": {\n    \"Probe\": \"勇者\"");
        WriteAll(data / "PlayerPrefs.json", prefs);
        const auto second = s_install->Run({"--matches", "1", "--seed", "1"});
        ASSERT_EQ(second.exitStatus, 0) << second.output;
        fs::copy(data, s_prepared, fs::copy_options::recursive);
    }
    static void TearDownTestSuite() {
        delete s_install;
        s_install = nullptr;
    }
    void SetUp() override {
        ASSERT_NE(s_install, nullptr);
        ASSERT_TRUE(fs::exists(s_prepared)) << "the data folder could not be prepared";
        fs::remove_all(s_install->Persistent());
        fs::copy(s_prepared, s_install->Persistent(), fs::copy_options::recursive);
    }

    static ArenaInstall* s_install;
    static fs::path s_prepared;
};

ArenaInstall* ArenaSavedFilesTest::s_install = nullptr;
fs::path ArenaSavedFilesTest::s_prepared;

TEST_P(ArenaSavedFilesTest, TheBootGoesOnTheOtherFilesKeepTheirDataAndTheNextSaveWorks) {
    const DamageCase& c = GetParam();
    const fs::path data = s_install->Persistent();
    const fs::path path = data / c.file.path;
    const std::string damaged = Apply(c.damage, c.file, path);
    const fs::file_type damagedType = fs::symlink_status(path).type();

    const auto run = s_install->Run({"--matches", "1", "--seed", "1"});
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_NE(run.output.find("match 1: "), std::string::npos) << "the match was played";

    // The damaged file is kept aside, also one nobody can read, and a fresh one is saved.
    const std::vector<fs::path> aside = KeptAside(path);
    ASSERT_EQ(aside.size(), 1u) << run.output;
    EXPECT_EQ(fs::symlink_status(aside[0]).type(), damagedType);
    if (c.damage != Damage::Folder && c.damage != Damage::Unreadable) {
        EXPECT_EQ(ReadAll(aside[0]), damaged);
    }
    EXPECT_EQ(fs::symlink_status(path).type(), fs::file_type::regular) << "a fresh file was saved";
    EXPECT_NE(run.output.find(path.string()), std::string::npos) << "the output names the file";
    for (const SavedFile& other : kFiles) {
        if (std::string(other.name) == c.file.name) continue;
        EXPECT_TRUE(KeptData(data, other, run.output)) << other.name << " lost its data\n" << run.output;
        EXPECT_TRUE(KeptAside(data / other.path).empty()) << other.name;
    }

    // The next run saves every file again.
    const auto next = s_install->Run({"--matches", "1", "--seed", "1"});
    ASSERT_EQ(next.exitStatus, 0) << next.output;
    EXPECT_EQ(KeptAside(path).size(), aside.size()) << next.output;
    EXPECT_EQ(fs::symlink_status(path).type(), fs::file_type::regular);
    if (c.file.model) {
        EXPECT_NE(LastSave(next.output, c.file), "") << next.output;
    }
}

INSTANTIATE_TEST_SUITE_P(Arena, ArenaSavedFilesTest, ::testing::ValuesIn(AllCases()),
                         [](const auto& info) {
                             return std::string(info.param.file.name) + DamageName(info.param.damage);
                         });

} // namespace
} // namespace Arena
