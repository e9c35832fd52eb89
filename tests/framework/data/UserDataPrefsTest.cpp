// The user-data preferences: the exact file, shared keys, round trips of hostile texts, the
// unchanged-content skip, failed writes retried, bad files kept aside and the 1001 reports.

#include "framework/data/UserDataPrefs.h"

#include "engine/io/SafeFile.h"
#include "engine/player/Player.h"
#include "framework/data/AppSetting.h"
#include "framework/data/DataCipher.h"
#include "framework/data/DataManagerPool.h"
#include "framework/data/FileManager.h"
#include "framework/data/GamePath.h"
#include "framework/data/UserData.h"
#include "framework/data/UserDataKey.h"
#include "tests/framework/data/DataTestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace GameFramework {
namespace {

namespace fs = std::filesystem;
using datatest::ReadText;
using datatest::WriteText;

/// The recording SDK layer with the "user data saved" events.
class PrefsSdk : public datatest::RecordingSdk {
public:
    // Saves are kept in a list of their own, apart from `reports`, so a test can tell a completed
    // write from a skipped or failed one by its size.
    void ReportSaveUserData(const std::string& info) override { savedReports.push_back(info); }
    std::vector<std::string> savedReports;
};

/// Counts the console lines containing a fragment.
class LineCounter {
public:
    // The listener captures `this`, so the counter sees only lines logged during its own lifetime
    // and must unsubscribe before it goes away.
    LineCounter() {
        m_id = engine::Debug::AddListener([this](const std::string& text, engine::LogType) { m_lines.push_back(text); },
                                          false);
    }
    ~LineCounter() { engine::Debug::RemoveListener(m_id); }
    // A copy would hold the same listener id and remove it a second time, while its own line list
    // would never be filled by the listener.
    LineCounter(const LineCounter&) = delete;
    LineCounter& operator=(const LineCounter&) = delete;

    // Counts lines, not occurrences: a line that holds the fragment twice still adds one.
    int Count(std::string_view fragment) const {
        return static_cast<int>(std::count_if(m_lines.begin(), m_lines.end(), [&](const std::string& line) {
            return line.find(fragment) != std::string::npos;
        }));
    }

private:
    int m_id = 0;
    std::vector<std::string> m_lines;
};

// The store, the path helper, the manager pool and the SDK slot are reached through statics, so
// their state outlives a test. The fixture therefore resets them on both sides of each one.
class UserDataPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        AppSetting::MineGameName = "Arena";
        UserDataPrefs::Reset();
        GamePath::Reset();
        GamePath::SetUserIdSource(nullptr);
        DataManagerPool::Instance()->Reset();
        FileManager::Instance()->Reset();
        SdkServices::Install(sdk);
    }
    void TearDown() override {
        // A test that arms a write failure can stop at a failed assertion before it disarms it;
        // clearing it here keeps the failure out of the next test.
        engine::SafeFile::ClearFailure();
        UserDataPrefs::Reset();
        GamePath::Reset();
        GamePath::SetUserIdSource(nullptr);
        DataManagerPool::Instance()->Reset();
        SdkServices::Install(nullptr);
        AppSetting::Reset();
    }

    /// The client errors of one code, as their texts.
    std::vector<std::string> Reports(int code) const {
        // Matches on the code alone and keeps the order of arrival, so comparing the result with a
        // one-element list checks both the text and that it was reported once.
        std::vector<std::string> out;
        for (const auto& r : sdk->reports)
            if (r.code == code) out.push_back(r.message);
        return out;
    }
    /// Saves, forgets everything in memory and loads the file again, as a new start would.
    void SaveAndRestart() {
        // The order matters. Without `Reset`, `OnInit` would find the store initialised and not
        // read the file. Clearing the reports drops the first-start report of the earlier
        // `OnInit`, so what remains comes from loading the saved file.
        UserDataPrefs::OnSave();
        UserDataPrefs::Reset();
        sdk->reports.clear();
        UserDataPrefs::OnInit();
    }
    std::string Path() const { return UserDataPrefs::FilePath(); }

    // Declaration order is construction order: the player's settings are built from `temp`, so the
    // folder has to be declared first and is destroyed last.
    datatest::TempFolder temp;
    engine::Player player{engine::PlayerSettings{.dataPath = temp / "data", .persistentDataPath = temp / "persistent"}};
    std::shared_ptr<PrefsSdk> sdk = std::make_shared<PrefsSdk>();
    datatest::ConsoleCapture console;
    LineCounter lines;
};

TEST_F(UserDataPrefsTest, UsageExample) {
    UserDataPrefs::OnInit();
    UserDataPrefs::SetFloat(UserDataKey::MusicGameVolume, 0.25f);
    UserDataPrefs::SetString(UserDataKey::LoginUserID, std::string("u42"));

    SaveAndRestart();

    EXPECT_FLOAT_EQ(UserDataPrefs::GetFloat(UserDataKey::MusicGameVolume, 1.0f), 0.25f);
    EXPECT_EQ(UserDataPrefs::GetString(UserDataKey::LoginUserID), "u42");
    EXPECT_EQ(UserDataPrefs::GetInt(UserDataKey::Day, 7), 7) << "no record: the default";
    // The first `OnInit` found no file and reported that; `SaveAndRestart` has cleared it, so an
    // empty list here speaks for the second load only.
    EXPECT_TRUE(sdk->reports.empty());
}

TEST_F(UserDataPrefsTest, TheFileIsPlainCompactJsonInTheUserDataFolder) {
    UserDataPrefs::OnInit();
    UserDataPrefs::SetInt(UserDataKey::FirstStart, 1);
    UserDataPrefs::OnSave();

    EXPECT_EQ(Path(), temp / "persistent/LocalFile/UserData/UserData.txt");
    // Each record carries all four fields. Only the integer was set, so the text is written as
    // null and the float as 0.
    EXPECT_EQ(ReadText(Path()), R"({"UserDataList":[{"Key":"GF_FirstStart","StrVar":null,"IntVar":1,"FloatVar":0}]})");

    UserDataPrefs::SetFloat(UserDataKey::MusicGameVolume, 0.5f);
    UserDataPrefs::SetString(UserDataKey::LoginUserID, std::string("u42"));
    UserDataPrefs::SetInt(UserDataKey::LoginUserID, 1);
    // This key already has a record, so only its float part changes: it stays first in the list
    // and keeps `IntVar` 1. Both 0.5 and -2.75 are exact in binary, so their text form has no
    // rounding digits.
    UserDataPrefs::SetFloat(UserDataKey::FirstStart, -2.75f);
    UserDataPrefs::OnSave();

    EXPECT_EQ(ReadText(Path()),
              R"({"UserDataList":[{"Key":"GF_FirstStart","StrVar":null,"IntVar":1,"FloatVar":-2.75},)"
              R"({"Key":"MusicGameVolume","StrVar":null,"IntVar":0,"FloatVar":0.5},)"
              R"({"Key":"GF_LoginUserID","StrVar":"u42","IntVar":1,"FloatVar":0}]})")
        << "records in the order their keys were first stored, each once";
}

TEST_F(UserDataPrefsTest, TheThreePartsOfAKeyAreIndependent) {
    UserDataPrefs::OnInit();
    UserDataPrefs::SetInt("k", 5);
    UserDataPrefs::SetString("k", std::string("a"));
    EXPECT_EQ(UserDataPrefs::GetInt("k"), 5);
    EXPECT_EQ(UserDataPrefs::GetString("k"), "a");

    UserDataPrefs::SetInt("n", 5);
    EXPECT_EQ(UserDataPrefs::GetString("n", "d"), "d") << "the text part was never set";
    // Text and number parts differ when unset. A text can be absent, so the caller's "d" is used;
    // a number cannot, so the record's 0 wins over the default 2. The default counts only when the
    // key has no record at all.
    EXPECT_EQ(UserDataPrefs::GetFloat("n", 2.0f), 0.0f) << "a record answers its own float part";

    UserDataPrefs::SetString("s", std::nullopt);
    EXPECT_FALSE(UserDataPrefs::HasKey("s")) << "no value changes nothing";
    UserDataPrefs::SetString("s", std::string());
    EXPECT_EQ(UserDataPrefs::GetString("s", "d"), "") << "an empty text is a value";

    // An empty key is refused without a record being made, which matches loading, where records
    // with an empty key are skipped.
    UserDataPrefs::SetInt("", 3);
    EXPECT_FALSE(UserDataPrefs::HasKey(""));
}

TEST_F(UserDataPrefsTest, BeforeOnInitEverythingAnswersDefaultsAndNothingIsWritten) {
    UserDataPrefs::SetInt("k", 5);
    UserDataPrefs::SetString("k", std::string("a"));
    // A save at this point would put an empty store in place of a file that has not been loaded
    // yet, so it must do nothing.
    UserDataPrefs::OnSave();

    EXPECT_FALSE(UserDataPrefs::IsInitialised());
    EXPECT_FALSE(UserDataPrefs::HasKey("k"));
    EXPECT_EQ(UserDataPrefs::GetInt("k", 9), 9);
    EXPECT_EQ(UserDataPrefs::GetString("k", "d"), "d");
    EXPECT_FALSE(fs::exists(Path()));

    UserDataPrefs::OnInit();
    // The early setters were dropped, not queued: initialising does not bring their values back.
    EXPECT_FALSE(UserDataPrefs::HasKey("k"));
}

// The name becomes the suffix of the generated test, so it has to be unique within the list and
// fit for an identifier.
struct HostileText {
    const char* name;
    std::string text;
};

class UserDataPrefsHostile : public UserDataPrefsTest, public ::testing::WithParamInterface<HostileText> {};

TEST_P(UserDataPrefsHostile, SurvivesTheFile) {
    const std::string& text = GetParam().text;
    UserDataPrefs::OnInit();
    UserDataPrefs::SetString(UserDataKey::MineGameMainGame, text);
    // Using the text as a key puts it in the other string field of the record. The `Day` record is
    // stored after it, so a quote or bracket that ended a string too early would also damage that
    // later record.
    UserDataPrefs::SetString(text, text);
    UserDataPrefs::SetInt(UserDataKey::Day, 3);

    SaveAndRestart();

    EXPECT_TRUE(sdk->reports.empty()) << "the file was read back without error";
    EXPECT_EQ(UserDataPrefs::GetString(UserDataKey::MineGameMainGame), text);
    EXPECT_EQ(UserDataPrefs::GetString(text), text) << "as a key too";
    EXPECT_EQ(UserDataPrefs::GetInt(UserDataKey::Day), 3) << "records after it are intact";
    EXPECT_EQ(ReadText(Path()).find('\n'), std::string::npos) << "the file is one line";
}

INSTANTIATE_TEST_SUITE_P(
    UserDataPrefs, UserDataPrefsHostile,
    ::testing::Values(HostileText{"Quote", "say \"hi\""}, HostileText{"Backslash", R"(C:\games\new\)"},
                      HostileText{"Newline", "line one\nline two\r\nthree"}, HostileText{"Tab", "a\tb"},
                      HostileText{"ControlCharacters", std::string("\x01\x1f\b\f", 4)},
                      HostileText{"Cjk", "玩家名字：小明"}, HostileText{"Emoji", "🎮 game"},
                      HostileText{"JsonInside", R"({"UserDataList":[{"Key":"x"}]},"]})"},
                      HostileText{"CommaAndColon", "a,b:c}d]e"}, HostileText{"NullWord", "null"},
                      HostileText{"Escapes", R"(\u0041\n\")"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserDataPrefsTest, AnUnchangedStoreIsNotWrittenAgain) {
    UserDataPrefs::OnInit();
    UserDataPrefs::SetInt(UserDataKey::Day, 1);
    UserDataPrefs::OnSave();
    ASSERT_TRUE(fs::exists(Path()));
    // Removing the file makes a write visible: if it exists after the next save, that save must
    // have created it.
    fs::remove(Path());

    UserDataPrefs::OnSave();

    EXPECT_FALSE(fs::exists(Path())) << "the second save wrote nothing";
    EXPECT_EQ(lines.Count("UserData数据没有发生变化，不存储"), 1);
    EXPECT_EQ(sdk->savedReports.size(), 1u);

    // One changed value is enough to end the skip, and the saved reports go from 1 to 2, one for
    // each real write.
    UserDataPrefs::SetInt(UserDataKey::Day, 2);
    UserDataPrefs::OnSave();
    EXPECT_TRUE(fs::exists(Path()));
    EXPECT_EQ(sdk->savedReports.size(), 2u);
}

TEST_F(UserDataPrefsTest, AFailedWriteKeepsTheOldFileAndIsTriedAgain) {
    UserDataPrefs::OnInit();
    UserDataPrefs::SetInt(UserDataKey::Day, 1);
    UserDataPrefs::OnSave();
    const std::string saved = ReadText(Path());
    UserDataPrefs::SetInt(UserDataKey::Day, 2);
    sdk->savedReports.clear();

    player.Step();  // the toast is shown once game time runs
    // The write is stopped just before the new content replaces the old file. That is the moment
    // when both could be lost, so the test checks that the old text is still there and the
    // temporary file is gone.
    engine::SafeFile::SetFailure({.point = engine::SafeFile::FailurePoint::BeforeReplace});
    UserDataPrefs::OnSave();

    EXPECT_EQ(ReadText(Path()), saved) << "nothing already saved is lost";
    EXPECT_FALSE(fs::exists(Path() + ".temp"));
    EXPECT_EQ(Reports(DataCipher::DataManagerSaveError).size(), 1u);
    EXPECT_TRUE(sdk->savedReports.empty()) << "a failed write is not reported as saved";
    EXPECT_EQ(sdk->toasts.size(), 1u) << "the save-error toast";

    engine::SafeFile::ClearFailure();
    UserDataPrefs::OnSave();

    // Nothing changed since the failed save, so the unchanged check must compare with the last
    // content that reached the disk. If the failed attempt counted as written, this save would be
    // skipped and `Day` would stay 1 in the file.
    EXPECT_NE(ReadText(Path()), saved) << "the same content is written on the next save";
    EXPECT_EQ(sdk->savedReports.size(), 1u);
    // Forgetting the memory first makes the value 2 come from the file, not from the store that
    // still held it.
    UserDataPrefs::Reset();
    UserDataPrefs::OnInit();
    EXPECT_EQ(UserDataPrefs::GetInt(UserDataKey::Day), 2);
}

// `prepare` is a plain function pointer, which works because the lambdas capture nothing: they act
// on the static store.
struct SaveInfoCase {
    const char* name;
    void (*prepare)();
    const char* info;
};

class UserDataPrefsSaveInfo : public UserDataPrefsTest, public ::testing::WithParamInterface<SaveInfoCase> {};

TEST_P(UserDataPrefsSaveInfo, TheSavedReportCarriesTheLoginUserId) {
    UserDataPrefs::OnInit();
    UserDataPrefs::SetInt(UserDataKey::Day, 1);
    // Has to run between the two calls: setters are ignored before `OnInit`, and the report is
    // made during `OnSave`.
    GetParam().prepare();

    UserDataPrefs::OnSave();

    EXPECT_EQ(sdk->savedReports, std::vector<std::string>{GetParam().info});
}

// The report separates a key without a record from a record without an id. Setting only the
// integer creates a record whose text is absent, and that gives the same answer as an empty text.
INSTANTIATE_TEST_SUITE_P(
    UserDataPrefs, UserDataPrefsSaveInfo,
    ::testing::Values(SaveInfoCase{"NoLoginRecord", [] {}, "空"},
                      SaveInfoCase{"OnlyTheSyncFlag", [] { UserDataPrefs::SetInt(UserDataKey::LoginUserID, 1); }, "userId空"},
                      SaveInfoCase{"EmptyId", [] { UserDataPrefs::SetString(UserDataKey::LoginUserID, std::string()); }, "userId空"},
                      SaveInfoCase{"Id", [] { UserDataPrefs::SetString(UserDataKey::LoginUserID, std::string("u42")); }, "u42"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserDataPrefsTest, LoadingKeepsTheLastRecordOfAKeyAndSkipsRecordsWithoutOne) {
    // The first "a" takes the first place with 1; the empty key, the null, the 5 and the record
    // without a key are passed over; "b" comes second. The last "a" then overwrites the first in
    // place, so the result is a(2, 1.5), b(B) and not b, a.
    WriteText(Path(), R"({"UserDataList":[{"Key":"a","IntVar":1},{"Key":"","IntVar":7},null,5,)"
                      R"({"StrVar":"x"},{"Key":"b","StrVar":"B"},{"Key":"a","IntVar":2,"FloatVar":1.5}]})");

    UserDataPrefs::OnInit();

    EXPECT_TRUE(sdk->reports.empty());
    ASSERT_EQ(UserDataPrefs::Records().size(), 2u);
    EXPECT_EQ(UserDataPrefs::Records()[0], UserVariable::BuildVariable("a", std::nullopt, 2, 1.5f));
    EXPECT_EQ(UserDataPrefs::Records()[1], UserVariable::BuildVariable("b", std::string("B")));
    EXPECT_FALSE(UserDataPrefs::HasKey(""));
}

TEST_F(UserDataPrefsTest, AFileWithoutAListIsAnEmptyStore) {
    // A valid object that lacks the list is accepted and left where it is. A list of the wrong
    // type, in contrast, counts as a damaged file.
    WriteText(Path(), R"({"Other":1})");
    UserDataPrefs::OnInit();
    EXPECT_TRUE(sdk->reports.empty());
    EXPECT_TRUE(UserDataPrefs::Records().empty());
    EXPECT_TRUE(fs::exists(Path()));
}

TEST_F(UserDataPrefsTest, AMissingFileIsReportedOnceAsAFirstStart) {
    UserDataPrefs::OnInit();
    // The second call must stop before it looks for the file: it logs one line and adds no second
    // report, which would also show up in the exact comparison below.
    UserDataPrefs::OnInit();

    EXPECT_EQ(Reports(UserDataPrefs::UserDataReadError), std::vector<std::string>{"文件不存在"});
    EXPECT_EQ(lines.Count("UserDataPrefs已经初始化"), 1);
    EXPECT_TRUE(UserDataPrefs::IsInitialised());
    EXPECT_TRUE(UserDataPrefs::Records().empty());
}

struct BadUserData {
    const char* name;
    std::string content;
};

class UserDataPrefsBadFile : public UserDataPrefsTest, public ::testing::WithParamInterface<BadUserData> {};

TEST_P(UserDataPrefsBadFile, IsKeptAsideAndReportedBeforeTheDefaultsAreUsed) {
    const std::string& bad = GetParam().content;
    WriteText(Path(), bad);

    UserDataPrefs::OnInit();

    // Loading is all or nothing. In `CutInsideAString` a complete `Day` record stands before the
    // damage, and still no record is taken over.
    EXPECT_TRUE(UserDataPrefs::Records().empty());
    EXPECT_EQ(Reports(UserDataPrefs::UserDataReadError), std::vector<std::string>{"数据解析失败"});
    // Two reports with different codes are expected for one bad file: the store's own about the
    // parsing, and one about keeping the file aside.
    EXPECT_EQ(Reports(DataCipher::DataManagerReadError).size(), 1u) << "the file was kept aside";
    EXPECT_FALSE(fs::exists(Path()));
    EXPECT_EQ(ReadText(Path() + ".corrupt"), bad);

    // The bad file has left the normal path, so this save creates a new file there and the copy
    // has to stay byte for byte the same.
    UserDataPrefs::SetInt(UserDataKey::Day, 4);
    UserDataPrefs::OnSave();
    EXPECT_EQ(ReadText(Path() + ".corrupt"), bad) << "the next save cannot destroy it";
    EXPECT_NE(ReadText(Path()).find(R"("Key":"Day")"), std::string::npos);
}

// Numbers must fit their field exactly: 1.5 is not rounded, and 1e10 is above the 32-bit limit of
// 2147483647. 1099511627776 is 2^40, whose low 32 bits are all zero, so a plain narrowing would
// quietly give 0. 1e40 is beyond the largest float, about 3.4e38. The 100000 open brackets would
// exhaust the stack of a parser that recurses without a depth limit.
INSTANTIATE_TEST_SUITE_P(
    UserDataPrefs, UserDataPrefsBadFile,
    ::testing::Values(BadUserData{"Empty", ""}, BadUserData{"NotJson", "volume=1"},
                      BadUserData{"Truncated", R"({"UserDataList":[{"Key":"Day","IntVar":)"},
                      BadUserData{"CutInsideAString",
                                  R"({"UserDataList":[{"Key":"Day","StrVar":null,"IntVar":3,"FloatVar":0},{"Key":"Na)"},
                      BadUserData{"CutInsideAnObject", R"({"UserDataList":[{"Key":"Day","StrVar":null,"IntVar":3,"FloatVar":0})"},
                      BadUserData{"CutBeforeTheRootCloses",
                                  R"({"UserDataList":[{"Key":"Day","StrVar":null,"IntVar":3,"FloatVar":0}])"},
                      BadUserData{"ArrayRoot", R"([{"Key":"Day"}])"},
                      BadUserData{"ListNotAnArray", R"({"UserDataList":5})"},
                      BadUserData{"FractionForAnInteger", R"({"UserDataList":[{"Key":"Day","IntVar":1.5}]})"},
                      BadUserData{"IntegerBeyond32Bits", R"({"UserDataList":[{"Key":"Day","IntVar":1e10}]})"},
                      BadUserData{"TwoToTheFortyForAnInteger",
                                  R"({"UserDataList":[{"Key":"Day","IntVar":1099511627776}]})"},
                      BadUserData{"FloatBeyond32Bits", R"({"UserDataList":[{"Key":"Day","FloatVar":1e40}]})"},
                      // "勇" is E5 8B 87; one bit flipped in its middle byte leaves no UTF-8.
                      BadUserData{"FlippedByteInAName",
                                  "{\"UserDataList\":[{\"Key\":\"Name\",\"StrVar\":\"\xE5\xCB\x87者\"}]}"},
                      BadUserData{"DeeplyNested", std::string(100000, '[')}),
    [](const auto& info) { return std::string(info.param.name); });

// `make` puts something other than a regular file at the path it is given; the folder above
// already exists when it runs.
struct NonFileUserData {
    const char* name;
    void (*make)(const fs::path& path);
};

class UserDataPrefsNonFile : public UserDataPrefsTest, public ::testing::WithParamInterface<NonFileUserData> {};

TEST_P(UserDataPrefsNonFile, InPlaceOfTheFileIsKeptAsideSoTheNextSaveWorks) {
    // Neither `mkfifo` nor `create_symlink` creates parent folders, so this has to come first.
    fs::create_directories(fs::path(Path()).parent_path());
    GetParam().make(Path());
    // `symlink_status` looks at the entry itself; following a link that points to itself ends in
    // an error. The type is read now because `OnInit` moves the entry away.
    const fs::file_type type = fs::symlink_status(Path()).type();

    // Opening a pipe for reading normally blocks while nobody writes to it, so in that case the
    // test also shows that `OnInit` returns at all.
    UserDataPrefs::OnInit();

    EXPECT_TRUE(UserDataPrefs::Records().empty());
    EXPECT_EQ(Reports(UserDataPrefs::UserDataReadError), std::vector<std::string>{"数据解析失败"});
    EXPECT_TRUE(console.HasError("UserDataPrefs: cannot read " + Path()));
    EXPECT_EQ(fs::symlink_status(Path() + ".corrupt").type(), type) << "kept aside as it was";

    UserDataPrefs::SetInt(UserDataKey::Day, 4);
    // Reading the value back after a restart proves that the path was free for a regular file
    // again.
    SaveAndRestart();
    EXPECT_EQ(UserDataPrefs::GetInt(UserDataKey::Day), 4);
}

INSTANTIATE_TEST_SUITE_P(UserDataPrefs, UserDataPrefsNonFile,
                         ::testing::Values(NonFileUserData{"Folder",
                                                           [](const fs::path& p) {
                                                               // The folder is given content because a plain remove
                                                               // fails on a folder that is not empty.
                                                               fs::create_directories(p / "inside");
                                                               WriteText(p / "inside/kept.txt", "kept");
                                                           }},
                                           NonFileUserData{"Pipe",
                                                           [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
                                           NonFileUserData{"LinkToItself",
                                                           [](const fs::path& p) { fs::create_symlink(p.filename(), p); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserDataPrefsTest, NothingIsWrittenWhileSavingIsSwitchedOff) {
    UserDataPrefs::OnInit();
    UserDataPrefs::SetInt(UserDataKey::Day, 1);
    DataManagerPool::SetSaveDisabled(true);

    UserDataPrefs::OnSave();

    EXPECT_FALSE(fs::exists(Path()));
    EXPECT_TRUE(console.Has(engine::LogType::Warning, "UserDataPrefs数据存储功能被禁用了"));

    DataManagerPool::SetSaveDisabled(false);
    // No value changed since the refused save, so that save must not have been remembered as
    // written, or this one would be skipped as unchanged.
    UserDataPrefs::OnSave();
    EXPECT_TRUE(fs::exists(Path()));
}

TEST_F(UserDataPrefsTest, ClearingTheLocalDataKeepsTheStoreFromWritingItBack) {
    UserDataPrefs::OnInit();
    UserDataPrefs::SetString(UserDataKey::LoginUserID, std::string("u42"));
    UserDataPrefs::OnSave();
    ASSERT_TRUE(fs::exists(Path()));

    DataCipher::ClearLocalData();
    // The new value rules out the unchanged check as the reason that no file appears: what holds
    // the save back is the switch that clearing left on.
    UserDataPrefs::SetInt(UserDataKey::Day, 9);
    UserDataPrefs::OnSave();

    EXPECT_FALSE(fs::exists(Path()));
    EXPECT_TRUE(DataManagerPool::IsSaveDisabled());
}

TEST_F(UserDataPrefsTest, DeletedKeysLeaveTheFileAtTheNextSave) {
    UserDataPrefs::OnInit();
    UserDataPrefs::SetInt("a", 1);
    UserDataPrefs::SetInt("b", 2);
    // Deleting frees the place in the list. "a" was stored first, but after being deleted and set
    // again it is a new record behind "b". Deleting a key that has no record changes nothing.
    UserDataPrefs::DeleteKey("a");
    UserDataPrefs::DeleteKey("missing");
    UserDataPrefs::SetInt("a", 3);
    UserDataPrefs::OnSave();
    EXPECT_EQ(ReadText(Path()), R"({"UserDataList":[{"Key":"b","StrVar":null,"IntVar":2,"FloatVar":0},)"
                                R"({"Key":"a","StrVar":null,"IntVar":3,"FloatVar":0}]})");

    UserDataPrefs::DeleteAll();
    EXPECT_NE(ReadText(Path()).find(R"("Key":"b")"), std::string::npos) << "only the next save changes the file";
    UserDataPrefs::OnSave();
    // An emptied store is a change like any other: it is written as an empty list, and the file is
    // not removed.
    EXPECT_EQ(ReadText(Path()), R"({"UserDataList":[]})");
}

TEST_F(UserDataPrefsTest, ANonFiniteFloatIsRefusedAndTheStoredValueKept) {
    UserDataPrefs::OnInit();
    UserDataPrefs::SetFloat(UserDataKey::MusicGameVolume, 0.5f);

    // JSON has no notation for NaN or infinity, so such a value could not be read back. The
    // refusal leaves an existing record at 0.5 and creates none for a new key.
    UserDataPrefs::SetFloat(UserDataKey::MusicGameVolume, std::numeric_limits<float>::quiet_NaN());
    UserDataPrefs::SetFloat(UserDataKey::SoundGameVolume, std::numeric_limits<float>::infinity());

    EXPECT_TRUE(console.HasError("non-finite float"));
    EXPECT_FLOAT_EQ(UserDataPrefs::GetFloat(UserDataKey::MusicGameVolume), 0.5f);
    EXPECT_FALSE(UserDataPrefs::HasKey(UserDataKey::SoundGameVolume));
    SaveAndRestart();
    EXPECT_TRUE(sdk->reports.empty());
    EXPECT_FLOAT_EQ(UserDataPrefs::GetFloat(UserDataKey::MusicGameVolume), 0.5f);
}

} // namespace
} // namespace GameFramework
