// What the hero carries into a match: the equipped weapon built at set-up, the camera's head
// tracking pointed at it, the danger highlight switched off, and the shield shown in front of it
// while the guard window is open.
#include "tests/game/core/MatchTestSupport.h"

#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/core/BallModel.h"
#include "game/core/WeaponModel.h"
#include "game/data/config/WeaponConfig.h"
#include "tests/game/core/PathBall.h"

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

TEST_F(HeroGearTest, EachMatchBuildsTheEquippedWeaponTracksTheHeroHeadAndStartsWithTheHighlightOff) {
    struct HeadTracking final : IMatchCameras {
        std::vector<engine::GameObject*> heroes;
        void TrackHeroHead(engine::GameObject* hero) override { heroes.push_back(hero); }
    } cameras;
    std::vector<engine::GameObject*>& tracked = cameras.heroes;
    MatchSeams::SetCameras(&cameras);
    BootToHall();
    for (int weapon : {2, 3}) {
        SCOPED_TRACE(weapon);
        ChangeSkinCtr::I()->SetNowUseId(ChangeSkinEnum::Arms, weapon);
        StartBrawl();
        CHero* hero = RoleCtrl::I()->Player();
        ASSERT_TRUE(hero && hero->m_weaponCfg);
        EXPECT_EQ(hero->m_weaponCfg->id, weapon);
        // The weapon's models hang at the hero's own mount points, and only this weapon's.
        WeaponModel* weaponModel = hero->GetWeaponModel();
        ASSERT_TRUE(weaponModel);
        EXPECT_EQ(weaponModel->m_curWeaponId(), weapon);
        std::vector<engine::GameObject*> built;
        for (const auto* set : {&weaponModel->m_IdleWeapons(), &weaponModel->m_AttackWeapons()})
            for (const auto& copy : *set)
                if (copy) built.push_back(copy.Get());
        ASSERT_FALSE(built.empty());
        const std::string mod = hero->m_weaponCfg->mod;
        for (engine::GameObject* copy : built) {
            EXPECT_NE(copy->GetName().find(mod), std::string::npos) << copy->GetName();
            const std::string mount = WeaponModel::GetMountPath(copy->GetTransform(), hero->GetTransform());
            EXPECT_EQ(hero->GetTransform()->Find(mount), copy->GetTransform()->GetParent()) << copy->GetName() << " at " << mount;
            EXPECT_FALSE(mount.empty()) << copy->GetName();
        }
        auto* highlight = hero->GetGameObject()->GetComponent<engine::OutlineHighlight>();
        ASSERT_TRUE(highlight);
        EXPECT_FALSE(highlight->IsHighlighted());
        ASSERT_FALSE(tracked.empty());
        EXPECT_EQ(tracked.back(), hero->GetGameObject());  // the camera's head tracking follows it
        tracked.clear();
        RazudGameCtrl::I()->ChangeGameState(RazudGameState::Lose, 0);
        WaitResultShown();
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

// A fatal hit while invincible (a ball already inside the fatal reach at the start of the frame),
// then a revive through the revive screen: the match runs again and the hero is mortal again,
// with the message the screens show and the effect gone.
TEST_F(HeroGearTest, AReviveAfterAFatalHitWhileInvincibleEndsTheInvincibility) {
    CHero* hero = StartedHero();
    ASSERT_TRUE(hero);
    MVRModule::GameData()->FinishGameNum(5);  // the revive is offered and accepted
    std::vector<bool> buff;
    GameFramework::MsgDispatcher::AddEventListener(
        "InvincibleBuffState", GameFramework::EventHandler::From(this, "buff", [&buff](const GameFramework::ObjectArray* a) {
            if (a && !a->empty())
                if (auto* b = (*a)[0].As<bool>()) buff.push_back(*b);
        }));
    hero->StartInvincible();
    ASSERT_TRUE(PlayerConst::wudi);
    auto* ball = engine::GameObject::Create("PathBall")->AddComponent<PathBall>();
    ball->SetEnabled(false);
    const engine::Vector3 h = hero->GetTransform()->GetPosition();
    const engine::Vector3 inside = h + engine::Vector3{0, h.y <= 1 ? 1 - h.y : 0, 0.01f};
    ball->SetPath(inside, inside);
    int verdict = -1;
    hero->BeAttack(ball, [&verdict](int r) { verdict = r; });
    EXPECT_EQ(verdict, 1);
    EXPECT_EQ(State(), RazudGameState::Pause);
    EXPECT_TRUE(PlayerConst::wudi);  // the fatal hit's reset leaves it

    ASSERT_TRUE(RunUntil([this] { return State() == RazudGameState::Start; }));
    EXPECT_EQ(GameCtrl::I()->TempData->ReviveNum, 1);
    EXPECT_FALSE(PlayerConst::wudi);
    EXPECT_EQ(buff, (std::vector<bool>{true, false}));
    // The timer went with it: nothing more is announced when it would have run out.
    player->Run(static_cast<int>(OnlineDataConfig::I()->onlineInvincibleTime / 0.02f) + 5);
    EXPECT_EQ(buff, (std::vector<bool>{true, false}));
    engine::Object::DestroyImmediate(ball->GetGameObject());
}

} // namespace
} // namespace matchtest
