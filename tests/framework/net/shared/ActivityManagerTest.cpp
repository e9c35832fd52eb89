// The holder of the current in-game activity.
#include "framework/net/shared/ActivityManager.h"
#include "tests/framework/data/DataTestSupport.h"

#include <gtest/gtest.h>

namespace {

using GameFramework::Activity;
using GameFramework::ActivityManager;

class ActivityManagerTest : public ::testing::Test {
protected:
    // The current activity is static and would outlive the test; without this, the test that
    // expects no activity could see one left by another.
    void TearDown() override { ActivityManager::EnterActivity(nullptr); }
    datatest::ConsoleCapture console;
};

TEST_F(ActivityManagerTest, UsageExample) {
    ActivityManager::EnterActivity("a1", "Spring", "event", 0, 10);
    ActivityManager::ChangeProgress(4, 10);
    auto current = ActivityManager::CurrentActivity();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->id, "a1");
    EXPECT_EQ(current->name, "Spring");
    EXPECT_EQ(current->type, "event");
    EXPECT_EQ(current->progress, 4);
    EXPECT_EQ(current->total, 10);
}

// With nothing entered, the call must neither fail nor create an activity: the current one stays
// null and a log line tells of it.
TEST_F(ActivityManagerTest, ChangeProgressBeforeAnyActivityOnlyLogs) {
    ActivityManager::ChangeProgress(1, 2);
    EXPECT_EQ(ActivityManager::CurrentActivity(), nullptr);
    EXPECT_TRUE(console.Has(engine::LogType::Log, "Activity:请先进入某个活动"));
}

// The second EnterActivity replaces "a". The manager keeps the given object itself and not a copy,
// so raising the progress from 1 to 3 shows through mine.
TEST_F(ActivityManagerTest, AGivenActivityBecomesCurrentAndProgressChangesIt) {
    auto mine = std::make_shared<Activity>(Activity{"b", "n", "t", 1, 3});
    ActivityManager::EnterActivity("a", "x", "y", 0, 1);
    ActivityManager::EnterActivity(mine);
    ActivityManager::ChangeProgress(3, 3);
    EXPECT_EQ(ActivityManager::CurrentActivity(), mine);
    EXPECT_EQ(mine->progress, 3);
}

} // namespace
