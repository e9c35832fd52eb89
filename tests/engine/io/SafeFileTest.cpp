// Durable whole-file replacement: usage, failures injected at every step (a full disk among
// them), crashes at every step, and folders that refuse the write.

#include "engine/io/SafeFile.h"
#include "tests/support/FilePermissions.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty string,
// so compare with non-empty content or check for existence separately.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Writes straight to the path without SafeFile, so preparing a file does not meet an injected
// failure. The stream is closed on return, which puts the content in place before the test goes
// on.
void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

class SafeFileTest : public ::testing::Test {
protected:
    // The process id together with the suite and test names keeps test processes that run at the
    // same time out of each other's folders.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("engine-safefile-") + std::to_string(::getpid()) + "-" + info->test_suite_name() +
                           "-" + info->name();
        // Parameterised tests have slashes in their names, as in "SafeFile/SafeFileFailure"; left
        // in, they would turn the one folder name into nested folders.
        for (char& c : name)
            if (c == '/') c = '_';
        m_folder = fs::temp_directory_path() / name;
        // Process ids are reused, so an earlier run that was cut short may have left a folder of
        // this name. Names() expects to start from an empty one.
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void TearDown() override {
        // The injected failure is state shared by the whole process. Clearing it here also covers
        // a test that stopped early at an ASSERT, which would otherwise pass its failure on to the
        // next test.
        SafeFile::ClearFailure();
        std::error_code ec;
        // Entries cannot be deleted from a folder without write permission, so the permission
        // comes back before remove_all. The error_code overloads report trouble through ec instead
        // of throwing out of the teardown.
        fs::permissions(m_folder, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(m_folder, ec);
    }

    std::string Target() const { return (m_folder / "save.dat").string(); }
    std::string Temp() const { return Target() + ".tmp"; }
    /// The folder holds exactly these names.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_folder)) names.push_back(entry.path().filename().string());
        // Directory iteration has no defined order; sorting makes the list comparable with a
        // literal one.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path m_folder;
    // Larger than one write so that a half write is a real torn file.
    const std::string m_old = std::string(50000, 'o') + "old end";
    // Old and new content differ in letter, length and ending (50007 and 70008 bytes), so a
    // cut-off or mixed file equals neither of them.
    const std::string m_new = std::string(70001, 'n') + "new end";
};

// The first write creates the file and the second replaces it, so both paths are covered, and the
// error's code is still 0 after success.
TEST_F(SafeFileTest, UsageExample) {
    SafeFile::Error error;
    ASSERT_TRUE(SafeFile::WriteAllText(Target(), "first", &error)) << error.text;
    ASSERT_TRUE(SafeFile::WriteAllText(Target(), m_new, &error)) << error.text;
    EXPECT_EQ(ReadFile(Target()), m_new);
    EXPECT_EQ(error.code, 0);
    EXPECT_EQ(Names(), std::vector<std::string>{"save.dat"}) << "no temporary file is left behind";
}

/// Death tests run first, before other tests may have started threads.
using SafeFileDeathTest = SafeFileTest;

TEST_F(SafeFileDeathTest, TheTemporaryFileTakesTheGivenSuffix) {
    // The crash comes after the temporary file is complete and before it takes the target's place,
    // the one moment when its name and its full content can both be checked.
    SafeFile::SetFailure({.point = SafeFile::FailurePoint::BeforeReplace, .crash = true, .crashExitCode = 3});
    SafeFile::WriteOptions options;
    options.tempSuffix = ".temp";
    // The statement runs in a child process, and the files it leaves are seen by the parent
    // through the common folder.
    EXPECT_EXIT(SafeFile::WriteAllText(Target(), m_new, nullptr, options), ::testing::ExitedWithCode(3), "");
    EXPECT_EQ(ReadFile(Target() + ".temp"), m_new);
    EXPECT_FALSE(fs::exists(Target()));
    // The child's exit did not touch the parent's setting. Without this call the next write would
    // crash the test process itself.
    SafeFile::ClearFailure();

    // A leftover temporary file from a crash is simply overwritten by the next write.
    ASSERT_TRUE(SafeFile::WriteAllText(Target(), "after", nullptr, options));
    EXPECT_EQ(ReadFile(Target()), "after");
    EXPECT_EQ(Names(), std::vector<std::string>{"save.dat"});
}

TEST_F(SafeFileTest, AnEmptyContentIsAValidNewFile) {
    WriteFile(Target(), m_old);
    // Empty braces stand for zero bytes; the old content must still be replaced, not kept.
    ASSERT_TRUE(SafeFile::WriteAllBytes(Target(), {}));
    EXPECT_TRUE(fs::exists(Target()));
    EXPECT_EQ(fs::file_size(Target()), 0u);
}

struct FailureCase {
    const char* name;
    SafeFile::FailurePoint point;
    // The errno value to inject, which must come back unchanged in Error::code.
    int code;
    const char* codeName;
    const char* step;  ///< part of the error text
};

// SafeFileTest already derives from ::testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class SafeFileFailure : public SafeFileTest, public ::testing::WithParamInterface<FailureCase> {};

// The old file is compared byte for byte, and the message must name both the failed step and the
// target path. The second write shows that nothing from the failed attempt stands in the way of a
// later one.
TEST_P(SafeFileFailure, IsReportedAndKeepsTheOldFile) {
    WriteFile(Target(), m_old);
    SafeFile::SetFailure({.point = GetParam().point, .code = GetParam().code});

    SafeFile::Error error;
    EXPECT_FALSE(SafeFile::WriteAllText(Target(), m_new, &error));
    EXPECT_EQ(error.code, GetParam().code);
    EXPECT_EQ(error.CodeName(), GetParam().codeName);
    EXPECT_NE(error.text.find(GetParam().step), std::string::npos) << error.text;
    EXPECT_NE(error.text.find(Target()), std::string::npos) << error.text;
    EXPECT_EQ(ReadFile(Target()), m_old);
    EXPECT_EQ(Names(), std::vector<std::string>{"save.dat"}) << "the temporary file is removed";

    SafeFile::ClearFailure();
    ASSERT_TRUE(SafeFile::WriteAllText(Target(), m_new, &error)) << error.text;
    EXPECT_EQ(ReadFile(Target()), m_new);
}

// With no earlier file there is nothing to keep, so the folder must end up empty: neither a target
// nor a temporary file.
TEST_P(SafeFileFailure, OnANewPathLeavesNoFile) {
    SafeFile::SetFailure({.point = GetParam().point, .code = GetParam().code});
    EXPECT_FALSE(SafeFile::WriteAllText(Target(), m_new));
    EXPECT_TRUE(Names().empty());
}

// AfterReplace is absent because the target then already holds the new content, as the crash cases
// expect, and the checks for the old file could not hold.
INSTANTIATE_TEST_SUITE_P(
    SafeFile, SafeFileFailure,
    ::testing::Values(FailureCase{"CreateTemp", SafeFile::FailurePoint::CreateTemp, EACCES, "EACCES", "cannot create"},
                      FailureCase{"DiskFull", SafeFile::FailurePoint::WriteTemp, ENOSPC, "ENOSPC", "cannot write"},
                      FailureCase{"SyncTemp", SafeFile::FailurePoint::SyncTemp, EIO, "EIO", "cannot flush"},
                      FailureCase{"BeforeReplace", SafeFile::FailurePoint::BeforeReplace, EIO, "EIO", "cannot replace"}),
    [](const auto& info) { return info.param.name; });

struct CrashCase {
    const char* name;
    SafeFile::FailurePoint point;
    // False up to and including BeforeReplace, true after it: the replacement is the single step
    // at which the visible content changes.
    bool newContent;  ///< whether the target holds the new content afterwards
};

class SafeFileCrashDeathTest : public SafeFileTest, public ::testing::WithParamInterface<CrashCase> {};

// Only the target is checked. The list of names is not, since a process that dies midway has no
// chance to remove its temporary file.
TEST_P(SafeFileCrashDeathTest, LeavesTheOldOrTheNewFileWhole) {
    WriteFile(Target(), m_old);
    SafeFile::SetFailure({.point = GetParam().point, .crash = true});
    // 86 is the exit code expected when crashExitCode is not set.
    EXPECT_EXIT(SafeFile::WriteAllText(Target(), m_new), ::testing::ExitedWithCode(86), "");
    EXPECT_EQ(ReadFile(Target()), GetParam().newContent ? m_new : m_old);
}

INSTANTIATE_TEST_SUITE_P(SafeFile, SafeFileCrashDeathTest,
                         ::testing::Values(CrashCase{"WhileCreatingTemp", SafeFile::FailurePoint::CreateTemp, false},
                                           CrashCase{"HalfwayThroughTheWrite", SafeFile::FailurePoint::WriteTemp, false},
                                           CrashCase{"BeforeTheFlush", SafeFile::FailurePoint::SyncTemp, false},
                                           CrashCase{"BeforeTheReplace", SafeFile::FailurePoint::BeforeReplace, false},
                                           CrashCase{"AfterTheReplace", SafeFile::FailurePoint::AfterReplace, true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(SafeFileTest, AReadOnlyFolderRefusesTheWriteAndKeepsTheOldFile) {
    WriteFile(Target(), m_old);
    // Reading and entering stay allowed, so the old file is still reachable, but without write
    // permission no new entry can be made in the folder.
    fs::permissions(m_folder, fs::perms::owner_read | fs::perms::owner_exec);
    SafeFile::Error error;
    {
        // The object lives for this block alone, so the permission change and the file checks
        // below run after its end. If the ASSERT returns early, TearDown gives the folder its
        // write permission back.
        testsupport::FilePermissionsApply asAnyone;
        ASSERT_TRUE(testsupport::FilePermissionsApply::Holds());
        EXPECT_FALSE(SafeFile::WriteAllText(Target(), m_new, &error));
    }
    EXPECT_EQ(error.CodeName(), "EACCES");
    fs::permissions(m_folder, fs::perms::owner_all);
    EXPECT_EQ(ReadFile(Target()), m_old);
    EXPECT_EQ(Names(), std::vector<std::string>{"save.dat"});
}

TEST_F(SafeFileTest, HoldsIsTrueOnlyForAFileOfExactlyTheseBytes) {
    WriteFile(Target(), m_old);
    struct Case {
        const char* what;
        std::string path, bytes;
        bool holds;
    };
    // The changed byte keeps the length equal, so size alone cannot decide that case. A missing
    // file must not hold even the empty content, which sets it apart from the empty file tested
    // after the loop.
    const Case cases[] = {
        {"the same bytes", Target(), m_old, true},
        {"one byte changed", Target(), std::string(m_old).replace(10, 1, "x"), false},
        {"a byte shorter", Target(), m_old.substr(1), false},
        {"a byte longer", Target(), m_old + "!", false},
        {"no file there", (m_folder / "none.dat").string(), "", false},
        {"a folder there", m_folder.string(), "", false},
        {"no path", "", "", false},
    };
    for (const Case& c : cases) EXPECT_EQ(SafeFile::Holds(c.path, c.bytes), c.holds) << c.what;
    WriteFile(Target(), "");
    EXPECT_TRUE(SafeFile::Holds(Target(), std::string_view{})) << "an empty file holds no bytes";
    // While a test failure is injected every write goes ahead to meet it.
    SafeFile::SetFailure({.point = SafeFile::FailurePoint::SyncTemp});
    // The same question was answered with true just above; only the injected failure differs.
    EXPECT_FALSE(SafeFile::Holds(Target(), std::string_view{}));
}

TEST_F(SafeFileTest, RefusesPathsItCannotWrite) {
    fs::create_directory(Target());  // a folder where the file belongs
    SafeFile::Error error;
    // The temporary file can be created beside the folder, so the write gets as far as the
    // replacement and fails there. The list of names below shows that the temporary file is gone
    // again.
    EXPECT_FALSE(SafeFile::WriteAllText(Target(), m_new, &error));
    EXPECT_NE(error.text.find("cannot replace"), std::string::npos) << error.text;
    EXPECT_TRUE(fs::is_directory(Target()));
    EXPECT_EQ(Names(), std::vector<std::string>{"save.dat"});

    // Missing parent folders are not created; the write fails with ENOENT.
    EXPECT_FALSE(SafeFile::WriteAllText((m_folder / "missing" / "x.dat").string(), "x", &error));
    EXPECT_EQ(error.CodeName(), "ENOENT");
    EXPECT_FALSE(SafeFile::WriteAllText("", "x", &error));
}

} // namespace
} // namespace engine
