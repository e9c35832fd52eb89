/*
 * Checks how red dot triggers are chosen for the current game and how badges follow their answers.
 * The test registers trigger types with a game name and a type number, and the module creates
 * those whose game matches. A badge names the types it listens to and is refreshed when the
 * combined answer of their triggers changes. The answers live in statics, since the module makes
 * the triggers itself, and SetUp must reset them and register the types before the module is
 * initialised.
 */
#include "framework/ui/RedDotModule.h"

#include "engine/core/GameObject.h"
#include "framework/data/AppSetting.h"
#include "framework/kernel/GameFrameEntry.h"
#include "tests/framework/kernel/FrameworkTestSupport.h"

#include <gtest/gtest.h>

namespace GameFramework {
namespace {

/// Triggers whose answers the test sets.
struct Answers {
    // Type 3 has two separate answers, so a test can tell which of its two triggers the module
    // kept.
    static inline bool one = false, two = false, threeFirst = false, threeSecond = false;
};
class TriggerOne : public RedDotTriggerBase {
    ENGINE_TYPE("RedDotTest.TriggerOne")
public:
    bool ShowRedDot(const RedDotArgsBase*) override { return Answers::one; }
};
class TriggerTwo : public RedDotTriggerBase {
    ENGINE_TYPE("RedDotTest.TriggerTwo")
public:
    bool ShowRedDot(const RedDotArgsBase*) override { return Answers::two; }
};
class TriggerThreeA : public RedDotTriggerBase {
    ENGINE_TYPE("RedDotTest.TriggerThreeA")
public:
    bool ShowRedDot(const RedDotArgsBase*) override { return Answers::threeFirst; }
};
class TriggerThreeB : public RedDotTriggerBase {
    ENGINE_TYPE("RedDotTest.TriggerThreeB")
public:
    bool ShowRedDot(const RedDotArgsBase*) override { return Answers::threeSecond; }
};
class OtherGameTrigger : public RedDotTriggerBase {
    ENGINE_TYPE("RedDotTest.OtherGameTrigger")
public:
    // Counts constructions, which shows whether the module creates a trigger of another game at
    // all, not just whether it asks one.
    static inline int made = 0;
    OtherGameTrigger() { ++made; }
};

/// A badge of types 1 and 2 that records its refreshes.
class Badge : public RedDotItemBase {
    ENGINE_TYPE("RedDotTest.Badge")
public:
    // One entry for each refresh with its value, so a missing or needless refresh shows in the
    // length.
    std::vector<bool> refreshes;
    void SaveRedDotTyoes() override { redDotTypes = {1, 2}; }
    void RefreshRedDot(bool show) override { refreshes.push_back(show); }
};

class RedDotModuleTest : public frameworktest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        auto& r = engine::TypeRegistry::Instance();
        r.Register<TriggerOne>().Base<RedDotTriggerBase>().WithAttribute<RedDotTrigger>("Arena", 1);
        r.Register<TriggerTwo>().Base<RedDotTriggerBase>().WithAttribute<RedDotTrigger>("Arena", 2);
        r.Register<TriggerThreeA>().Base<RedDotTriggerBase>().WithAttribute<RedDotTrigger>("Arena", 3);
        r.Register<TriggerThreeB>().Base<RedDotTriggerBase>().WithAttribute<RedDotTrigger>("Arena", 3);
        r.Register<OtherGameTrigger>().Base<RedDotTriggerBase>().WithAttribute<RedDotTrigger>("Shooter", 1);
        // Selects the triggers registered under "Arena"; the "Shooter" one shares type 1 but must
        // be left out.
        AppSetting::MineGameName = "Arena";
        Answers::one = Answers::two = Answers::threeFirst = Answers::threeSecond = false;
        OtherGameTrigger::made = 0;
        module = GameFrameEntry::GetModule<RedDotModule>();
        GameFrameEntry::Initialize(module, nullptr);
    }
    RedDotModule* module = nullptr;
};

TEST_F(RedDotModuleTest, TriggersOfTheCurrentGameTheLastOfATypeWinning) {
    EXPECT_EQ(module->Priority(), 25);
    module->RegisterTriggers();
    // Two triggers claim type 3, which is logged once, and the later registration replaces the
    // earlier one.
    EXPECT_EQ(capture->Count("有红点类型【3】有重复的触发器"), 1);
    EXPECT_EQ(OtherGameTrigger::made, 0) << "another game's trigger is not made";
    // The first trigger of type 3 says show and the result is still false, so it is no longer
    // asked.
    Answers::threeFirst = true;
    EXPECT_FALSE(module->IsAnyShown({3}, nullptr));
    Answers::threeSecond = true;
    EXPECT_TRUE(module->IsAnyShown({3}, nullptr));
    EXPECT_FALSE(module->IsAnyShown({7}, nullptr)) << "a type without trigger";
}

// A badge shows if at least one of its types says so, and it is refreshed only when that result
// changes. RegisterTriggers is not called here, yet the triggers answer.
TEST_F(RedDotModuleTest, BadgesLightWhenAnyTypeSaysSo) {
    Answers::two = true;
    engine::GameObject* go = engine::GameObject::Create("Badge");
    auto* badge = go->AddComponent<Badge>();
    player->Step();
    EXPECT_EQ(badge->refreshes, std::vector<bool>{true}) << "checked before its first frame";
    // Type 1 says no and type 2 says yes, so the result stays true, as at the last refresh. Once
    // type 2 says no as well, the next notify gives false and adds one entry.
    module->NotifyAll(1, nullptr);
    EXPECT_EQ(badge->refreshes.size(), 1u) << "type 2 still says show: no change";
    Answers::two = false;
    module->NotifyAll(1, nullptr);
    EXPECT_EQ(badge->refreshes, (std::vector<bool>{true, false}));
    // The badge does not listen to type 9, so this notify does not reach it.
    module->NotifyAll(9, nullptr);
    EXPECT_EQ(badge->refreshes.size(), 2u);

    EXPECT_EQ(module->ItemCount(1), 1);
    EXPECT_EQ(module->ItemCount(2), 1);
    engine::Object::Destroy(go);
    // The badge leaves the lists when its destruction is carried out, which takes a frame.
    player->Step();
    EXPECT_EQ(module->ItemCount(1), 0);
    EXPECT_EQ(module->ItemCount(2), 0) << "a badge of several types leaves every list";
}

// The first check refreshes the badge even when the answer is false. If only changes counted, a
// badge that starts off would not be told to hide.
TEST_F(RedDotModuleTest, RefreshAtCreationEvenWhenOff) {
    auto* badge = engine::GameObject::Create("Badge")->AddComponent<Badge>();
    player->Step();
    EXPECT_EQ(badge->refreshes, std::vector<bool>{false});
}

} // namespace
} // namespace GameFramework
