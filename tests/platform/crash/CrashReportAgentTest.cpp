// The crash-report agent's stand-in: the handler goes on once, a report names the exception.
#include "engine/app/Application.h"
#include "engine/player/Player.h"
#include "platform/crash/CrashReportAgent.h"

#include "tests/support/PlayerFolders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

using platform::crash::CrashReportAgent;

// Thrown here, the exception has to cross the noexcept edge of EndOfAFrame, where C++ calls
// std::terminate instead of unwinding further.
[[noreturn]] void Throw() { throw std::runtime_error("boom in a frame"); }
// Nothing catches it: the exception leaves a function that may not throw.
void EndOfAFrame() noexcept { Throw(); }

TEST(CrashReportAgentTest, AReportNamesTheExceptionInTheLogFile) {
    // The player must exist before the persistent path is asked for.
    engine::Player player(testsupport::FreshPlayerSettings("gf-crash"));
    std::filesystem::create_directories(engine::Application::PersistentDataPath());
    std::filesystem::remove(CrashReportAgent::ReportFile());
    CrashReportAgent::Report(std::make_exception_ptr(std::runtime_error("java.lang.NoSuchMethodError: x")));
    // An int carries no what() text, so the report falls back to a fixed wording. Finding both
    // lines in the file shows that a second report adds to the first.
    CrashReportAgent::Report(std::make_exception_ptr(42));
    std::ifstream in(CrashReportAgent::ReportFile());
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "CrashReport: java.lang.NoSuchMethodError: x\nCrashReport: unknown exception\n");
    std::filesystem::remove_all(testsupport::TestFolder("gf-crash"));
}

TEST(CrashReportAgentDeathTest, TheHandlerReportsAnUncaughtExceptionBeforeTheEnd) {
    // The threadsafe style starts the test binary afresh for the child instead of only forking,
    // which matters if threads are already running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The block runs in the child process, so neither the installed handler nor the termination
    // touches the other tests. The pattern is matched against the child's stderr.
    EXPECT_DEATH(
        {
            CrashReportAgent::EnableExceptionHandler();
            CrashReportAgent::EnableExceptionHandler();
            EndOfAFrame();
        },
        "CrashReport: boom in a frame");
}

} // namespace
