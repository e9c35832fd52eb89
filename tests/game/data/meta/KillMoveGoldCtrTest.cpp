// The coin burst of a kill: five coins from the named pool scatter and bounce, then home on the
// receiver, with the player's sounds; the last coin to arrive resets every flight.
#include "game/data/meta/KillMoveGoldCtr.h"

#include "engine/assets/GameObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/data/RandomHelper.h"
#include "game/start/GameTypes.h"
#include "game/support/ResourceManager.h"
#include "tests/framework/resources/FacadeTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Proj_ylm {
namespace {

// Plays the coin burst frame by frame on a bundle holding one small coin template with a child
// node. Set-up writes the bundle, starts the back end, fixes the random seed and swaps the
// controller's sound hook for a list of ids. The tests then step until CoinCount reaches its full
// number and wait for it to drop to zero again, judging the flight by the sounds heard, the homing
// count and the coins still taken from the pool.
std::unique_ptr<engine::GameObjectTemplate> CoinTemplate() {
    engine::TemplateNode root;
    root.name = "YLM_Gold_01";
    engine::TemplateNode spin;
    spin.name = "goldObj";
    root.children.push_back(spin);
    return std::make_unique<engine::GameObjectTemplate>("YLM_Gold_01", std::move(root));
}

class KillMoveGoldCtrTest : public facadetest::FacadeTest {
protected:
    void SetUp() override {
        FacadeTest::SetUp();
        RegisterGameTypes();
        coin = CoinTemplate();
        // The bundle gets a bare pointer, so the template is owned by the fixture's member and not
        // by a local. It must be added before WriteBundles, which in turn comes before the back
        // end starts.
        AddBundle("prefabs/other/ylm_gold_01.prefab.pakx", {coin.get()});
        WriteBundles();
        StartClassicBackEnd();
        // A fixed seed gives the same scatter on each run, which the step limits of the waits
        // below rely on.
        GameFramework::RandomHelper::SetSeed(5);
        KillMoveGoldCtr::Release();
        gold = KillMoveGoldCtr::I();
        gold->PlaySound = [this](int id) { sounds.push_back(id); };
        receiver = engine::GameObject::Create("Killer")->GetTransform();
        receiver->SetPosition({20, 0, 0});
    }
    void TearDown() override {
        // The flights are reset before the controller is released, and both happen before the base
        // class takes its own set-up down.
        gold->Rest();
        KillMoveGoldCtr::Release();
        FacadeTest::TearDown();
    }
    int Count(int id) const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), id)); }
    int Active() const {
        TemplatePool* pool = ResourceManager::Instance()->GetPool(KillMoveGoldCtr::CoinPool);
        // There may be no pool at all, which counts as no coin in use.
        return pool ? pool->InUse() : 0;
    }

    std::unique_ptr<engine::GameObjectTemplate> coin;
    KillMoveGoldCtr* gold = nullptr;
    engine::Transform* receiver = nullptr;
    std::vector<int> sounds;
};

TEST_F(KillMoveGoldCtrTest, FiveCoinsScatterThenHomeOnTheKillerWithItsSounds) {
    gold->MoveGold({0, 0, 0}, receiver, true);
    // At 60 steps a second, 20 steps are about 0.33 s, still inside the half-second wait.
    Steps(20);
    EXPECT_EQ(gold->CoinCount(), 0) << "the burst waits half a second";
    // The scatter sound plays once per coin, so five of them mean that the whole burst is out.
    ASSERT_TRUE(RunUntil([&] { return Count(KillMoveGoldCtr::ScatterSound) == 5; }));
    EXPECT_EQ(gold->CoinCount(), 5);
    ASSERT_TRUE(RunUntil([&] { return gold->HomingCount() > 0; }, 300));
    ASSERT_TRUE(RunUntil([&] { return gold->CoinCount() == 0; }, 600));
    EXPECT_EQ(Count(KillMoveGoldCtr::ArriveSound), 5);
    EXPECT_EQ(Active(), 0) << "every coin went back to its pool";
    EXPECT_EQ(gold->HomingCount(), 0);
}

TEST_F(KillMoveGoldCtrTest, ARivalsKillIsSilent) {
    gold->MoveGold({0, 0, 0}, receiver, false);
    // Waiting for five coins first matters: CoinCount is also 0 before the burst, so the second
    // wait alone would end at once without testing anything.
    ASSERT_TRUE(RunUntil([&] { return gold->CoinCount() == 5; }));
    ASSERT_TRUE(RunUntil([&] { return gold->CoinCount() == 0; }, 900));
    EXPECT_TRUE(sounds.empty());
}

TEST_F(KillMoveGoldCtrTest, CoinsStopNearAStillReceiverNeverBelowHeightOne) {
    receiver->SetPosition({6, 0, 0});
    std::vector<int> restingAtEachArrival;
    // This replaces the recorder of the set-up and looks at the coins from inside the arrival
    // sound. Arrived coins stay at the receiver until the last one lands, so the counts climb from
    // 1 to 5; the fifth call still sees all five, which means the reset comes after the sound.
    gold->PlaySound = [&](int id) {
        if (id != KillMoveGoldCtr::ArriveSound) return;
        int resting = 0;
        for (const auto& c : gold->Coins()) {
            const engine::Vector3 p = c->GetTransform()->GetPosition();
            // The receiver is at height 0 and a coin at height 1 or more, so of the 1.2 allowed at
            // least 1 is used up by height, leaving about 0.66 sideways.
            if (engine::Vector3::Distance(p, receiver->GetPosition()) < 1.2f && p.y >= 1.0f) ++resting;
        }
        restingAtEachArrival.push_back(resting);
    };
    // The burst starts at height -3, below the lowest height allowed at rest, so the coins have to
    // be lifted.
    gold->MoveGold({0, -3, 0}, receiver, true);
    ASSERT_TRUE(RunUntil([&] { return gold->CoinCount() == 5; }));
    ASSERT_TRUE(RunUntil([&] { return gold->CoinCount() == 0; }, 900));
    EXPECT_EQ(restingAtEachArrival, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(KillMoveGoldCtrTest, TheLastCoinOfTheFirstKillTakesTheSecondKillsCoinsWithIt) {
    gold->MoveGold({0, 0, 0}, receiver, true);
    Steps(18);  // 0.3 s later
    // The first burst is still waiting when the second is asked for, so both are in the air
    // together and the count reaches 10.
    gold->MoveGold({-10, 0, 0}, receiver, true);
    ASSERT_TRUE(RunUntil([&] { return gold->CoinCount() == 10; }));
    ASSERT_TRUE(RunUntil([&] { return gold->CoinCount() == 0; }, 900));
    const int arrived = Count(KillMoveGoldCtr::ArriveSound);
    // The first kill's five arrivals trigger the reset. Some coins of the second kill may land
    // before that, hence a range from 5 to 9 and not an exact number.
    EXPECT_GE(arrived, 5);
    EXPECT_LT(arrived, 10) << "the second kill's last coins vanished with the reset";
    EXPECT_EQ(Active(), 0);
    // Two more seconds, to show that no removed flight goes on and plays a late arrival.
    Steps(120);
    EXPECT_EQ(Count(KillMoveGoldCtr::ArriveSound), arrived);
    EXPECT_EQ(gold->CoinCount(), 0);
}

TEST_F(KillMoveGoldCtrTest, AReceiverThatGoesAwayEndsTheFlight) {
    gold->MoveGold({0, 0, 0}, receiver, true);
    // The receiver is destroyed only once a coin is homing, so the flight loses a target it is
    // already following. The coins must still go back to the pool, although they cannot arrive.
    ASSERT_TRUE(RunUntil([&] { return gold->HomingCount() > 0; }, 300));
    engine::Object::Destroy(receiver->GetGameObject());
    ASSERT_TRUE(RunUntil([&] { return gold->CoinCount() == 0 && gold->HomingCount() == 0; }, 300));
    EXPECT_EQ(Active(), 0);
}

} // namespace
} // namespace Proj_ylm
