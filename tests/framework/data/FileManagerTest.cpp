// The file toolkit: usage, folder preparation, the crash-safe write with its failures, the
// save-error toast, deletes and moves, reads and text encodings, listings, the path helpers
// and the other-platform storage.

#include "framework/data/FileManager.h"

#include "engine/io/SafeFile.h"
#include "engine/player/Player.h"
#include "framework/data/DataCipher.h"
#include "framework/data/FilePathHelper.h"
#include "framework/kernel/CLog.h"
#include "tests/framework/data/DataTestSupport.h"
#include "tests/support/FilePermissions.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace GameFramework {
namespace {

namespace fs = std::filesystem;
using datatest::Bytes;
using datatest::BytesOf;
using datatest::ReadText;
using datatest::WriteText;
using Strings = std::vector<std::string>;

// Each test gets its own folder, player, SDK recorder and console capture, but the file manager is
// one instance for the whole process, so its state is reset on both sides of every test.
class FileManagerTest : public ::testing::Test {
protected:
    void SetUp() override { files.Reset(); }
    void TearDown() override {
        // An armed failure is global and would break the saves of the next test. Clearing it here
        // also covers a test body that an ASSERT ended early.
        engine::SafeFile::ClearFailure();
        files.Reset();
    }

    /// Steps the player until the game time reaches `seconds`.
    void RunUntilTime(double seconds) {
        // The condition is "at least", so the clock may stop slightly past the requested second.
        // Tests should stay clear of exact limits.
        player.RunUntil([&] { return engine::Time::TimeSinceStart() >= seconds; }, 100000);
    }

    // Declared first because the player's settings are built from it. Members are destroyed in
    // reverse order, so the folder also outlives the player.
    datatest::TempFolder temp;
    engine::Player player{engine::PlayerSettings{.dataPath = temp / "data", .persistentDataPath = temp / "persistent"}};
    datatest::ScopedSdk sdk;
    datatest::ConsoleCapture console;
    // Refers to the shared instance without owning it. It is fetched after the player, SDK and
    // console above have been built.
    FileManager& files = *FileManager::Instance();
};

TEST_F(FileManagerTest, UsageExample) {
    const std::string path = temp / "saves/profile.txt";
    // The folder "saves" does not exist yet, so the save has to create it.
    ASSERT_TRUE(files.SaveFile(path, "name=玩家\nlevel=3\n", true));
    EXPECT_TRUE(files.IsFileExists(path));
    EXPECT_EQ(files.ReadFileText(path, true), "name=玩家\nlevel=3\n");
    // The final line break ends the second line and does not open an empty third one.
    EXPECT_EQ(files.ReadAllLines(path), (Strings{"name=玩家", "level=3"}));
    EXPECT_EQ(files.GetSubFiles(temp / "saves", "txt"), Strings{path});
    files.DelFolder(temp / "saves");
    EXPECT_FALSE(files.IsDirectoryExists(temp / "saves"));
}

// ---- Folder preparation

TEST_F(FileManagerTest, CheckFileSavePathReplacesABlockingFileByTheFolder) {
    WriteText(temp.Path() / "a/b", "in the way");
    // Only the parent of the last path part is prepared: "a/b" must become a folder, so the file
    // of that name is deleted with its content. No "c.txt" is needed for that.
    files.CheckFileSavePath(temp / "a/b/c.txt", true);
    EXPECT_TRUE(fs::is_directory(temp.Path() / "a/b"));
}

TEST_F(FileManagerTest, CheckFileSavePathOfABareNameTouchesNothing) {
    // A bare name has no folder part and resolves against the working directory. That directory is
    // moved into the empty temporary folder so that anything created by mistake shows up there. It
    // is process-wide and must be put back.
    const fs::path before = fs::current_path();
    fs::current_path(temp.Path());
    files.CheckFileSavePath("c.txt", true);
    files.CheckFileSavePath("c.txt", false);
    fs::current_path(before);
    EXPECT_TRUE(fs::is_empty(temp.Path()));
}

// ---- Crash-safe write

TEST_F(FileManagerTest, SaveBytesSafelyCreatesTheFolderAndLeavesNoTemporaryFile) {
    const std::string path = temp / "new/deeper/data.bin";
    ASSERT_TRUE(files.SaveBytesSafely(path, BytesOf("fresh")));
    EXPECT_EQ(ReadText(path), "fresh");
    // The content goes to the path plus ".temp" first and then takes the place of the target, so a
    // leftover here would mean the last step was missed.
    EXPECT_FALSE(fs::exists(path + ".temp"));

    // The second content is shorter on purpose: writing "x" over "fresh" without cutting the file
    // would leave "xresh".
    ASSERT_TRUE(files.SaveBytesSafely(path, BytesOf("x")));
    EXPECT_EQ(ReadText(path), "x") << "the old content is replaced whole";
    EXPECT_TRUE(sdk->reports.empty());
}

// One way for the safe write to break: the step that fails, the errno value it fails with, and the
// text the report must then carry.
struct SafeWriteFailure {
    // Becomes the last part of the test's name, so only letters, digits and underscores will do.
    const char* name;
    engine::SafeFile::FailurePoint point;
    int code;
    // The symbolic name of the errno value, not the name of a C++ exception type.
    const char* exceptionName;
};

class FileManagerSafeWrite : public FileManagerTest, public ::testing::WithParamInterface<SafeWriteFailure> {};

TEST_P(FileManagerSafeWrite, FailureIsReportedAndTheOldFileSurvives) {
    const std::string path = temp / "saves/data.bin";
    // This save must succeed before the failure is armed, otherwise there would be no old file
    // whose survival could be checked.
    ASSERT_TRUE(files.SaveBytesSafely(path, BytesOf("old content")));
    engine::SafeFile::SetFailure({.point = GetParam().point, .code = GetParam().code});

    // The new content has 100000 bytes against the old 11, so even a partial overwrite of the
    // target would be visible.
    EXPECT_FALSE(files.SaveBytesSafely(path, Bytes(100000, 'n')));
    EXPECT_EQ(ReadText(path), "old content");
    // The temporary file is gone after a failure too, whether it was half written or already
    // complete.
    EXPECT_FALSE(fs::exists(path + ".temp"));
    // ASSERT, because the next lines index the first report. Exactly one is expected per failed
    // save.
    ASSERT_EQ(sdk->reports.size(), 1u);
    EXPECT_EQ(sdk->reports[0].code, DataCipher::DataManagerSaveError);
    // The whole message is compared, including the two spaces before "tempFilePath" and the single
    // one before "exceptionName".
    EXPECT_EQ(sdk->reports[0].message, "path=" + path + "  tempFilePath=" + path + ".temp exceptionName=" +
                                           GetParam().exceptionName);
    EXPECT_TRUE(console.HasError("存储数据发生异常："));
}

// The first case fails once the temporary file is written but the old file is still in place. The
// second fails while the temporary file is being written. Both must end the same way for the
// caller.
INSTANTIATE_TEST_SUITE_P(
    FileManager, FileManagerSafeWrite,
    ::testing::Values(
        SafeWriteFailure{"BetweenWriteAndReplace", engine::SafeFile::FailurePoint::BeforeReplace, EIO, "EIO"},
        SafeWriteFailure{"DiskFull", engine::SafeFile::FailurePoint::WriteTemp, ENOSPC, "ENOSPC"}),
    [](const auto& info) { return info.param.name; });

// Here the refusal comes from the file system itself instead of an armed failure, so the real
// error path is exercised down to the errno name.
TEST_F(FileManagerTest, SaveBytesSafelyIntoAReadOnlyFolderIsReported) {
    const std::string path = temp / "locked/data.bin";
    ASSERT_TRUE(files.SaveBytesSafely(path, BytesOf("old content")));
    // Without the write permission no entry can be added to or renamed in the folder, so the
    // temporary file cannot be created, while "data.bin" stays readable.
    fs::permissions(temp.Path() / "locked", fs::perms::owner_read | fs::perms::owner_exec);

    {
        // Permission bits do not bind a privileged user such as root, under whom the save would
        // succeed. The assert confirms that they count here, and the block limits the guard to
        // this one save.
        testsupport::FilePermissionsApply asAnyone;
        ASSERT_TRUE(testsupport::FilePermissionsApply::Holds());
        EXPECT_FALSE(files.SaveBytesSafely(path, BytesOf("new")));
    }
    // Write access has to come back, or the temporary folder could not be emptied when the test
    // ends.
    fs::permissions(temp.Path() / "locked", fs::perms::owner_all);
    EXPECT_EQ(ReadText(path), "old content");
    ASSERT_EQ(sdk->reports.size(), 1u);
    EXPECT_EQ(sdk->reports[0].code, DataCipher::DataManagerSaveError);
    EXPECT_NE(sdk->reports[0].message.find("exceptionName=EACCES"), std::string::npos);
}

TEST_F(FileManagerTest, SaveBytesSafelyWhoseFolderIsBlockedThrowsAndKeepsTheBlockingFile) {
    WriteText(temp.Path() / "blocked", "precious");
    // Unlike CheckFileSavePath with true, the safe write does not delete a file standing where the
    // folder belongs. It throws instead of returning false, so a caller has to expect both kinds
    // of failure.
    EXPECT_THROW(files.SaveBytesSafely(temp / "blocked/data.bin", BytesOf("x")), std::system_error);
    EXPECT_EQ(ReadText(temp.Path() / "blocked"), "precious");
}

// ---- Save-error toast

TEST_F(FileManagerTest, SaveErrorsShowAtMostOneToastPerThreeSeconds) {
    const std::string path = temp / "dir-not-file";
    fs::create_directories(path);  // writing a file there fails as an input/output error
    RunUntilTime(1.0);
    EXPECT_FALSE(files.SaveBytes(path, BytesOf("a")));
    RunUntilTime(2.0);
    EXPECT_FALSE(files.SaveFile(path, "b"));
    // SaveBytes and SaveFile share one limit: the failure at 2.0 comes one second after the toast
    // at 1.0 and stays silent, though the call still returns false.
    EXPECT_EQ(sdk->toasts, Strings{"GF.SaveDataError"});
    // The interval counts from the last toast shown, not from the last failure: 4.5 is 3.5 seconds
    // after the toast at 1.0, but only 2.5 after the silent failure at 2.0.
    RunUntilTime(4.5);
    EXPECT_FALSE(files.SaveBytes(path, BytesOf("c")));
    EXPECT_EQ(sdk->toasts.size(), 2u);
    EXPECT_TRUE(fs::is_directory(path));
}

// ---- Deleting and moving

TEST_F(FileManagerTest, RemoveEmptyDirectoryKeepsOnlyBranchesWithFiles) {
    // Branch "a" holds nothing but folders, "c" is empty, and "b" gets a file two levels down
    // beside the empty "b11".
    for (const char* folder : {"root/a/a1", "root/a/a2", "root/b/b1/b11", "root/c"})
        fs::create_directories(temp.Path() / folder);
    WriteText(temp.Path() / "root/b/b1/keep.txt", "k");

    // The result tells whether the given folder itself was removed. It is false here because
    // "keep.txt" holds "b1", "b" and "root" in place, yet the empty folders beside them are still
    // deleted.
    EXPECT_FALSE(files.RemoveEmptyDirectory(temp / "root"));
    EXPECT_FALSE(fs::exists(temp.Path() / "root/a"));
    EXPECT_FALSE(fs::exists(temp.Path() / "root/c"));
    EXPECT_FALSE(fs::exists(temp.Path() / "root/b/b1/b11"));
    EXPECT_TRUE(fs::exists(temp.Path() / "root/b/b1/keep.txt"));

    fs::remove(temp.Path() / "root/b/b1/keep.txt");
    // With the last file gone, "b1", "b" and "root" become empty one after the other, which works
    // only if children are handled before their parent.
    EXPECT_TRUE(files.RemoveEmptyDirectory(temp / "root"));
    EXPECT_FALSE(fs::exists(temp.Path() / "root"));
    // A folder that does not exist is an ordinary false. Only the empty path is treated as a
    // caller's mistake and throws.
    EXPECT_FALSE(files.RemoveEmptyDirectory(temp / "root"));
    EXPECT_THROW(files.RemoveEmptyDirectory(""), std::invalid_argument);
}

TEST_F(FileManagerTest, MoveFolderOntoANonEmptyFolderFailsAndMovesNothing) {
    WriteText(temp.Path() / "from/x.txt", "x");
    WriteText(temp.Path() / "to/y.txt", "y");
    // Folders are never merged: a target with content is refused before anything has moved.
    EXPECT_THROW(files.MoveFolder(temp / "from", temp / "to"), fs::filesystem_error);
    EXPECT_EQ(ReadText(temp.Path() / "from/x.txt"), "x");
    EXPECT_EQ(ReadText(temp.Path() / "to/y.txt"), "y");

    fs::create_directories(temp.Path() / "empty");
    // An existing empty target is accepted, and the content lands directly in it, not in a "from"
    // folder below it.
    files.MoveFolder(temp / "from", temp / "empty");
    EXPECT_EQ(ReadText(temp.Path() / "empty/x.txt"), "x");
    // The parent "new" is missing and is created by the move.
    files.MoveFolder(temp / "empty", temp / "new/place");
    EXPECT_EQ(ReadText(temp.Path() / "new/place/x.txt"), "x");
    EXPECT_FALSE(fs::exists(temp.Path() / "empty"));
}

TEST_F(FileManagerTest, MovesAndCopiesReplaceOrRefuseTheTarget) {
    WriteText(temp.Path() / "a.txt", "a");
    WriteText(temp.Path() / "b.txt", "b");
    files.MoveFile(temp / "a.txt", temp / "b.txt");
    EXPECT_EQ(ReadText(temp.Path() / "b.txt"), "a");
    EXPECT_FALSE(fs::exists(temp.Path() / "a.txt"));
    // The target must survive this call, so the source has to be checked before an existing target
    // is cleared away.
    files.MoveFile(temp / "a.txt", temp / "b.txt");  // no source: nothing happens
    EXPECT_EQ(ReadText(temp.Path() / "b.txt"), "a");

    WriteText(temp.Path() / "c.txt", "c");
    WriteText(temp.Path() / "sub", "a file where the folder belongs");
    // A file blocking the target's folder is replaced by the folder, so the old content of "sub"
    // is lost.
    files.CopyFile(temp / "c.txt", temp / "sub/c.txt");
    EXPECT_EQ(ReadText(temp.Path() / "sub/c.txt"), "c");
    files.CopyFile(temp / "b.txt", temp / "sub/c.txt");
    EXPECT_EQ(ReadText(temp.Path() / "sub/c.txt"), "a");
    // This variant throws when the target exists, where CopyFile just above replaced it.
    EXPECT_THROW(files.CopyFileNoOverwrite(temp / "c.txt", temp / "sub/c.txt"), fs::filesystem_error);
    EXPECT_EQ(ReadText(temp.Path() / "sub/c.txt"), "a");
}

TEST_F(FileManagerTest, DeletDirEmptiesTheFolderAndKeepsIt) {
    WriteText(temp.Path() / "box/a.txt", "a");
    WriteText(temp.Path() / "box/inner/b.txt", "b");
    // DeletDir and DelDir differ by more than spelling: this one clears the content and keeps the
    // folder, while DelDir below removes the folder as well.
    files.DeletDir(temp / "box");
    EXPECT_TRUE(fs::is_directory(temp.Path() / "box"));
    EXPECT_TRUE(fs::is_empty(temp.Path() / "box"));

    WriteText(temp.Path() / "tree/inner/b.txt", "b");
    // A read-only file inside must not stop the removal of the tree.
    fs::permissions(temp.Path() / "tree/inner/b.txt", fs::perms::owner_read);
    files.DelDir(temp / "tree");
    EXPECT_FALSE(fs::exists(temp.Path() / "tree"));
}

// ---- Reading

TEST_F(FileManagerTest, ReadsOfMissingFilesAnswerEmptyAndCreateNothing) {
    // Neither the file nor its folder exists. Saves create missing folders, and the last check
    // proves that reads do not.
    const std::string missing = temp / "nothing/here.txt";
    EXPECT_TRUE(files.ReadFileBytes(missing).empty());
    EXPECT_EQ(files.ReadFileText(missing), "");
    EXPECT_TRUE(files.ReadAllLines(missing).empty());
    EXPECT_EQ(files.GetFileSize(missing), 0);
    EXPECT_TRUE(files.GetSubFiles(temp / "nothing", "txt").empty());
    EXPECT_TRUE(files.GetAllFiles(temp / "nothing", "").empty());
    EXPECT_TRUE(files.GetSubFolders(temp / "nothing").empty());
    EXPECT_FALSE(fs::exists(temp.Path() / "nothing"));
}

TEST_F(FileManagerTest, LinesSplitAtEveryKindOfLineBreak) {
    // The literal is split after the byte order mark because "a" is a hexadecimal digit and would
    // otherwise be read as part of the last escape.
    datatest::WriteBytes(temp.Path() / "lines.txt", BytesOf("\xEF\xBB\xBF" "a\r\nb\nc\rd\n\ne"));
    // "\r\n" counts as one break, a lone "\r" or "\n" as one each, and "\n\n" yields an empty
    // line. The byte order mark does not stick to the first line.
    EXPECT_EQ(files.ReadAllLines(temp / "lines.txt"), (Strings{"a", "b", "c", "d", "", "e"}));
    // The size counts raw bytes: 3 for the mark plus 11 for letters and line breaks.
    EXPECT_EQ(files.GetFileSize(temp / "lines.txt"), 14);
}

struct EncodingCase {
    const char* name;
    TextEncoding encoding;
    // The complete file content, including the byte order mark where the encoding writes one.
    Bytes expected;
    // Differs from the saved text when the encoding cannot hold it.
    std::string readBack;
};

class FileManagerEncoding : public FileManagerTest, public ::testing::WithParamInterface<EncodingCase> {};

TEST_P(FileManagerEncoding, WritesTheBytesOfTheEncodingAndReadsThemBack) {
    const std::string path = temp / "text.txt";
    // The first character fits in one UTF-16 unit. The second, U+1F600, lies beyond U+FFFF and
    // needs the surrogate pair D83D DE00, so pair handling and byte order are both tested.
    files.SaveFileByCode(path, "é😀", GetParam().encoding);
    EXPECT_EQ(datatest::ReadBytes(path), GetParam().expected);
    // The read is not told the encoding. It has to go by the byte order mark and take a file
    // without one as UTF-8.
    EXPECT_EQ(files.ReadFileText(path), GetParam().readBack);
}

// The two UTF-16 cases hold the same units with their bytes swapped: D83D is 3D D8 in one and D8
// 3D in the other. ASCII writes one question mark per character, not per byte or unit, so that
// text is lost for good.
INSTANTIATE_TEST_SUITE_P(
    FileManager, FileManagerEncoding,
    ::testing::Values(
        EncodingCase{"Utf8", TextEncoding::Utf8, {0xC3, 0xA9, 0xF0, 0x9F, 0x98, 0x80}, "é😀"},
        EncodingCase{"Utf8Bom", TextEncoding::Utf8Bom, {0xEF, 0xBB, 0xBF, 0xC3, 0xA9, 0xF0, 0x9F, 0x98, 0x80}, "é😀"},
        EncodingCase{"Unicode", TextEncoding::Unicode, {0xFF, 0xFE, 0xE9, 0x00, 0x3D, 0xD8, 0x00, 0xDE}, "é😀"},
        EncodingCase{"BigEndianUnicode", TextEncoding::BigEndianUnicode, {0xFE, 0xFF, 0x00, 0xE9, 0xD8, 0x3D, 0xDE, 0x00},
                     "é😀"},
        EncodingCase{"Ascii", TextEncoding::Ascii, {'?', '?'}, "??"}),
    [](const auto& info) { return info.param.name; });

TEST_F(FileManagerTest, SaveLineAppendsAndSaveAllLinesReplaces) {
    const std::string path = temp / "log/lines.txt";
    files.SaveLine(path, "one");
    files.SaveLine(path, "two");
    EXPECT_EQ(ReadText(path), "one\ntwo\n");
    // The two lines appended before are dropped, and each new line gets its own line break.
    files.SaveAllLines(path, {"x", "y"});
    EXPECT_EQ(ReadText(path), "x\ny\n");
}

// ---- Listings

class FileManagerListing : public FileManagerTest {
protected:
    void SetUp() override {
        // This override hides the base version, so the reset there happens only if it is called
        // explicitly.
        FileManagerTest::SetUp();
        // The files are created out of order and with mixed-case extensions, so the expected lists
        // prove both the sorting and the case rules.
        for (const char* file : {"top/b.TXT", "top/a.txt", "top/readme", "top/c.png", "top/sub2/d.txt",
                                 "top/sub1/e.txt", "top/sub1/deep/f.Png"})
            WriteText(temp.Path() / file, "x");
    }
    // Builds expected paths the same way as the folder handed to the listing, so the results can
    // be compared as plain strings.
    std::string At(const char* relative) const { return temp / relative; }
};

TEST_F(FileManagerListing, SubFilesMatchTheExtensionExactly) {
    EXPECT_EQ(files.GetSubFiles(At("top"), "txt"), Strings{At("top/a.txt")});
    EXPECT_EQ(files.GetSubFiles(At("top"), ""), Strings{At("top/readme")}) << "no extension counts as the empty one";
    // The exact complement of GetSubFiles with "txt": "b.TXT" stays in because the case differs.
    EXPECT_EQ(files.GetSubFilesExcept(At("top"), "txt"), (Strings{At("top/b.TXT"), At("top/c.png"), At("top/readme")}));
    EXPECT_EQ(files.GetSubFolders(At("top")), (Strings{At("top/sub1"), At("top/sub2")}));
}

TEST_F(FileManagerListing, TreeListingsIgnoreCaseAndListOwnFilesFirst) {
    // Each folder lists its own files in name order, then its subfolders in name order.
    EXPECT_EQ(files.GetAllFiles(At("top"), "TXT"),
              (Strings{At("top/a.txt"), At("top/b.TXT"), At("top/sub1/e.txt"), At("top/sub2/d.txt")}));
    // In the tree listing an empty extension means no filter and gives all seven files, whereas
    // GetSubFiles takes it as "files without an extension".
    EXPECT_EQ(files.GetAllFiles(At("top"), "").size(), 7u);
    // This one does compare case, so "b.TXT" is returned both here and by GetAllFiles with "TXT".
    // The two are not complements.
    EXPECT_EQ(files.GetAllFilesExcept(At("top"), "txt"),
              (Strings{At("top/b.TXT"), At("top/c.png"), At("top/readme"), At("top/sub1/deep/f.Png")}));

    Strings wanted{"PNG", "Txt"};
    EXPECT_EQ(files.GetAllFilesIncludeList(At("top"), wanted),
              (Strings{At("top/a.txt"), At("top/b.TXT"), At("top/c.png"), At("top/sub1/e.txt"),
                       At("top/sub1/deep/f.Png"), At("top/sub2/d.txt")}));
    EXPECT_EQ(wanted, (Strings{"png", "txt"})) << "the list is lower-cased in place";
    // File extensions are lower-cased before the lookup, so "b.TXT" and "f.Png" are excluded by
    // "txt" and "png".
    EXPECT_EQ(files.GetAllFilesExceptList(At("top"), wanted), Strings{At("top/readme")});
    // A missing root throws here, while GetAllFiles answers with an empty list.
    EXPECT_THROW(files.GetAllFilesIncludeList(At("missing"), wanted), fs::filesystem_error);
}

// ---- Path helpers

struct PathCase {
    const char* path;
    // Needs a folder in front and a name before the dot: "notes.txt" and "dir/.hidden" both give
    // nothing.
    const char* exName;
    // A backslash wins over a slash: "x/y\z/w" is cut after the backslash and gives "z/w". Without
    // any separator the result is empty.
    const char* fileName;
    // What follows the last backslash, or the whole path if there is none, and empty once that
    // piece contains a dot.
    const char* packName;
    // The name between a backslash and a dot. Slashes do not count, so "dir/file." gives nothing,
    // and in "a\b.c\Pack" it is the folder's "b".
    const char* tableName;
    // Everything before the first dot, even one in a folder name: "a\b.c\Pack" is cut to "a\b",
    // and "archive.tar.gz" loses both endings.
    const char* withoutExName;
};

class FilePathHelperCases : public ::testing::TestWithParam<PathCase> {};

TEST_P(FilePathHelperCases, CutTheExpectedParts) {
    const PathCase& c = GetParam();
    EXPECT_EQ(FilePathHelper::GetExName(c.path), c.exName);
    EXPECT_EQ(FilePathHelper::GetFileName(c.path), c.fileName);
    EXPECT_EQ(FilePathHelper::GetPackName(c.path), c.packName);
    EXPECT_EQ(FilePathHelper::GetTableName(c.path), c.tableName);
    EXPECT_EQ(FilePathHelper::RemoveExName(c.path), c.withoutExName);
}

INSTANTIATE_TEST_SUITE_P(
    FilePathHelper, FilePathHelperCases,
    ::testing::Values(PathCase{"dir/archive.tar.gz", "gz", "archive.tar.gz", "", "", "dir/archive"},
                      PathCase{"dir/readme", "", "readme", "dir/readme", "", "dir/readme"},
                      PathCase{"notes.txt", "", "", "", "", "notes"},
                      PathCase{"dir/.hidden", "", ".hidden", "", "", "dir/"},
                      PathCase{"dir/file.", "", "file.", "", "", "dir/file"},
                      PathCase{"C:\\tables\\Hero.bytes", "bytes", "Hero.bytes", "", "Hero", "C:\\tables\\Hero"},
                      PathCase{"a\\b.c\\Pack", "", "Pack", "Pack", "b", "a\\b"},
                      PathCase{"x/y\\z/w", "", "z/w", "z/w", "", "x/y\\z/w"},
                      PathCase{"dir/sub/", "", "", "dir/sub/", "", "dir/sub/"}));

// ---- Other-platform storage

TEST_F(FileManagerTest, OtherPlatformStoragePassesThroughTheSdk) {
    files.SaveWebGLFile("coins", "12");
    EXPECT_EQ(files.ReadWebGLFile("coins"), "12");
    // An unknown key reads as empty text, so it cannot be told from a stored empty value.
    EXPECT_EQ(files.ReadWebGLFile("none"), "");
    EXPECT_TRUE(console.Has(engine::LogType::Log, "调用小游戏存储数据：key[coins] value[12]"));
    EXPECT_TRUE(console.Has(engine::LogType::Log, "调用小游戏读取数据：key[coins] value[12]"));

    SdkServices::Install(nullptr);  // switched off: nothing is stored
    files.SaveWebGLFile("coins", "13");
    // Without an SDK the read answers empty instead of the "12" stored earlier, and neither call
    // fails.
    EXPECT_EQ(files.ReadWebGLFile("coins"), "");
}

} // namespace
} // namespace GameFramework
