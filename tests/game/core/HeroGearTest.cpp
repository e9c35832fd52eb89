// What the hero carries into a match: the equipped weapon built at set-up, the danger highlight
// switched off, and the shield shown in front of it while the guard window is open.
#include "tests/game/core/MatchTestSupport.h"

#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/core/BallModel.h"
#include "game/data/WeaponConfig.h"

namespace matchtest {
namespace {

constexpr const char* kShield = "Role/YLM_Role_Shield";

class HeroGearTest : public MatchTest {
protected:
    CHero* StartedHero() {
        BootToHall();
        StartBrawl();
        if (BallModel* ball = MapCtrl::I()->GetBallModel()) ball->SetEnabled(false);
        player->Run(2);
        return RoleCtrl::I()->Player();
    }
    /// The main camera, placed at `at`.
    void MainCameraAt(const engine::Vector3& at) {
        engine::GameObject* go = engine::GameObject::Create("Main Camera");
        go->SetTag(engine::Camera::MainCameraTag);
        go->AddComponent<engine::Camera>();
        go->GetTransform()->SetPosition(at);
    }
    int ShieldRequests() const { return static_cast<int>(std::count(shelf.requests.begin(), shelf.requests.end(), kShield)); }
    static int WindowFrames() { return static_cast<int>(std::lround(ConfigMgr::I()->settingConfig->hitTheShuttleTime / 0.02f)); }
};

TEST_F(HeroGearTest, EachMatchBuildsTheEquippedWeaponAndStartsWithTheHighlightOff) {
    BootToHall();
    for (int weapon : {2, 3}) {
        SCOPED_TRACE(weapon);
        ChangeSkinCtr::I()->SetNowUseId(ShopItemType::Arms, weapon);
        StartBrawl();
        CHero* hero = RoleCtrl::I()->Player();
        ASSERT_TRUE(hero && hero->m_weaponCfg);
        EXPECT_EQ(hero->m_weaponCfg->id, weapon);
        auto* highlight = hero->GetGameObject()->GetComponent<engine::OutlineHighlight>();
        ASSERT_TRUE(highlight);
        EXPECT_FALSE(highlight->IsHighlighted());
        RazudGameCtrl::I()->ChangeGameState(RazudGameState::Lose, 0);
        GameUI::Get<GameOverUI>()->ClickClose();
        ASSERT_TRUE(RunUntil([this] { return State() == RazudGameState::Enter; }));
    }
}

TEST_F(HeroGearTest, TheShieldLoadsOnceAndShowsBetweenTheHeroAndTheCameraWhileTheWindowIsOpen) {
    MainCameraAt({0, 6, -30});
    CHero* hero = StartedHero();
    ASSERT_TRUE(hero);
    hero->ShieldAction();
    EXPECT_TRUE(hero->IsAttack());  // the window does not wait for the shield's template
    EXPECT_EQ(ShieldRequests(), 1);
    player->Run(2);
    engine::GameObject* shield = hero->ShieldObject();
    ASSERT_TRUE(shield);
    EXPECT_EQ(shield->GetTransform()->GetParent(), hero->GetTransform());
    EXPECT_TRUE(shield->ActiveSelf());
    const engine::Vector3 h = hero->GetTransform()->GetPosition();
    const engine::Vector3 toCamera = engine::Vector3{0 - h.x, 0, -30 - h.z}.Normalized();
    const engine::Vector3 at = shield->GetTransform()->GetPosition();
    EXPECT_NEAR(engine::Vector3::Distance(at, h + toCamera + engine::Vector3{0, 1, 0}), 0.0f, 1e-3f);
    EXPECT_NEAR(engine::Vector3::Dot(shield->GetTransform()->Forward(), toCamera), -1.0f, 1e-3f);

    player->Run(WindowFrames() + 2);
    EXPECT_FALSE(hero->IsAttack());
    EXPECT_FALSE(shield->ActiveSelf());
    hero->ShieldAction();
    EXPECT_TRUE(shield->ActiveSelf());
    EXPECT_EQ(ShieldRequests(), 1);
    // A strike back closes the window and hides the shield at once.
    hero->Attack();
    EXPECT_FALSE(hero->IsAttack());
    EXPECT_FALSE(shield->ActiveSelf());
}

TEST_F(HeroGearTest, WithoutTheShieldTemplateTheGuardStillWorksAndTheLoadIsNotRepeated) {
    shelf.failing.insert(kShield);
    CHero* hero = StartedHero();
    ASSERT_TRUE(hero);
    LogLines log;
    hero->ShieldAction();
    EXPECT_TRUE(hero->IsAttack());
    player->Run(WindowFrames() + 2);
    EXPECT_TRUE(log.Has("Role/YLM_Role_Shield"));
    EXPECT_FALSE(hero->ShieldObject());
    EXPECT_FALSE(hero->IsAttack());
    hero->ShieldAction();
    EXPECT_TRUE(hero->IsAttack());
    EXPECT_EQ(ShieldRequests(), 1);
}

} // namespace
} // namespace matchtest
