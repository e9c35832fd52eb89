// The data cipher: data files (format, keys as settings, failures reported and bad files kept
// aside), packaged text, configuration bundles and the build-time bundle forms.

#include "framework/data/DataCipher.h"

#include "engine/io/SafeFile.h"
#include "engine/player/Player.h"
#include "framework/data/AppSetting.h"
#include "framework/data/CipherKeys.h"
#include "framework/data/FileManager.h"
#include "framework/data/GamePath.h"
#include "framework/data/MD5Utils.h"
#include "framework/data/XXTEAHelper.h"
#include "tests/framework/data/DataTestSupport.h"
#include "tests/support/FilePermissions.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace GameFramework {
namespace {

namespace fs = std::filesystem;
using datatest::Bytes;
using datatest::BytesOf;
using datatest::ReadBytes;
using datatest::WriteBytes;

// Also selects the known answers in FilesWrittenWithTheDefaultKeysStayReadable: with another text
// here, no vector would match unless one were made for it.
const std::string SavedText = R"({"coins":5,"name":"玩家"})";

// Points the cipher at folders inside a temporary folder and records reports and console lines, so
// each test sees only its own files and failures.
class DataCipherTest : public ::testing::Test {
protected:
    void SetUp() override {
        AppSetting::MineGameName = "Arena";
        // The source holds this fixture's address, so it has to be removed in TearDown before the
        // fixture is destroyed. The user folder lies inside the device folder, which lies inside
        // the root.
        DataCipher::SetFoldersSource([this] {
            return DataCipher::Folders{.root = temp / "LocalFile/",
                                       .device = temp / "LocalFile/Arena/",
                                       .user = temp / "LocalFile/Arena/u42/"};
        });
    }
    void TearDown() override {
        // The names, keys and folder source are static and outlive the fixture; without these
        // resets, one test's settings would carry over to the next.
        DataCipher::SetFoldersSource(nullptr);
        GamePath::Reset();
        CipherKeys::Reset();
        AppSetting::Reset();
        // Covers a test that ends between setting a failure and clearing it, which would otherwise
        // make later saves fail.
        engine::SafeFile::ClearFailure();
    }

    /// The file names in `folder`, sorted.
    std::vector<std::string> Names(const std::string& folder) const {
        // Directory order is unspecified, so the names are sorted before they are compared with a
        // fixed list.
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Declared first because player builds its paths from it. Members are destroyed in reverse
    // order, so the folder also outlives player, sdk and console.
    datatest::TempFolder temp;
    engine::Player player{engine::PlayerSettings{.dataPath = temp / "data", .persistentDataPath = temp / "persistent"}};
    datatest::ScopedSdk sdk;
    datatest::ConsoleCapture console;
};

TEST_F(DataCipherTest, UsageExample) {
    // The last argument picks the folder: true for the user's, false for the device's. One key can
    // therefore name two separate files.
    ASSERT_TRUE(DataCipher::SaveDataFile("PlayerData", SavedText, true));
    EXPECT_EQ(DataCipher::ReadDataFile("PlayerData", true), SavedText);
    EXPECT_EQ(DataCipher::ReadDataFile("PlayerData", false), "") << "the device folder has no such file";
    DataCipher::DeleteDataFile("PlayerData", true);
    EXPECT_FALSE(fs::exists(DataCipher::DataFilePath("PlayerData", true)));
}

TEST_F(DataCipherTest, DataFilesAreTheTextEncipheredUnderTheLocalDataKey) {
    EXPECT_EQ(DataCipher::DataFilePath("GameDataVer", false), temp / "LocalFile/Arena/GameDataVer.txt");
    EXPECT_EQ(DataCipher::DataFilePath("GameDataVer", true), temp / "LocalFile/Arena/u42/GameDataVer.txt");
    ASSERT_TRUE(DataCipher::SaveDataFile("GameDataVer", SavedText, false));
    const Bytes stored = ReadBytes(DataCipher::DataFilePath("GameDataVer", false));
    // Comparing with a direct Encrypt call fixes the stored form: the cipher's output alone, with
    // no header or marker around it.
    EXPECT_EQ(stored, XXTEAHelper::Encrypt(BytesOf(SavedText), "mivRel"));
    EXPECT_FALSE(console.HasError(""));
    EXPECT_TRUE(sdk->reports.empty());
}

TEST_F(DataCipherTest, FilesWrittenWithTheDefaultKeysStayReadable) {
    // Enciphered by the independent implementation that made the known answers.
    for (const auto& v : datatest::LoadXxteaVectors()) {
        // The vectors also hold other texts and keys that are not text; only those made from
        // SavedText under a text key belong here.
        if (!v.textKey || v.plain != BytesOf(SavedText)) continue;
        SCOPED_TRACE(v.keyText);
        // Each default key is checked through the call that uses it: data files, packaged text and
        // configuration bundles in turn.
        if (v.keyText == CipherKeys::DefaultLocalDataKey) {
            WriteBytes(DataCipher::DataFilePath("Old", true), v.cipher);
            EXPECT_EQ(DataCipher::ReadDataFile("Old", true), SavedText);
        } else if (v.keyText == CipherKeys::DefaultPackageKey) {
            EXPECT_EQ(DataCipher::DecryptText(v.cipher), SavedText);
        } else if (v.keyText == CipherKeys::DefaultConfigBundleKey) {
            EXPECT_EQ(DataCipher::DecryptBytes(v.cipher, ""), BytesOf(SavedText));
        } else {
            // A vector for SavedText under any other key fails the test instead of being passed
            // over unchecked.
            ADD_FAILURE() << "unexpected key";
        }
    }
}

TEST_F(DataCipherTest, TheKeysAreSettings) {
    // Assigning the key is enough: the very next save uses it, with no step to load or apply it.
    CipherKeys::LocalDataKey = "another";
    ASSERT_TRUE(DataCipher::SaveDataFile("Keyed", SavedText, true));
    EXPECT_EQ(ReadBytes(DataCipher::DataFilePath("Keyed", true)), XXTEAHelper::Encrypt(BytesOf(SavedText), "another"));
    EXPECT_EQ(DataCipher::ReadDataFile("Keyed", true), SavedText);

    CipherKeys::PackageKey = "pack";
    EXPECT_EQ(DataCipher::DecryptText(XXTEAHelper::Encrypt(BytesOf("abc"), "pack")), "abc");
    CipherKeys::ConfigBundleKey = "config";
    EXPECT_EQ(DataCipher::DecryptBytes(XXTEAHelper::Encrypt(BytesOf("abc"), "config"), ""), BytesOf("abc"));
    // A key passed in is used in place of ConfigBundleKey, which still stands at "config" here.
    EXPECT_EQ(DataCipher::DecryptBytes(XXTEAHelper::Encrypt(BytesOf("abc"), "own"), "own"), BytesOf("abc"));

    CipherKeys::Reset();
    // The defaults are written out here, so changing one fails this test. Files enciphered under
    // the old default would no longer be readable with the new one.
    EXPECT_EQ(CipherKeys::LocalDataKey, "mivRel");
    EXPECT_EQ(CipherKeys::PackageKey, "KarnLowe");
    EXPECT_EQ(CipherKeys::ConfigBundleKey, "TemoKaVurl");
}

TEST_F(DataCipherTest, AMissingDataFileReadsEmptyAndReportsNothing) {
    // Missing is a status of its own, so a first start is not mistaken for a damaged file.
    const DataCipher::ReadResult read = DataCipher::TryReadDataFile("Never", true);
    EXPECT_EQ(read.status, DataCipher::ReadStatus::Missing);
    EXPECT_EQ(DataCipher::ReadDataFile("Never", true), "");
    EXPECT_TRUE(sdk->reports.empty());
    EXPECT_FALSE(console.HasError(""));
    // Looking for a file must not create its folders either.
    EXPECT_FALSE(fs::exists(temp.Path() / "LocalFile"));
}

// The content is a plain function pointer, so the lambdas cannot capture; each runs inside the
// test, not when the cases are registered.
struct BadFile {
    const char* name;
    Bytes (*content)();
    const char* errorName;
};

class DataCipherBadFile : public DataCipherTest, public ::testing::WithParamInterface<BadFile> {};

// Shows the split between the two reads: TryReadDataFile only classifies the file, while
// ReadDataFile also reports it, moves it aside and returns an empty text.
TEST_P(DataCipherBadFile, IsReportedDistinctlyAndKeptAside) {
    const std::string path = DataCipher::DataFilePath("Hero", true);
    const Bytes bad = GetParam().content();
    WriteBytes(path, bad);

    const DataCipher::ReadResult read = DataCipher::TryReadDataFile("Hero", true);
    EXPECT_EQ(read.status, DataCipher::ReadStatus::Corrupt);
    EXPECT_EQ(read.errorName, GetParam().errorName);
    EXPECT_FALSE(read.error.empty());
    EXPECT_EQ(ReadBytes(path), bad) << "trying changes nothing";

    EXPECT_EQ(DataCipher::ReadDataFile("Hero", true), "");
    // Exactly one report after two reads shows that TryReadDataFile sent none.
    ASSERT_EQ(sdk->reports.size(), 1u);
    EXPECT_EQ(sdk->reports[0].code, DataCipher::DataManagerReadError);
    // The report names the key and not the path, and the error name tells the kinds of damage
    // apart.
    EXPECT_EQ(sdk->reports[0].message, std::string("path=Hero exceptionName=") + GetParam().errorName);
    EXPECT_TRUE(console.HasError("读取[Hero]本地文件发生异常:"));
    // The file is moved, not copied: its old path has to be free, and its bytes must survive
    // unchanged under the new name.
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(ReadBytes(path + ".corrupt"), bad);

    // The model starts from its defaults and saves; the bad file stays where it was put.
    ASSERT_TRUE(DataCipher::SaveDataFile("Hero", "{}", true));
    EXPECT_EQ(DataCipher::ReadDataFile("Hero", true), "{}");
    EXPECT_EQ(ReadBytes(path + ".corrupt"), bad);
}

// Every case must end with a distinct outcome or stage. NotText deciphers correctly and fails only
// as text, because 0x28 cannot follow 0xC3 in UTF-8. Garbage has 8 bytes, a whole number of 4-byte
// words, so its length passes and deciphering refuses it. An empty file counts as damaged, not as
// missing.
INSTANTIATE_TEST_SUITE_P(
    DataCipher, DataCipherBadFile,
    ::testing::Values(
        BadFile{"WrongKey", [] { return XXTEAHelper::Encrypt(BytesOf(SavedText), "KarnLowe"); },
                "GameFramework::XXTEAHelper::InvalidDataError"},
        BadFile{"Truncated",
                [] {
                    Bytes b = XXTEAHelper::Encrypt(BytesOf(SavedText), "mivRel");
                    // The cipher's output is a whole number of 4-byte words, so cutting 3 bytes
                    // leaves a length that cannot be valid.
                    b.resize(b.size() - 3);
                    return b;
                },
                "TruncatedData"},
        BadFile{"NotText", [] { return XXTEAHelper::Encrypt(Bytes{0xC3, 0x28, 0xFF, 0xFE, 'a'}, "mivRel"); },
                "InvalidUtf8Text"},
        BadFile{"Garbage", [] { return Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}; },
                "GameFramework::XXTEAHelper::InvalidDataError"},
        BadFile{"Empty", [] { return Bytes{}; }, "EmptyFile"}),
    [](const auto& info) { return info.param.name; });

TEST_F(DataCipherTest, AnUnreadableDataFileIsReportedAndLeftInPlace) {
    ASSERT_TRUE(DataCipher::SaveDataFile("Hero", SavedText, true));
    const std::string path = DataCipher::DataFilePath("Hero", true);
    fs::permissions(path, fs::perms::none);

    {
        // Permission bits do not stop root, so the read is only refused while this object is in
        // force; the check after it confirms that. The block ends its effect before the
        // permissions are restored.
        testsupport::FilePermissionsApply asAnyone;
        ASSERT_TRUE(testsupport::FilePermissionsApply::Holds());
        EXPECT_EQ(DataCipher::TryReadDataFile("Hero", true).status, DataCipher::ReadStatus::Unreadable);
        EXPECT_EQ(DataCipher::ReadDataFile("Hero", true), "");
    }
    // One report for two reads: as with damaged files, only ReadDataFile reports.
    ASSERT_EQ(sdk->reports.size(), 1u);
    EXPECT_EQ(sdk->reports[0].code, DataCipher::DataManagerReadError);
    EXPECT_FALSE(fs::exists(path + ".corrupt")) << "a refused read says nothing about the content";
    // The content was never damaged, so with permission back the same file reads as it was saved.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(DataCipher::ReadDataFile("Hero", true), SavedText);
}

// Something other than a regular file, made at the given path by make.
struct NonFile {
    const char* name;
    void (*make)(const fs::path& path);
};

class DataCipherNonFile : public DataCipherTest, public ::testing::WithParamInterface<NonFile> {};

TEST_P(DataCipherNonFile, InPlaceOfADataFileIsMovedAsideSoTheNextSaveWorks) {
    const std::string path = DataCipher::DataFilePath("Hero", true);
    // Only the parent is created, leaving the path itself free for make.
    fs::create_directories(fs::path(path).parent_path());
    GetParam().make(path);
    // symlink_status looks at the entry itself without opening or following it. The type is noted
    // now because the read below moves the entry away.
    const fs::file_type type = fs::symlink_status(path).type();

    const DataCipher::ReadResult read = DataCipher::TryReadDataFile("Hero", true);
    // A plain blocking open of a pipe waits for a writer and none exists here, so the type must be
    // found out first or the test would hang.
    EXPECT_EQ(read.status, DataCipher::ReadStatus::Corrupt);
    EXPECT_EQ(read.errorName, "NotARegularFile");
    EXPECT_EQ(DataCipher::ReadDataFile("Hero", true), "");
    ASSERT_EQ(sdk->reports.size(), 1u);
    EXPECT_EQ(sdk->reports[0].message, "path=Hero exceptionName=NotARegularFile");
    EXPECT_EQ(fs::symlink_status(path + ".corrupt").type(), type) << "kept aside as it was";

    // A regular file cannot be put in place of a folder by renaming, so this save depends on the
    // entry having been moved aside.
    ASSERT_TRUE(DataCipher::SaveDataFile("Hero", SavedText, true));
    EXPECT_EQ(DataCipher::ReadDataFile("Hero", true), SavedText);
}

INSTANTIATE_TEST_SUITE_P(DataCipher, DataCipherNonFile,
                         ::testing::Values(NonFile{"Folder",
                                                   [](const fs::path& p) {
                                                       // The folder is not empty, so moving it aside has to
                                                       // work for a folder with content.
                                                       fs::create_directories(p / "inside");
                                                       datatest::WriteText(p / "inside/kept.txt", "kept");
                                                   }},
                                           NonFile{"Pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }}),
                         [](const auto& info) { return std::string(info.param.name); });

/// Makes the data file of `key` unreadable for this process: no read permission, or for root
/// (who reads every file) a link to itself, which no one can open.
void MakeUnreadable(const std::string& path) {
    if (::geteuid() != 0) {
        fs::permissions(path, fs::perms::none);
        return;
    }
    // The link's target is its own file name, relative to its folder, so Hero.txt points to
    // Hero.txt and opening it fails with a loop error. The data waits under ".real".
    fs::rename(path, path + ".real");
    fs::create_symlink(fs::path(path).filename(), path);
}

void MakeReadableAgain(const std::string& path) {
    if (::geteuid() != 0) {
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
        return;
    }
    // Renaming replaces the link itself and does not follow it, so the real file returns to its
    // path in one step.
    fs::rename(path + ".real", path);
}

TEST_F(DataCipherTest, AnUnreadableDataFileIsNeverOverwrittenAndReadsAgainLater) {
    const std::string saved = R"({"plays":1111})";
    ASSERT_TRUE(DataCipher::SaveDataFile("Hero", saved, true));
    // A second file, saved before the first is blocked, to show later that the refusal holds for
    // one path and not for the whole folder.
    ASSERT_TRUE(DataCipher::SaveDataFile("Bag", SavedText, true));
    const std::string path = DataCipher::DataFilePath("Hero", true);
    MakeUnreadable(path);

    EXPECT_EQ(DataCipher::TryReadDataFile("Hero", true).status, DataCipher::ReadStatus::Unreadable);
    EXPECT_EQ(DataCipher::ReadDataFile("Hero", true), "");
    EXPECT_TRUE(console.HasError("left the unreadable data file " + path + " in place"));

    // The model starts from its defaults; its save is refused with an error line, others save.
    EXPECT_FALSE(DataCipher::SaveDataFile("Hero", R"({"plays":1})", true));
    EXPECT_TRUE(console.HasError("the save of [Hero] is refused so that it is not overwritten"));
    EXPECT_TRUE(DataCipher::SaveDataFile("Bag", "{}", true));
    // An unreadable file is not moved aside as a damaged one is, because its content may be good.
    EXPECT_FALSE(fs::exists(path + ".corrupt"));

    MakeReadableAgain(path);
    // This read comes before the save on purpose: reading the file successfully is what shows that
    // a save no longer overwrites unseen data.
    EXPECT_EQ(DataCipher::ReadDataFile("Hero", true), saved) << "nothing was lost";
    EXPECT_TRUE(DataCipher::SaveDataFile("Hero", R"({"plays":1112})", true)) << "a file read again saves again";
    EXPECT_EQ(DataCipher::ReadDataFile("Hero", true), R"({"plays":1112})");
}

TEST_F(DataCipherTest, AHeldDataFileThatIsGoneSavesAgain) {
    ASSERT_TRUE(DataCipher::SaveDataFile("Hero", SavedText, true));
    const std::string path = DataCipher::DataFilePath("Hero", true);
    MakeUnreadable(path);
    // Reading while the file is blocked is what puts it on hold; without this line the save below
    // would prove nothing about a held file.
    EXPECT_EQ(DataCipher::ReadDataFile("Hero", true), "");
    fs::remove(path);  // the player cleared the file by hand
    // No successful read comes first here: with the file gone there is nothing left to protect, so
    // the hold must not outlast it.
    EXPECT_TRUE(DataCipher::SaveDataFile("Hero", "{}", true));
    EXPECT_EQ(DataCipher::ReadDataFile("Hero", true), "{}");
}

TEST_F(DataCipherTest, KeepAsideBadFileCountsUpWhenTheNameIsTaken) {
    const std::string path = DataCipher::DataFilePath("Bag", false);
    // With ".corrupt" and ".corrupt1" taken, the next free name is ".corrupt2". Earlier kept files
    // are never replaced, as the list of names below confirms.
    WriteBytes(path + ".corrupt", BytesOf("first"));
    WriteBytes(path + ".corrupt1", BytesOf("second"));
    WriteBytes(path, BytesOf("{not json"));

    // The caller passes a path and an error name of its own, so content that deciphers but cannot
    // be parsed can be kept aside too.
    EXPECT_EQ(DataCipher::KeepAsideBadFile(path, "JsonParseError"), path + ".corrupt2");
    EXPECT_EQ(Names(temp / "LocalFile/Arena"), (std::vector<std::string>{"Bag.txt.corrupt", "Bag.txt.corrupt1",
                                                                          "Bag.txt.corrupt2"}));
    EXPECT_EQ(ReadBytes(path + ".corrupt2"), BytesOf("{not json"));
    ASSERT_EQ(sdk->reports.size(), 1u);
    EXPECT_EQ(sdk->reports[0].code, DataCipher::DataManagerReadError);
    // Unlike the report of a failed read, this one carries the full path and the name the file was
    // kept under.
    EXPECT_EQ(sdk->reports[0].message,
              "path=" + path + " exceptionName=JsonParseError keptAs=" + path + ".corrupt2");

    EXPECT_EQ(DataCipher::KeepAsideBadFile(path, "JsonParseError"), "") << "the file is gone already";
    // A file that cannot be kept is still reported, so the count rises although the returned name
    // is empty.
    EXPECT_EQ(sdk->reports.size(), 2u);
    EXPECT_TRUE(console.HasError("could not keep the bad data file"));
}

TEST_F(DataCipherTest, AFailedSaveIsReportedAndKeepsTheOldData) {
    ASSERT_TRUE(DataCipher::SaveDataFile("Hero", SavedText, true));
    // Makes the write of the temporary file fail as if the disk were full. The failure comes
    // before the real file is touched, which is why the old data survives.
    engine::SafeFile::SetFailure({.point = engine::SafeFile::FailurePoint::WriteTemp, .code = ENOSPC});
    EXPECT_FALSE(DataCipher::SaveDataFile("Hero", "{\"coins\":6}", true));
    // Cleared as soon as the save has failed, so that nothing after it runs with the failure in
    // force.
    engine::SafeFile::ClearFailure();
    EXPECT_EQ(DataCipher::ReadDataFile("Hero", true), SavedText);
    ASSERT_EQ(sdk->reports.size(), 1u);
    // Saves have a report code of their own, apart from the one for failed reads.
    EXPECT_EQ(sdk->reports[0].code, DataCipher::DataManagerSaveError);
}

TEST_F(DataCipherTest, ClearLocalDataEmptiesTheGameAndUserDataFolders) {
    ASSERT_TRUE(DataCipher::SaveDataFile("Hero", SavedText, true));
    // UserData lies beside the game's folder, not inside it, so clearing the game's folder alone
    // would leave it.
    datatest::WriteText(temp.Path() / "LocalFile/UserData/UserData.txt", "u");
    datatest::WriteText(temp.Path() / "LocalFile/Other/keep.txt", "k");
    DataCipher::ClearLocalData();
    // The user's folder lies inside this one and goes with it. The folder itself must remain,
    // since is_empty throws for a path that does not exist.
    EXPECT_TRUE(fs::is_empty(temp.Path() / "LocalFile/Arena"));
    EXPECT_TRUE(fs::is_empty(temp.Path() / "LocalFile/UserData"));
    EXPECT_TRUE(fs::exists(temp.Path() / "LocalFile/Other/keep.txt"));
}

TEST_F(DataCipherTest, ClearLocalDataWithoutAGameNameRemovesOnlyTheGamesData) {
    // Drops the fixture's folders, so the paths now come from the player's persistent folder and
    // the game name.
    DataCipher::SetFoldersSource(nullptr);
    AppSetting::MineGameName = "";
    const fs::path local = temp.Path() / "persistent/LocalFile";
    const std::string game = AppSetting::GetMineGameName();
    ASSERT_FALSE(game.empty()) << "the name falls back to the data path's folder";
    ASSERT_TRUE(DataCipher::SaveDataFile("Hero", SavedText, false));
    EXPECT_TRUE(fs::exists(local / game / "Hero.txt")) << "data files go to the game's folder, not LocalFile/ itself";
    EXPECT_FALSE(fs::exists(local / "Hero.txt"));
    // These neighbours stand directly under LocalFile/. If an empty name turned the game's folder
    // into LocalFile/ itself, clearing would delete them all.
    datatest::WriteText(local / "Log/run.log", "l");
    datatest::WriteText(local / "AssetsData/patch.bin", "p");
    datatest::WriteText(local / "OtherGame/Save.txt", "o");
    datatest::WriteText(local / "UserData/UserData.txt", "u");

    DataCipher::ClearLocalData();

    EXPECT_TRUE(fs::is_empty(local / game));
    EXPECT_TRUE(fs::is_empty(local / "UserData"));
    EXPECT_TRUE(fs::exists(local / "Log/run.log"));
    EXPECT_TRUE(fs::exists(local / "AssetsData/patch.bin"));
    EXPECT_TRUE(fs::exists(local / "OtherGame/Save.txt"));
}

TEST_F(DataCipherTest, ClearLocalDataRefusesAGameFolderThatIsTheRoot) {
    DataCipher::SetFoldersSource([this] {
        // The device folder equals the root here, so emptying it would take the logs and every
        // other game's data along. The call must refuse and log an error instead.
        return DataCipher::Folders{.root = temp / "LocalFile/", .device = temp / "LocalFile/", .user = temp / "LocalFile/"};
    });
    datatest::WriteText(temp.Path() / "LocalFile/Log/run.log", "l");
    DataCipher::ClearLocalData();
    EXPECT_TRUE(fs::exists(temp.Path() / "LocalFile/Log/run.log"));
    EXPECT_TRUE(console.Has(engine::LogType::Error, "清空本地数据失败：游戏数据文件夹无效"));
}

TEST_F(DataCipherTest, TheDefaultFoldersLieInThePersistentFolder) {
    DataCipher::SetFoldersSource(nullptr);
    const DataCipher::Folders folders = DataCipher::CurrentFolders();
    // The slash operator binds before the plus, so this is the persistent folder's path with
    // "/LocalFile/" appended as text, keeping the trailing slash.
    EXPECT_EQ(folders.root, temp / "persistent" + "/LocalFile/");
    EXPECT_EQ(folders.device, folders.root + "Arena/");
}

// ---- Packaged text and game data files

TEST_F(DataCipherTest, PackagedTextRoundTripsAndPassesErrorsOn) {
    const std::string path = temp / "pack/index.txt";
    DataCipher::SaveEncryptedText(path, "索引");
    // Packaged text is enciphered under the package key, so it cannot be exchanged with data
    // files, which use the local data key.
    EXPECT_EQ(ReadBytes(path), XXTEAHelper::Encrypt(BytesOf("索引"), "KarnLowe"));
    EXPECT_EQ(DataCipher::ReadEncryptedText(path), "索引");
    EXPECT_EQ(DataCipher::ReadEncryptedText(temp / "pack/missing.txt"), "");
    // A missing packaged file gives an empty text, but damaged bytes throw: callers of this group
    // handle the error themselves, with no report or file moved aside.
    EXPECT_THROW(DataCipher::DecryptText(Bytes{0xFF, 0xFF, 0xFF, 0xFF}), XXTEAHelper::InvalidDataError);

    const std::string raw = temp / "pack/raw.bin";
    WriteBytes(raw, BytesOf("0123456789"));
    // ReadEncryptedBytes enciphers a plain file's bytes as it reads them: 10 bytes are padded to
    // 12 and a 4-byte length is added, making 16. The file stays plain, so the next call enciphers
    // it once, not twice.
    EXPECT_EQ(DataCipher::ReadEncryptedBytes(raw).size(), 16u);
    DataCipher::EncryptFileInPlace(raw);
    EXPECT_EQ(DataCipher::ReadDecryptedBytes(raw), BytesOf("0123456789"));
    // For bytes a missing file is an error, whereas ReadEncryptedText gives an empty text for one.
    EXPECT_THROW(DataCipher::ReadDecryptedBytes(temp / "pack/none.bin"), std::system_error);
}

TEST_F(DataCipherTest, GameDataFilesLogTheirFailures) {
    const std::string path = temp / "game/data.txt";
    DataCipher::SaveGameDataFile(path, SavedText);
    EXPECT_EQ(DataCipher::ReadGameDataFile(path), SavedText);
    EXPECT_EQ(DataCipher::ReadGameDataFile(temp / "game/none.txt"), "");
    WriteBytes(path, Bytes{0xFF, 0xFF, 0xFF, 0xFF});
    // The same kind of bytes that make DecryptText throw are caught here: the caller gets an empty
    // text and the failure shows only in the console.
    EXPECT_EQ(DataCipher::ReadGameDataFile(path), "");
    EXPECT_TRUE(console.HasError("读取本地文件[" + path + "]发生异常"));
}

// ---- Build-time bundle forms

TEST_F(DataCipherTest, ConfigurationBundlesAreEncipheredWhole) {
    const std::string path = temp / "bundles/cfg.ab";
    WriteBytes(path, BytesOf("config bundle"));
    // The first argument is the bundle's name, and its "data/" prefix selects enciphering of the
    // whole file.
    DataCipher::EncryptBuildFile("data/cfg", path, "");
    EXPECT_EQ(DataCipher::DecryptBytes(ReadBytes(path), ""), BytesOf("config bundle"));
    EXPECT_TRUE(console.Has(engine::LogType::Log, "单独混淆配置文件：" + path));

    // The call above rewrote the file in place, so the plain bytes are put back before the second
    // way is tried.
    WriteBytes(path, BytesOf("config bundle"));
    DataCipher::EncryptFileWithKey(path, "seed");
    EXPECT_EQ(DataCipher::DecryptBytes(ReadBytes(path), "seed"), BytesOf("config bundle"));
}

TEST_F(DataCipherTest, OtherBundlesGetAHeaderMadeFromTheirDigest) {
    const Bytes content = BytesOf("bundle body bytes");
    const std::string first = temp / "bundles/a.ab";
    const std::string second = temp / "bundles/b.ab";
    WriteBytes(first, content);
    WriteBytes(second, content);
    std::int64_t size = 0;
    // Taken before EncryptBuildFile, which changes the file in place; afterwards the digest would
    // cover the header too.
    const std::string digest = MD5Utils::MD5File(first, size);

    DataCipher::EncryptBuildFile("Data/a", first, "");  // the "data/" prefix is case-sensitive
    DataCipher::EncryptBuildFile("ui/b", second, "");

    const Bytes stored = ReadBytes(first);
    // The header is put in front and the content follows it unchanged, so a reader has to skip 512
    // bytes to reach the bundle.
    ASSERT_EQ(stored.size(), content.size() + 512);
    EXPECT_EQ(Bytes(stored.begin() + 512, stored.end()), content);
    // Neither the bundle's name nor its path enters the header, so rebuilding the same content
    // gives the same file.
    EXPECT_EQ(ReadBytes(second), stored) << "equal content, equal header";

    Bytes reversed(512);
    // Repeats the 32 digits of the digest 16 times to fill 512 bytes, written backwards: digest[0]
    // lands at 511, digest[31] at 480 and digest[0] again at 479.
    for (std::size_t i = 0; i < 512; ++i) reversed[511 - i] = static_cast<std::uint8_t>(digest[i % 32]);
    const Bytes header = XXTEAHelper::Encrypt(reversed, "KarnLowe");
    // Enciphering 512 bytes gives 516, as a 4-byte length is added, and the header keeps only the
    // first 512. It therefore cannot be deciphered back as a whole.
    EXPECT_EQ(Bytes(stored.begin(), stored.begin() + 512), Bytes(header.begin(), header.begin() + 512));
}

} // namespace
} // namespace GameFramework
