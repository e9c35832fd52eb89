/*
 * Checks a key-value store that lives in memory and reaches a JSON file in the player's persistent
 * folder only through Save. Most tests set values, save, load again and compare, because Load
 * replaces what is in memory by what the file holds. Others put damaged or blocked files in the
 * way and check that the old data survives, on disk or moved aside, and that an error is logged.
 * The store belongs to the folder and outlives the player, so each test works in a new temporary
 * folder.
 */
#include "engine/app/PlayerPrefs.h"

#include "engine/log/Debug.h"
#include "engine/player/Player.h"
#include "tests/support/FilePermissions.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// mkdtemp writes the chosen name over the six X characters, which is why it needs the string's own
// writable buffer and why pattern is the real path afterwards.
fs::path MakeTempFolder() {
    std::string pattern = (fs::temp_directory_path() / "prefs_test_XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    return pattern;
}

// A missing file and an empty one both give "", so tests that care check for existence separately.
// Binary mode keeps the bytes comparable.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stream is closed on return, so the text is in the file before the store looks at it.
void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

/// Collects the error lines of the console, from any thread.
class ErrorLog {
public:
    // The listener is registered in the body, when the mutex and the lines already exist, since a
    // message may arrive from another thread at once. It captures this, so the object must stay
    // where it is until the destructor removes the listener.
    ErrorLog() {
        m_id = Debug::AddListener(
            [this](const std::string& message, LogType type) {
                if (type != LogType::Error) return;
                std::lock_guard lock(m_mutex);
                m_lines.push_back(message);
            },
            true);
    }
    ~ErrorLog() { Debug::RemoveListener(m_id); }

    // Hands out a copy made under the lock, so the caller can go through it while other threads
    // still log.
    std::vector<std::string> Lines() {
        std::lock_guard lock(m_mutex);
        return m_lines;
    }
    // Takes no lock of its own: Lines does, and a std::mutex must not be locked twice by the same
    // thread.
    bool Mentions(const std::string& text) {
        for (const std::string& line : Lines())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

private:
    int m_id = 0;
    std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

/// A player whose persistent folder is a fresh temporary folder, hence a fresh store.
class PlayerPrefsTest : public ::testing::Test {
protected:
    // A test may leave the folder without write permission, so the owner's rights are given back
    // before deleting. The error_code overloads keep a failed cleanup from throwing.
    void TearDown() override {
        m_player.reset();
        std::error_code ec;
        fs::permissions(m_folder, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(m_folder, ec);
    }

    fs::path File() const { return m_folder / "PlayerPrefs.json"; }
    // The name under which a file that cannot be read is kept.
    fs::path Aside() const { return m_folder / "PlayerPrefs.json.corrupt"; }

    // Must stay above m_player, whose settings are made from this path.
    fs::path m_folder = MakeTempFolder();
    std::unique_ptr<Player> m_player =
        std::make_unique<Player>(PlayerSettings{.persistentDataPath = m_folder.string()});
    // Built after the player, so it collects only errors logged from then on.
    ErrorLog m_errors;
};

TEST_F(PlayerPrefsTest, UsageExample) {
    PlayerPrefs::SetInt("coins", 120);
    PlayerPrefs::SetFloat("volume", 0.75f);
    PlayerPrefs::SetString("name", "Ayla");
    ASSERT_TRUE(PlayerPrefs::Save());
    ASSERT_TRUE(fs::exists(File()));

    PlayerPrefs::SetInt("coins", 0);  // unsaved, dropped by the reload
    // Reads the file again and drops what is in memory, including the 0 set above.
    ASSERT_TRUE(PlayerPrefs::Load());
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 120);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.75f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ayla");
    EXPECT_TRUE(m_errors.Lines().empty());
}

// The default is returned as given and is not stored.
TEST_F(PlayerPrefsTest, MissingKeysAnswerTheDefault) {
    EXPECT_FALSE(PlayerPrefs::HasKey("absent"));
    EXPECT_EQ(PlayerPrefs::GetInt("absent"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("absent", -7), -7);
    EXPECT_EQ(PlayerPrefs::GetFloat("absent"), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetFloat("absent", 2.5f), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetString("absent"), "");
    EXPECT_EQ(PlayerPrefs::GetString("absent", "fallback"), "fallback");
    EXPECT_FALSE(PlayerPrefs::HasKey("absent"));  // reading does not create the key
}

// The kinds are kept strictly apart: an int 3 is neither the float 3 nor the string "3", and
// asking for another kind gives the caller's default instead of a conversion. A key has one kind
// at a time, so setting a float on "changed" removes the int.
TEST_F(PlayerPrefsTest, EachKeyKeepsItsKindThroughASave) {
    PlayerPrefs::SetInt("i", 3);
    PlayerPrefs::SetFloat("f", 3.0f);
    PlayerPrefs::SetString("s", "3");
    PlayerPrefs::SetInt("changed", 1);
    PlayerPrefs::SetFloat("changed", 1.5f);  // another kind replaces the value
    ASSERT_TRUE(PlayerPrefs::Save());
    ASSERT_TRUE(PlayerPrefs::Load());

    EXPECT_EQ(PlayerPrefs::GetInt("i", -1), 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetString("i", "d"), "d");

    EXPECT_EQ(PlayerPrefs::GetFloat("f", -1.0f), 3.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("f", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("f", "d"), "d");

    EXPECT_EQ(PlayerPrefs::GetString("s", "d"), "3");
    EXPECT_EQ(PlayerPrefs::GetInt("s", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("s", -1.0f), -1.0f);

    EXPECT_EQ(PlayerPrefs::GetInt("changed", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("changed"), 1.5f);
    EXPECT_TRUE(PlayerPrefs::HasKey("i"));
    EXPECT_TRUE(PlayerPrefs::HasKey("f"));
    EXPECT_TRUE(PlayerPrefs::HasKey("s"));
}

TEST_F(PlayerPrefsTest, EdgeValuesSurviveASave) {
    const float floats[] = {0.1f, -0.0f, std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
    const int ints[] = {std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 0, -1};
    // The length of 10 is given explicitly, as the string would otherwise end at its embedded zero
    // byte.
    const std::string strings[] = {"", "quote \" and backslash \\", "line\nbreak\ttab", "Grüße, 你好, 🎮",
                                   std::string("nul\0inside", 10)};
    for (size_t i = 0; i < std::size(floats); ++i) PlayerPrefs::SetFloat("f" + std::to_string(i), floats[i]);
    for (size_t i = 0; i < std::size(ints); ++i) PlayerPrefs::SetInt("i" + std::to_string(i), ints[i]);
    for (size_t i = 0; i < std::size(strings); ++i) PlayerPrefs::SetString("s" + std::to_string(i), strings[i]);
    // Kept out of the table because NaN is not equal to itself and needs isnan.
    PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    PlayerPrefs::SetString("", "empty key");
    PlayerPrefs::SetInt("ключ 🔑", 5);

    ASSERT_TRUE(PlayerPrefs::Save());
    ASSERT_TRUE(PlayerPrefs::Load());

    for (size_t i = 0; i < std::size(floats); ++i) {
        // 42 is not among the stored values, so a lost key cannot pass as a stored one.
        float got = PlayerPrefs::GetFloat("f" + std::to_string(i), 42.0f);
        EXPECT_EQ(got, floats[i]) << i;
        // -0.0 and 0.0 compare equal, so the sign needs a check of its own.
        EXPECT_EQ(std::signbit(got), std::signbit(floats[i])) << i;
    }
    for (size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(PlayerPrefs::GetInt("i" + std::to_string(i), 42), ints[i]) << i;
    for (size_t i = 0; i < std::size(strings); ++i)
        EXPECT_EQ(PlayerPrefs::GetString("s" + std::to_string(i), "x"), strings[i]) << i;
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
    EXPECT_EQ(PlayerPrefs::GetString(""), "empty key");
    EXPECT_EQ(PlayerPrefs::GetInt("ключ 🔑"), 5);
    EXPECT_TRUE(m_errors.Lines().empty());
}

TEST_F(PlayerPrefsTest, DeletionsReachTheFileOnSave) {
    PlayerPrefs::SetInt("keep", 1);
    PlayerPrefs::SetInt("drop", 2);
    ASSERT_TRUE(PlayerPrefs::Save());

    PlayerPrefs::DeleteKey("drop");
    // Deleting a key that does not exist is allowed and changes nothing.
    PlayerPrefs::DeleteKey("never-there");
    EXPECT_FALSE(PlayerPrefs::HasKey("drop"));
    EXPECT_EQ(PlayerPrefs::GetInt("drop", -1), -1);
    ASSERT_TRUE(PlayerPrefs::Save());
    ASSERT_TRUE(PlayerPrefs::Load());
    EXPECT_TRUE(PlayerPrefs::HasKey("keep"));
    EXPECT_FALSE(PlayerPrefs::HasKey("drop"));

    // Empties the store in memory only; it takes a Save for the file to follow.
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("keep"));
    ASSERT_TRUE(PlayerPrefs::Load());  // not saved yet: the file still has it
    EXPECT_TRUE(PlayerPrefs::HasKey("keep"));
    PlayerPrefs::DeleteAll();
    ASSERT_TRUE(PlayerPrefs::Save());
    ASSERT_TRUE(PlayerPrefs::Load());
    EXPECT_FALSE(PlayerPrefs::HasKey("keep"));
}

TEST_F(PlayerPrefsTest, AnExistingFileIsLoadedOnFirstUse) {
    // There is no Load call in this test: the first read brings the file in. "whole" is written as
    // an integer and still counts as a float because of the section it stands in.
    WriteFile(File(), R"({"ints": {"level": 9}, "floats": {"speed": 1.25, "whole": 2}, "strings": {"hero": "Kai"},
                        "comment": "unknown members are ignored"})");
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 9);
    EXPECT_EQ(PlayerPrefs::GetFloat("speed"), 1.25f);
    EXPECT_EQ(PlayerPrefs::GetFloat("whole"), 2.0f);
    EXPECT_EQ(PlayerPrefs::GetString("hero"), "Kai");
    EXPECT_TRUE(m_errors.Lines().empty());
}

TEST_F(PlayerPrefsTest, SaveNeverLeavesATemporaryFileBehind) {
    PlayerPrefs::SetString("a", "b");
    ASSERT_TRUE(PlayerPrefs::Save());
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(m_folder)) names.push_back(entry.path().filename().string());
    // The folder must hold exactly the one file.
    EXPECT_EQ(names, std::vector<std::string>{"PlayerPrefs.json"});
    EXPECT_TRUE(nlohmann::json::accept(ReadFile(File())));
}

TEST_F(PlayerPrefsTest, ASaveThatChangesNothingLeavesTheFileAsItIs) {
    PlayerPrefs::SetInt("a", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    // The inode number tells whether the file was replaced. The new file is written beside the old
    // one, so the two exist at the same time and cannot share a number. A failed stat gives 0.
    const auto inode = [this] {
        struct stat st {};
        return ::stat(File().c_str(), &st) == 0 ? st.st_ino : 0;
    };
    const auto first = inode();
    ASSERT_NE(first, 0u);
    // Each write replaces the file by a new one; a save of the same contents writes nothing.
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(inode(), first);
    PlayerPrefs::SetInt("a", 2);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_NE(inode(), first);
    ASSERT_TRUE(PlayerPrefs::Load());
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 2);
    // A file changed behind the store's back is written again.
    const std::string saved = ReadFile(File());
    { std::ofstream(File(), std::ios::trunc) << "{}"; }
    // Nothing changed in memory since the last save, so the store can only notice the difference
    // by looking at the file itself.
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(ReadFile(File()), saved);
    EXPECT_TRUE(m_errors.Lines().empty());
}

TEST_F(PlayerPrefsTest, SaveCreatesAMissingPersistentFolder) {
    // The fixture's player has to go before another one takes its place as the current player.
    m_player.reset();
    fs::path nested = m_folder / "a" / "b";
    Player player(PlayerSettings{.persistentDataPath = nested.string()});
    PlayerPrefs::SetInt("x", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_TRUE(fs::exists(nested / "PlayerPrefs.json"));
}

// Runs the same checks for each damaged file text, on the same fixture.
class PlayerPrefsCorrupt : public PlayerPrefsTest, public ::testing::WithParamInterface<const char*> {};

// About a million opening brackets, enough to exhaust the stack of a parser that recurses for each
// level. It is a constant of the file because the parameter list takes only a pointer to its
// characters.
const std::string kOpenBrackets(1 << 20, '[');

TEST_P(PlayerPrefsCorrupt, IsKeptAsideLoggedAndReplacedByAnEmptyStore) {
    const std::string bad = GetParam();
    WriteFile(File(), bad);

    // The first access loads the file. Key "a" must be missing even where part of the text could
    // be read, such as a valid int beside a string of the same name: a damaged file is dropped as
    // a whole.
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("a", -1), -1);
    EXPECT_TRUE(m_errors.Mentions(File().string())) << "errors must name the file";
    EXPECT_FALSE(fs::exists(File()));
    ASSERT_TRUE(fs::exists(Aside()));
    // The file was moved, not rewritten: its bytes are kept exactly.
    EXPECT_EQ(ReadFile(Aside()), bad);

    PlayerPrefs::SetInt("a", 5);
    ASSERT_TRUE(PlayerPrefs::Save());
    ASSERT_TRUE(PlayerPrefs::Load());
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 5);
    // A later save and load leave the copy alone.
    EXPECT_EQ(ReadFile(Aside()), bad);
}

INSTANTIATE_TEST_SUITE_P(, PlayerPrefsCorrupt,
                         ::testing::Values("",                                         // empty file
                                           "{\"ints\": {\"a\": 1",                     // cut short
                                           "\xff\xfe garbage \x01",                   // binary
                                           "{\"strings\": {\"a\": \"\xc3\x28\"}}",    // bad UTF-8
                                           "[1, 2, 3]",                                // not an object
                                           "{\"ints\": [1]}",                          // section not an object
                                           "{\"ints\": {\"a\": \"one\"}}",             // wrong value kind
                                           "{\"ints\": {\"a\": 1.5}}",                 // float in ints
                                           "{\"ints\": {\"a\": 99999999999}}",         // beyond int
                                           "{\"floats\": {\"a\": 1e300}}",             // beyond float
                                           "{\"floats\": {\"a\": \"fast\"}}",          // unknown float name
                                           "{\"ints\": {\"a\": 1}, \"strings\": {\"a\": \"x\"}}",  // two kinds
                                           kOpenBrackets.c_str()));                     // hostile nesting

TEST_F(PlayerPrefsTest, AFileKeptAsideEarlierIsNotReplacedByTheNextOne) {
    WriteFile(Aside(), "kept before");
    WriteFile(File(), "not json");
    // The name for the kept file is already taken, so the next one gets a number: "not json" ends
    // up in the file ending in corrupt1, and the error names that place.
    EXPECT_FALSE(PlayerPrefs::Load());
    EXPECT_EQ(ReadFile(Aside()), "kept before");
    EXPECT_EQ(ReadFile(m_folder / "PlayerPrefs.json.corrupt1"), "not json");
    EXPECT_TRUE(m_errors.Mentions((m_folder / "PlayerPrefs.json.corrupt1").string()));
}

TEST_F(PlayerPrefsTest, AnExplicitLoadOfACorruptFileAnswersFalse) {
    PlayerPrefs::SetInt("a", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    WriteFile(File(), "not json");
    EXPECT_FALSE(PlayerPrefs::Load());
    // The value from before is gone as well: a failed load leaves an empty store, not the earlier
    // contents.
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(fs::exists(Aside()));
    EXPECT_TRUE(m_errors.Mentions(File().string()));
}

TEST_F(PlayerPrefsTest, AnUnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    fs::create_directory(File());  // a folder where the file should be cannot be read as one
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(m_errors.Mentions(File().string()));
    // The folder is moved aside like a file, which frees the name for the next save.
    EXPECT_TRUE(fs::is_directory(Aside()));
    PlayerPrefs::SetInt("a", 2);
    EXPECT_TRUE(PlayerPrefs::Save());
}

TEST_F(PlayerPrefsTest, AFailedWriteKeepsTheOldFile) {
    PlayerPrefs::SetInt("a", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    const std::string before = ReadFile(File());

    // The temporary file cannot be created while a folder holds its name, even for root.
    fs::create_directory(m_folder / "PlayerPrefs.json.tmp");
    PlayerPrefs::SetInt("a", 2);
    // A blocked temporary file makes the save fail before the real file is touched.
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_TRUE(m_errors.Mentions(File().string()));
    EXPECT_EQ(ReadFile(File()), before);
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 2);  // the store keeps the unsaved value

    fs::remove(m_folder / "PlayerPrefs.json.tmp");
    // No value was set since the failure; the store still knows that 2 has not been written.
    EXPECT_TRUE(PlayerPrefs::Save());
    ASSERT_TRUE(PlayerPrefs::Load());
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 2);
}

TEST_F(PlayerPrefsTest, SaveIntoAReadOnlyFolderFailsAndKeepsTheOldFile) {
    PlayerPrefs::SetInt("a", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    const std::string before = ReadFile(File());

    // The owner may still list and read the folder but cannot create files in it.
    fs::permissions(m_folder, fs::perms::owner_read | fs::perms::owner_exec);
    PlayerPrefs::SetInt("a", 2);
    {
        // Permission bits do not bind root, so the test depends on this object making them apply
        // and asserts that it does before relying on it. The block limits it to the one save.
        testsupport::FilePermissionsApply asAnyone;
        ASSERT_TRUE(testsupport::FilePermissionsApply::Holds());
        EXPECT_FALSE(PlayerPrefs::Save());
    }
    EXPECT_TRUE(m_errors.Mentions(File().string()));
    EXPECT_EQ(ReadFile(File()), before);
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 2);  // the store keeps the unsaved value
    fs::permissions(m_folder, fs::perms::owner_all);
    ASSERT_TRUE(PlayerPrefs::Load());
    // The file still holds the 1 of the first save, and loading drops the unsaved 2.
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
}

TEST_F(PlayerPrefsTest, InvalidUtf8IsRefusedAndLeavesTheStoreUsable) {
    // The byte c3 opens a two-byte character, but 28, an opening parenthesis, cannot continue it.
    // The value below ends in ff, which does not occur in UTF-8 at all.
    const std::string badKey = "k\xc3\x28";
    PlayerPrefs::SetInt(badKey, 1);
    PlayerPrefs::SetString("good", "v\xff");
    // One error for the bad key and one for the bad value; neither call stores anything, so the
    // save below still works.
    EXPECT_EQ(m_errors.Lines().size(), 2u);
    EXPECT_FALSE(PlayerPrefs::HasKey(badKey));
    EXPECT_FALSE(PlayerPrefs::HasKey("good"));
    PlayerPrefs::SetString("good", "v");
    EXPECT_TRUE(PlayerPrefs::Save());
    ASSERT_TRUE(PlayerPrefs::Load());
    EXPECT_EQ(PlayerPrefs::GetString("good"), "v");
}

// A store stays in memory for the life of the process and is chosen by the folder of the current
// player. The value 1 returns with a new player on the first folder although it was not saved, and
// the 2 of the other folder does not mix with it.
TEST_F(PlayerPrefsTest, EachPersistentFolderHasItsOwnProcessWideStore) {
    PlayerPrefs::SetInt("shared", 1);  // never saved: lives in memory only
    m_player.reset();
    fs::path other = MakeTempFolder();
    {
        Player player(PlayerSettings{.persistentDataPath = other.string()});
        EXPECT_FALSE(PlayerPrefs::HasKey("shared"));
        PlayerPrefs::SetInt("shared", 2);
    }
    {
        Player player(PlayerSettings{.persistentDataPath = m_folder.string()});
        EXPECT_EQ(PlayerPrefs::GetInt("shared"), 1);
    }
    fs::remove_all(other);
}

TEST(PlayerPrefsWithoutPlayer, KeepsValuesInMemoryButCannotSave) {
    // Without a player there is no folder to save into, which is the case under test.
    ASSERT_EQ(Player::Current(), nullptr);
    ErrorLog errors;
    PlayerPrefs::SetInt("memory", 4);
    EXPECT_EQ(PlayerPrefs::GetInt("memory"), 4);
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_FALSE(errors.Lines().empty());
    // This store also outlives the test, so it is emptied for those that follow.
    PlayerPrefs::DeleteAll();
}

// Eight threads write 200 keys each, 1600 in all, with no key shared between threads. Each saves
// at k = 0, 50, 100 and 150, so files are written while other threads change the store.
TEST_F(PlayerPrefsTest, ConcurrentWritersLoseNothing) {
    constexpr int kThreads = 8;
    constexpr int kKeys = 200;
    // The store is picked by the current player, which every thread shares.
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The thread number is captured by value, since the loop goes on changing t while the
        // threads run.
        threads.emplace_back([t] {
            for (int k = 0; k < kKeys; ++k) {
                std::string key = std::to_string(t) + "/" + std::to_string(k);
                PlayerPrefs::SetInt(key, k);
                if (k % 50 == 0) PlayerPrefs::Save();
            }
        });
    }
    for (auto& thread : threads) thread.join();
    // Covers the keys set after each thread's last save of its own.
    ASSERT_TRUE(PlayerPrefs::Save());
    ASSERT_TRUE(PlayerPrefs::Load());
    for (int t = 0; t < kThreads; ++t)
        for (int k = 0; k < kKeys; ++k) ASSERT_EQ(PlayerPrefs::GetInt(std::to_string(t) + "/" + std::to_string(k), -1), k);
    EXPECT_TRUE(m_errors.Lines().empty());
}

} // namespace
} // namespace engine
