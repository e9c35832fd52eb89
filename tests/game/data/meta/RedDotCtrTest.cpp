// Red-dot badges: the five conditions, badges watching several types, notifications applying
// only changes, and a destroyed badge leaving every list it was in.
#include "tests/game/data/meta/MetaTestSupport.h"

#include "engine/core/GameObject.h"
#include "game/data/config/ConfigMgr.h"
#include "game/data/meta/RedDotCtr.h"
#include "game/data/meta/RedDotItem.h"

namespace metatest {
namespace {

/// A badge that counts how often its marker was set.
class CountingBadge : public RedDotItem {
public:
    // Counts calls and not changes of the marker, so a needless repeat from a notification shows
    // up in `applied`.
    void SetRedDotVisible(bool show) override {
        ++applied;
        RedDotItem::SetRedDotVisible(show);
    }
    int applied = 0;
};

// Holds the shared controller and builds badges for it. Marks are changed through the record's
// red-dot data, and the tests then read the badge's marker, `Check` or `ItemCount`.
class RedDotCtrTest : public MetaTest {
protected:
    void SetUp() override {
        MetaTest::SetUp();
        dots = RedDotCtr::I();
        // The controller is shared between tests, so `OnInit` clears badges left in its lists and
        // puts the standard conditions back; the marks are then set up in the booted record.
        dots->OnInit();
        Game()->InitItemRedDotData();
    }
    void TearDown() override {
        dots->OnDispose();
        MetaTest::TearDown();
    }
    /// A badge on a new object watching `types`, with its marker child; started.
    CountingBadge* Badge(std::vector<RedDotType> types) {
        engine::GameObject* go = engine::GameObject::Create("Badge");
        engine::GameObject* marker = engine::GameObject::Create("Red");
        marker->GetTransform()->SetParent(go->GetTransform(), false);
        auto* badge = go->AddComponent<CountingBadge>();
        // The marker and the types must be set before the frame below, in which the badge starts
        // and enters the lists of its types.
        badge->redObj = engine::Ref<engine::GameObject>(marker);
        badge->redDotTypes = std::move(types);
        Frames(1);
        return badge;
    }
    // Reads the marker's own active flag, which does not depend on its parents.
    static bool Shown(CountingBadge* b) { return b->redObj->ActiveSelf(); }
    static ItemRedDotData* Marks() { return Game()->GetItemRedDotData(); }
    RedDotCtr* dots = nullptr;
};

TEST_F(RedDotCtrTest, ABadgeShowsWhileAnyWatchedTypeHasANewId) {
    CountingBadge* badge = Badge({RedDotType::SkinRole, RedDotType::SkinWeapon});
    EXPECT_FALSE(Shown(badge));
    EXPECT_EQ(badge->applied, 1) << "the first state is applied even when unchanged";
    Marks()->AddRedDot(RedDotType::SkinRole, 7);
    EXPECT_TRUE(Shown(badge));
    Marks()->AddRedDot(RedDotType::SkinWeapon, 8);
    // The repeated id changes nothing, and the badge was already on from id 7, so `applied` stays
    // at 2.
    Marks()->AddRedDot(RedDotType::SkinWeapon, 8);
    EXPECT_EQ(badge->applied, 2) << "notifications apply only changes";
    Marks()->DelRedDot(RedDotType::SkinRole, 7);
    EXPECT_TRUE(Shown(badge));
    Marks()->DelRedDot(RedDotType::SkinWeapon, 8);
    EXPECT_FALSE(Shown(badge)) << "both lists empty";
    // Removing an id that is already gone must not reach the marker: the calls stay at three, for
    // the first state, on and off.
    Marks()->DelRedDot(RedDotType::SkinWeapon, 8);
    EXPECT_EQ(badge->applied, 3);
}

TEST_F(RedDotCtrTest, TheStoreBadgeShowsWhileAFreeItemHasNoCoolDown) {
    auto& store = ConfigMgr::I()->dicStore;
    std::shared_ptr<StoreConfig> free;
    for (const auto& [id, row] : store)
        if (row->storeType == 3) free = row;
    ASSERT_TRUE(free) << "the shipped store has a free item";
    EXPECT_TRUE(dots->Check({RedDotType::Store}));
    // Every free row gets an entry, since one without a cool-down would keep the badge on. The
    // value 1 is long past, so the entry's presence is what counts here.
    for (const auto& [id, row] : store)
        if (row->storeType == 3) Game()->GetStoreData()->endTimes[row->id] = 1;
    EXPECT_FALSE(dots->Check({RedDotType::Store}));
    for (auto& [id, row] : store) row->storeType = row->storeType == 3 ? 1 : row->storeType;
    // With the cool-downs gone as well, only the lack of free rows can keep the badge off.
    Game()->GetStoreData()->endTimes.clear();
    EXPECT_FALSE(dots->Check({RedDotType::Store})) << "no free item in the table";
}

TEST_F(RedDotCtrTest, ABadgeWatchingSeveralTypesLeavesEveryListWhenDestroyed) {
    // A badge left behind by an earlier round would make the count 2 in the next one.
    for (int rebuild = 0; rebuild < 3; ++rebuild) {
        CountingBadge* badge = Badge({RedDotType::SkinRole, RedDotType::SkinBall, RedDotType::Store});
        EXPECT_EQ(dots->ItemCount(RedDotType::SkinBall), 1);
        engine::Object::Destroy(badge->GetGameObject());
        // `Destroy` takes effect with the frame, so the badge leaves its lists only after this
        // step.
        Frames(1);
    }
    for (RedDotType t : {RedDotType::SkinRole, RedDotType::SkinBall, RedDotType::Store}) EXPECT_EQ(dots->ItemCount(t), 0);
}

TEST_F(RedDotCtrTest, ASecondConditionReplacesTheFirstWithAWarning) {
    Log log;
    // Answers true without any mark, which tells it apart from the standard condition, false here
    // as no id was added.
    struct Always : RedDotTriggerBase {
        bool ShowRedDot(const RedDotArgsBase*) override { return true; }
    };
    dots->RegisterTrigger(RedDotType::SkinSkill, std::make_shared<Always>());
    EXPECT_TRUE(log.Has("RedDotModule---注册红点触发器时，检测到有红点类型【SkinSkill】有重复的触发器，程序将使用最新的触发器"));
    EXPECT_TRUE(dots->Check({RedDotType::SkinSkill}));
    // Registers the standard conditions again, so the replacement does not outlast a new start.
    dots->OnInit();
    EXPECT_FALSE(dots->Check({RedDotType::SkinSkill}));
    EXPECT_FALSE(dots->Check({static_cast<RedDotType>(9)})) << "no condition for the type";
}

TEST_F(RedDotCtrTest, InitForgetsBadgesRegisteredBefore) {
    Badge({RedDotType::SkinRole});
    EXPECT_EQ(dots->ItemCount(RedDotType::SkinRole), 1);
    // The badge object is still alive here, so the count falls to 0 through `OnInit` and not
    // through its destruction.
    dots->OnInit();
    EXPECT_EQ(dots->ItemCount(RedDotType::SkinRole), 0);
}

} // namespace
} // namespace metatest
