/*
 * Exercises ResLoadGroup on the classic back end, where the loads advance only as the test steps
 * the frame loop. A test adds names to a group, takes the task from WaiteComplete and runs frames
 * until that task ends, then looks at the progress values and the entries. Covered besides the
 * plain case are empty groups, repeated names, failed loads, names added late and a group
 * destroyed in mid-load.
 */
#include "framework/resources/ResLoadGroup.h"

#include "framework/resources/ResLoader.h"
#include "framework/resources/ResourcesInfo.h"
#include "tests/framework/resources/FacadeTestSupport.h"

using namespace GameFramework;
using facadetest::FacadeTest;

namespace {

class ResLoadGroupTest : public FacadeTest {
protected:
    // The order matters: bundles are declared first, then written, and the back end starts last,
    // so that it finds them. "cfg/gone.pakx" is declared without any asset and serves as the load
    // that fails.
    void SetUp() override {
        FacadeTest::SetUp();
        a = std::make_unique<engine::TextAsset>("A", "a");
        b = std::make_unique<engine::TextAsset>("B", "b");
        c = std::make_unique<engine::TextAsset>("C", "c");
        AddBundle("cfg/a.pakx", {a.get()});
        AddBundle("cfg/b.pakx", {b.get()});
        AddBundle("cfg/c.pakx", {c.get()});
        ListMissingBundle("cfg/gone.pakx");
        WriteBundles();
        StartClassicBackEnd();
    }
    // AddBundle gets raw pointers, so the fixture owns the assets for the length of the test.
    std::unique_ptr<engine::TextAsset> a, b, c;
};

TEST_F(ResLoadGroupTest, ReportsProgressAndCompletesWhenAllHaveLoaded) {
    std::vector<float> progress;
    ResLoadGroup group([&](float p) { progress.push_back(p); });
    group.AddResLoad("Cfg/A");
    group.AddResLoad("Cfg/B");
    group.AddResLoad("Cfg/C");
    engine::Task<> wait = group.WaiteComplete();
    EXPECT_FALSE(wait.IsCompleted());
    ASSERT_TRUE(RunUntil([&] { return wait.IsCompleted(); }));
    // Exact comparison works because each value is a single float division of finished by total
    // entries: 1/3, 2/3, 3/3. The next line pins the first one to the nearest float, 0.33333334.
    EXPECT_EQ(progress, (std::vector<float>{1.0f / 3.0f, 2.0f / 3.0f, 1.0f}));
    EXPECT_EQ(progress.front(), 0.33333334f);
    EXPECT_TRUE(group.isAllComplete());

    ASSERT_EQ(group.LoadDict().size(), 3u);
    const auto& entry = group.LoadDict().at("cfg/b");
    EXPECT_EQ(entry->assetName, "cfg/b");
    EXPECT_EQ(entry->group, &group);
    EXPECT_EQ(entry->packageLoader, nullptr);
    ASSERT_NE(entry->loader, nullptr);
    ASSERT_NE(entry->loader->info, nullptr);
    auto* text = dynamic_cast<engine::TextAsset*>(entry->loader->info->mainObject());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), "b");
}

// With no entries there is no load whose end could complete the wait, so WaiteComplete itself has
// to return a finished task. No progress is reported, which also avoids a 0/0 value.
TEST_F(ResLoadGroupTest, EmptyGroupIsCompleteAtOnce) {
    int reports = 0;
    ResLoadGroup group([&](float) { ++reports; });
    engine::Task<> wait = group.WaiteComplete();
    EXPECT_TRUE(wait.IsCompleted());
    EXPECT_TRUE(group.isAllComplete());
    EXPECT_EQ(reports, 0);
}

TEST_F(ResLoadGroupTest, NamesDifferingOnlyInLetterCaseAreOneEntry) {
    // A null progress callback is allowed.
    ResLoadGroup group(nullptr);
    group.AddResLoad("Cfg/A");
    group.AddResLoad("cfg/a");
    group.AddResLoad("CFG/A");
    ASSERT_EQ(group.LoadDict().size(), 1u);
    EXPECT_EQ(group.LoadDict().begin()->first, "cfg/a");
    // A repeated name must not queue a second loader, so the module's queue is checked as well as
    // the group's own entries.
    EXPECT_EQ(GameFrameEntry::GetModule<ResourcesModule>()->pendingLoaders().size(), 1u);
    engine::Task<> wait = group.WaiteComplete();
    ASSERT_TRUE(RunUntil([&] { return wait.IsCompleted(); }));
}

TEST_F(ResLoadGroupTest, FailedLoadsCountAsFinished) {
    std::vector<float> progress;
    ResLoadGroup group([&](float p) { progress.push_back(p); });
    group.AddResLoad("Cfg/Gone");
    group.AddResLoad("Not/Listed");
    group.AddResLoad("Cfg/A");
    engine::Task<> wait = group.WaiteComplete();
    ASSERT_TRUE(RunUntil([&] { return wait.IsCompleted(); }));
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 1.0f);
    // The error stays on the entry's loader, while the wait and the progress treat it like a
    // finished load. Callers have to look at each entry to learn which ones failed.
    EXPECT_EQ(group.LoadDict().at("cfg/gone")->loader->state, LoadState::State_Error);
    EXPECT_NE(group.LoadDict().at("cfg/a")->loader->info, nullptr);
}

TEST_F(ResLoadGroupTest, EntriesAddedWhileWaitingAreWaitedForUntilTheLastLoadEnds) {
    ResLoadGroup group(nullptr);
    group.AddResLoad("Cfg/A");
    engine::Task<> wait = group.WaiteComplete();
    group.AddResLoad("Cfg/B");  // before any load ended
    ASSERT_TRUE(RunUntil([&] { return wait.IsCompleted(); }));
    for (const auto& [name, entry] : group.LoadDict()) EXPECT_TRUE(entry->loader->isComplete()) << name;

    // A name added after the last load ended: the flag is refreshed by the next wait.
    group.AddResLoad("Cfg/C");
    // The group had already completed once, so this shows that a new call sees the unfinished
    // entry and does not return a finished task from the old state.
    engine::Task<> again = group.WaiteComplete();
    EXPECT_FALSE(again.IsCompleted());
    ASSERT_TRUE(RunUntil([&] { return again.IsCompleted(); }));
    EXPECT_TRUE(group.LoadDict().at("cfg/c")->loader->isComplete());
}

/// A group dropped while loads run and a task awaits it: the loads end without touching it
/// and the wait ends.
TEST_F(ResLoadGroupTest, DroppingTheGroupEndsItsWaitAndSilencesItsLoads) {
    int reports = 0;
    auto group = std::make_unique<ResLoadGroup>([&](float) { ++reports; });
    group->AddResLoad("Cfg/A");
    group->AddResLoad("Cfg/B");
    engine::Task<> wait = group->WaiteComplete();
    group.reset();
    ASSERT_TRUE(RunUntil([&] { return wait.IsCompleted(); }));
    // Extra frames give a late callback the chance to show up; without them a report arriving
    // after the wait ended would go unnoticed.
    Steps(20);
    EXPECT_EQ(reports, 0);
    auto* res = GameFrameEntry::GetModule<ResourcesModule>();
    // The loader belongs to the module, not to the group, so it runs to its end after the group is
    // gone.
    EXPECT_TRUE(res->GetLoader("cfg/a.pakx")->isComplete());
}

} // namespace
