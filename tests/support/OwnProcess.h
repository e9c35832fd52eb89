#pragma once
// Runs a test body in a child process of its own, for objects whose end is final for a process.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace testsupport {

/// In the child of InOwnProcess: writes its failed checks where the parent shows them (the
/// child prints nothing itself) and ends the child, with status 1 after a failure.
[[noreturn]] inline void EndChild() {
    const ::testing::TestResult* result = ::testing::UnitTest::GetInstance()->current_test_info()->result();
    for (int i = 0; i < result->total_part_count(); ++i) {
        const ::testing::TestPartResult& part = result->GetTestPartResult(i);
        if (part.failed())
            std::fprintf(stderr, "%s:%d: %s\n", part.file_name() ? part.file_name() : "?", part.line_number(), part.message());
    }
    std::fflush(stderr);
    std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
}

/// Runs `body` in a process of its own and expects no check in it to fail, so that no object
/// made before it, in this run or an earlier repeat of the suite, is seen by it.
inline void InOwnProcess(const std::function<void()>& body) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            body();
            EndChild();
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace testsupport
