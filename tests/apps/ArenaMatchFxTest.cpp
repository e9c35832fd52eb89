// A match on the shipped content shows its effects through the effects module and plays its
// sounds through the game's sound ids into the mixed stream: a scripted kill of the ball.
#include "framework/effects_audio/EffectModule.h"
#include "framework/effects_audio/UIAudioManager.h"
#include "framework/kernel/GameFrameEntry.h"
#include "game/core/BallModel.h"
#include "game/core/GameFx.h"
#include "game/core/MapCtrl.h"
#include "game/core/RazudGameCtrl.h"
#include "game/data/config/ConfigMgr.h"
#include "game/core/GameUI.h"
#include "game/screens/match/GuideSoloUI.h"
#include "game/support/AudioManager.h"
#include "tests/apps/ArenaTestSupport.h"
#include "tests/engine/audio/AudioTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace Arena {
namespace {

using Proj_ylm::RazudGameCtrl;
using Proj_ylm::RazudGameState;

class ArenaMatchFxTest : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        output.emplace();
    }
    void TearDown() override {
        ArenaTest::TearDown();
        output.reset();
    }
    std::optional<audiotest::CapturedOutput> output;
};

TEST_F(ArenaMatchFxTest, AKillShowsTheSkinsKillEffectAndItsSoundIsHeard) {
    ASSERT_TRUE(BootUntilStarted({})) << GameFramework::StartupFailure::Line();
    auto* game = RazudGameCtrl::I();
    ASSERT_TRUE(StepUntil([&] { return game->m_GameState == RazudGameState::Enter && Proj_ylm::GameUI::Get<Proj_ylm::GuideSoloUI>(); }, 1000));
    Proj_ylm::GameUI::Get<Proj_ylm::GuideSoloUI>()->ClickStart();
    Proj_ylm::BallModel* ball = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        ball = Proj_ylm::MapCtrl::I()->GetBallModel();
        return game->m_GameState == RazudGameState::Start && ball && ball->Target();
    }, 2000));

    // Quiet first: the music off and every sound played so far over.
    StopAllSounds();
    player->Run(30);
    EXPECT_EQ(output->RecentRms(0.2), 0.0f);

    auto* effects = GameFramework::GameFrameEntry::HaveModule<GameFramework::EffectModule>();
    ASSERT_NE(effects, nullptr);
    const std::size_t before = effects->Count();
    Proj_ylm::GameFx::Clear();
    ball->OnHitResult(1);

    // The ids are the skin's row of the shipped table.
    ASSERT_FALSE(Proj_ylm::GameFx::effects.empty());
    ASSERT_FALSE(Proj_ylm::GameFx::sounds.empty());
    bool skinRow = false;
    for (const auto& [id, cfg] : Proj_ylm::ConfigMgr::I()->dicBall)
        skinRow = skinRow || (cfg->killEffect == Proj_ylm::GameFx::effects.front() && cfg->killHit == Proj_ylm::GameFx::sounds.front());
    EXPECT_TRUE(skinRow);
    EXPECT_GT(effects->Count(), before);
    // The effect object is made from its template under the world effect root.
    EXPECT_TRUE(StepUntil([] {
        engine::GameObject* root = engine::GameObject::Find("__WorldEffectRoot");
        if (!root) return false;
        engine::Transform* t = root->GetTransform();
        for (int i = 0; i < t->GetChildCount(); ++i)
            if (t->GetChild(i)->GetGameObject()->GetName().starts_with("Kill")) return true;
        return false;
    }, 200));
    player->Run(10);
    EXPECT_GT(output->RecentRms(0.15), 0.01f);
    EXPECT_EQ(capture->Count("这个音乐没有找到"), 0);
    EXPECT_EQ(capture->Count("这个音乐配置没有找到"), 0);
}

} // namespace
} // namespace Arena
