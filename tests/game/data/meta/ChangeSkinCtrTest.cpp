// Owned skins, the ids in use and trials: the kind-to-slot table, grants with their report and
// message, watched-video counts that survive a restart, and the trial bookkeeping.
#include "tests/game/data/meta/MetaTestSupport.h"

#include "framework/kernel/MsgDispatcher.h"
#include "game/data/config/ConfigMgr.h"
#include "game/data/meta/ChangeSkinCtr.h"

namespace metatest {
namespace {

// Drives the skin controller through its singleton, which each test gets released, taken again and
// initialised. Ownership and the saved choice sit in a record per kind, while the id in use and
// the trials are held by the controller itself, so many checks compare the two. Restart saves,
// boots and builds a new controller, which separates what was written to the save from what was
// just held in memory. Tests that look at reports or messages empty the received list first and
// then count what one call produced.
class ChangeSkinCtrTest : public MetaTest {
protected:
    void SetUp() override {
        MetaTest::SetUp();
        ChangeSkinCtr::Release();
        skins = ChangeSkinCtr::I();
        skins->Init();
    }
    void TearDown() override {
        ChangeSkinCtr::Release();
        MetaTest::TearDown();
    }
    /// A restart of the program on the same folder: saved, booted again, the controller new.
    void Restart() {
        // The save has to come before Boot, or there would be nothing for the new run to read. The
        // pointer is taken again after Release because the old one belongs to the released
        // controller.
        SaveAll();
        Boot();
        ChangeSkinCtr::Release();
        skins = ChangeSkinCtr::I();
        skins->Init();
    }
    ChangeSkinCtr* skins = nullptr;
};

TEST_F(ChangeSkinCtrTest, EachKindHasItsSlotAndInUseId) {
    struct Case {
        ChangeSkinEnum kind;
        StringSaved slot;
        bool hasInUseId;
    };
    // The last two rows are kinds without a place of their own: None and the out-of-range value 5
    // both fall back to the ball record, but have no id in use.
    const Case cases[] = {
        {ChangeSkinEnum::Exterio, StringSaved::RoleItem, true},     {ChangeSkinEnum::Arms, StringSaved::WeaponItem, true},
        {ChangeSkinEnum::Skill, StringSaved::SkillItem, true},      {ChangeSkinEnum::BallEffects, StringSaved::BallItem, true},
        {ChangeSkinEnum::None, StringSaved::BallItem, false},       {static_cast<ChangeSkinEnum>(5), StringSaved::BallItem, false},
    };
    for (const Case& c : cases) {
        const int kind = static_cast<int>(c.kind);
        EXPECT_EQ(skins->GetPlayerHavaItem(c.kind), Game()->GetPlayerHavaItem(c.slot)) << kind;
        // The same 7 is written for each kind; for None and 5 the write must be dropped, so
        // reading back gives 0 instead of 7.
        skins->SetNowUseId(c.kind, 7);
        EXPECT_EQ(skins->GetNowUseId(c.kind), c.hasInUseId ? 7 : 0) << kind;
    }
    // Read again after the two unknown kinds were written, to show that those writes did not spill
    // into a real kind.
    EXPECT_EQ(skins->GetNowUseId(ChangeSkinEnum::Exterio), 7);
}

TEST_F(ChangeSkinCtrTest, InitWearsTheSavedChoiceAndLogsIt) {
    Log log;
    // Four different ids, so that a mix-up between kinds shows in the log line. Each id is added
    // as owned and then chosen.
    for (auto [kind, id] : {std::pair{ChangeSkinEnum::Exterio, 3}, {ChangeSkinEnum::Arms, 4}, {ChangeSkinEnum::Skill, 5}, {ChangeSkinEnum::BallEffects, 6}}) {
        PlayerHavaItem* record = skins->GetPlayerHavaItem(kind);
        record->AddItem(id);
        record->SetUseId(id);
        // Writing the record back is what lets the choice outlive Restart; the new controller's
        // Init then takes its ids in use from it.
        skins->SavePlayerHavaItem(kind, *record);
    }
    Restart();
    EXPECT_EQ(skins->GetNowUseId(ChangeSkinEnum::Exterio), 3);
    EXPECT_EQ(skins->GetNowUseId(ChangeSkinEnum::BallEffects), 6);
    EXPECT_TRUE(log.Has("玩家当前装备,人物3--武器4--技能5--球6"));
}

TEST_F(ChangeSkinCtrTest, AGrantReportsAndAnnouncesEvenWhenAlreadyOwned) {
    std::vector<std::pair<int, int>> heard;
    // The message carries the kind first and the id second, each boxed in its own type, so As must
    // name exactly that type.
    GameFramework::MsgDispatcher::AddEventListener(
        "AddSkinProp", GameFramework::EventHandler::From(this, "heard", [&](const ObjectArray* args) {
            heard.emplace_back(static_cast<int>(*(*args)[0].As<ChangeSkinEnum>()), *(*args)[1].As<int>());
        }));
    Received();
    // Round 0 grants a new skin and round 1 the same one again. The id stays once in the list, yet
    // report and message go out both times, so a listener must cope with a repeat for a skin
    // already owned.
    for (int round = 0; round < 2; ++round) {
        PlayerHavaItem* record = skins->AddItem(ChangeSkinEnum::Arms, 9);
        EXPECT_EQ(record, skins->GetPlayerHavaItem(ChangeSkinEnum::Arms));
        EXPECT_EQ(std::count(record->ids.begin(), record->ids.end(), 9), 1);
        const auto unlocks = ReceivedOf("activity_unlock");
        ASSERT_EQ(unlocks.size(), 1u) << round;
        EXPECT_EQ(unlocks[0].props["activity_name"], "skinUnlock");
        EXPECT_EQ(unlocks[0].props["activity_mode1"], "weapon");
        EXPECT_EQ(unlocks[0].props["activity_mode2"], "9");
        EXPECT_EQ(unlocks[0].props["activity_mode3"], "0");
    }
    EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{2, 9}, {2, 9}}));
    EXPECT_TRUE(skins->IsHava(ChangeSkinEnum::Arms, 9));
    EXPECT_NE(skins->GetNowUseId(ChangeSkinEnum::Arms), 9) << "a grant does not equip";
    // No SavePlayerHavaItem came between the grant and the restart, so the id is gone afterwards.
    // Code that grants a skin for good has to save the record itself.
    Restart();
    EXPECT_FALSE(skins->IsHava(ChangeSkinEnum::Arms, 9)) << "a grant alone is not saved";
}

TEST_F(ChangeSkinCtrTest, WatchedVideoCountSurvivesARestart) {
    skins->AddLookVideoCount(ChangeSkinEnum::Exterio, 12);
    skins->AddLookVideoCount(ChangeSkinEnum::Exterio, 12);
    EXPECT_EQ(skins->GetLookVideoCount(ChangeSkinEnum::Exterio, 12), 2);
    // Counts are kept per kind and id together: two videos for exterior 12 leave weapon 12 at 0.
    EXPECT_EQ(skins->GetLookVideoCount(ChangeSkinEnum::Arms, 12), 0);
    Restart();
    EXPECT_EQ(skins->GetLookVideoCount(ChangeSkinEnum::Exterio, 12), 2);
}

TEST_F(ChangeSkinCtrTest, VideoUnlockFollowsTheVideoPriceOfTheSkinRow) {
    auto& table = ConfigMgr::I()->dicGoodsSkin();
    table.clear();
    // Builds one skin row; each price is a pair. In row 1 the pair {0, 2} gives the video price 2,
    // while {1, 500} plays no part in it.
    auto row = [](int id, int kind, int skin, std::vector<std::vector<int>> prices) {
        auto r = std::make_shared<GoodsSkinConfig>();
        r->id = id;
        r->skinType = kind;
        r->skinID = skin;
        for (auto& p : prices) r->sellingPrice.push_back(GameFramework::BaseConfig::ListArrayInt{p});
        return r;
    };
    table.insert_or_assign(1, row(1, 1, 20, {{1, 500}, {0, 2}}));
    table.insert_or_assign(2, row(2, 4, 21, {{1, 300}}));
    EXPECT_EQ(skins->NeedLookVideoCount(ChangeSkinEnum::Exterio, 20), 2);
    // Unlocking compares videos watched with videos needed: 0 of 2 is locked, 2 of 2 is open.
    EXPECT_FALSE(skins->IsLookVideoUnlock(ChangeSkinEnum::Exterio, 20));
    skins->AddLookVideoCount(ChangeSkinEnum::Exterio, 20);
    skins->AddLookVideoCount(ChangeSkinEnum::Exterio, 20);
    EXPECT_TRUE(skins->IsLookVideoUnlock(ChangeSkinEnum::Exterio, 20));
    EXPECT_EQ(skins->NeedLookVideoCount(ChangeSkinEnum::BallEffects, 21), 0);
    EXPECT_TRUE(skins->IsLookVideoUnlock(ChangeSkinEnum::BallEffects, 21)) << "no video price: needs none";
    // Skin 20 has a video price under kind 1, but asking with None gives 0: the id alone does not
    // find the row.
    EXPECT_EQ(skins->NeedLookVideoCount(ChangeSkinEnum::None, 20), 0);
}

TEST_F(ChangeSkinCtrTest, TrialsHoldOnlyAddedIdsAndEndWhenWorn) {
    const ChangeSkinEnum role = ChangeSkinEnum::Exterio, weapon = ChangeSkinEnum::Arms;
    EXPECT_EQ(skins->GetTryOutId(role), 0);
    skins->SetTryOutID(role, 30);
    EXPECT_EQ(skins->GetTryOutId(role), 0) << "a kind without trial entry";
    // Added twice on purpose: when the trial ends further down, IsCanTryOut must be false, so no
    // second copy may stay behind.
    skins->AddTryOutID(role, 30);
    skins->AddTryOutID(role, 30);
    skins->SetTryOutID(role, 31);
    EXPECT_EQ(skins->GetTryOutId(role), 0) << "an id never added";
    EXPECT_TRUE(skins->IsCanTryOut(role, 30));
    EXPECT_FALSE(skins->IsCanTryOut(weapon, 30));
    skins->SetTryOutID(role, 30);
    // The role now wears the very id on trial, 30, while the weapon below wears 41 with 40 on
    // trial. That difference decides what the refresh does: 30 equals 30, so the role's trial ends
    // and its saved id comes back; 41 differs from 40, so the weapon keeps both.
    skins->SetNowUseId(role, 30);
    // The weapon's trial was replaced by equipping another one: it survives.
    skins->AddTryOutID(weapon, 40);
    skins->SetTryOutID(weapon, 40);
    skins->SetNowUseId(weapon, 41);
    // Read before the refresh, as this saved id is what the role must fall back to.
    const int savedRole = skins->GetPlayerHavaItem(role)->useId;
    skins->RefreshAllTryOutId();
    EXPECT_EQ(skins->GetNowUseId(role), savedRole);
    EXPECT_EQ(skins->GetTryOutId(role), 0);
    EXPECT_FALSE(skins->IsCanTryOut(role, 30));
    EXPECT_EQ(skins->GetTryOutId(weapon), 40);
    EXPECT_EQ(skins->GetNowUseId(weapon), 41);
    // Dispose takes away what the refresh works on, so calling it afterwards throws, but the ids
    // in use can still be read.
    skins->Dispose();
    EXPECT_THROW(skins->RefreshAllTryOutId(), std::logic_error);
    EXPECT_EQ(skins->GetNowUseId(weapon), 41) << "the in-use ids stay";
}

} // namespace
} // namespace metatest
