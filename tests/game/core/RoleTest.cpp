// Roles in a running match: gravity x 8, the double jump, landing, guard and strike, deaths and
// kill lists, the joystick relay, and the pick-ups collected by standing on them.
#include "tests/game/core/MatchTestSupport.h"
#include "tests/game/core/PhoneTestSupport.h"

#include "game/core/BallModel.h"
#include "game/core/CEnemy.h"
#include "game/core/InvincibilityPropModel.h"
#include "game/core/PropModel.h"
#include "game/screens/match/JpyStickUI.h"
#include "framework/ui/LangModule.h"
#include "engine/ui/RectTransform.h"

namespace matchtest {
namespace {

class RoleTest : public MatchTest {
protected:
    CHero* StartedHero() {
        BootToHall();
        // A dash: these jumps are the role's own, without a jump-boost skill.
        ChangeSkinCtr::I()->SetNowUseId(ChangeSkinEnum::Skill, 3);
        StartBrawl();
        // The ball stays where a test puts it: these rules are the roles', not the flight's.
        if (BallModel* ball = MapCtrl::I()->GetBallModel()) ball->SetEnabled(false);
        player->Run(10);  // settle on the ground
        return RoleCtrl::I()->Player();
    }
};

TEST_F(RoleTest, RolesStandOnTheMapGroundOnceStarted) {
    CHero* hero = StartedHero();
    ASSERT_TRUE(hero);
    EXPECT_TRUE(hero->Controller()->IsGrounded());
    // Roaming enemies jump at random: every role not in a jump stands on the ground.
    int standing = 0;
    for (auto& r : RoleCtrl::I()->m_roles) {
        if (r->IsJump()) continue;
        ++standing;
        EXPECT_TRUE(r->Controller()->IsGrounded());
        EXPECT_NEAR(r->GetTransform()->GetPosition().y, 0.0f, 0.05f);
    }
    EXPECT_GT(standing, 1);
}

TEST_F(RoleTest, DoubleJumpReplacesTheSpeedAndAThirdWaitsForLanding) {
    CHero* hero = StartedHero();
    const auto s = ConfigMgr::I()->settingConfig;
    hero->Jump();
    EXPECT_TRUE(hero->IsJump());
    EXPECT_EQ(hero->GetStateId(), StateId::Jump);
    EXPECT_FLOAT_EQ(hero->VerticalSpeed(), s->jumpHeightOne);
    EXPECT_EQ(hero->AnimInt("state"), 1);
    player->Run(3);
    EXPECT_GT(hero->GetTransform()->GetPosition().y, 0.1f);
    hero->Jump();
    EXPECT_FLOAT_EQ(hero->VerticalSpeed(), s->jumpHeightTwo);
    EXPECT_EQ(hero->AnimInt("state"), 5);
    EXPECT_EQ(hero->JumpsLeft(), 0);
    const float before = hero->VerticalSpeed();
    hero->Jump();
    EXPECT_EQ(hero->VerticalSpeed(), before);

    // Gravity integrates the speed, the move scales it by 8: the hero comes down again.
    GameFx::Clear();
    ASSERT_TRUE(RunUntil([hero] { return !hero->IsJump(); }));
    EXPECT_EQ(hero->JumpsLeft(), 2);
    EXPECT_EQ(hero->GetStateId(), StateId::Idle);
    EXPECT_NEAR(hero->GetTransform()->GetPosition().y, 0.0f, 0.05f);
    EXPECT_NE(std::find(GameFx::sounds.begin(), GameFx::sounds.end(), 108), GameFx::sounds.end());
    EXPECT_NE(std::find(GameFx::effects.begin(), GameFx::effects.end(), 3001), GameFx::effects.end());
}

TEST_F(RoleTest, RunWhileAirborneWaitsForLandingToAnimate) {
    CHero* hero = StartedHero();
    hero->Jump();
    hero->ChangeState(StateId::Run);
    EXPECT_EQ(hero->GetStateId(), StateId::Run);
    EXPECT_EQ(hero->AnimInt("state"), 1);  // still the jump
}

TEST_F(RoleTest, JoystickDragsRunTheHeroAwayFromTheCameraOnlyInStart) {
    CHero* hero = StartedHero();
    const engine::Vector3 start = hero->GetTransform()->GetPosition();
    auto* stick = GameUI::Get<JpyStickUI>();
    ASSERT_TRUE(stick);
    // The camera's blend has ended: the screen shows. A finger on the centre of the joystick
    // area, as the event system hands it over.
    GameFramework::MsgDispatcher::SendMessage("OnCompleteCamearBlendig");
    auto corners = stick->Get("jpyBG")->GetComponent<engine::RectTransform>()->GetWorldCorners();
    engine::PointerEventData finger;
    finger.position = {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    stick->JpyPointerDown(finger);
    EXPECT_TRUE(RoleCtrl::I()->JoystickHeld());
    finger.position.y += 40;
    stick->JpyDrag(finger);
    EXPECT_EQ(hero->GetStateId(), StateId::Move);
    player->Run(10);
    const engine::Vector3 moved = hero->GetTransform()->GetPosition() - start;
    EXPECT_NEAR(moved.z, ConfigMgr::I()->settingConfig->roleMoveSpeed * 0.2f, 0.3f);
    EXPECT_NEAR(moved.x, 0.0f, 0.3f);
    stick->JpyPointerUp(finger);
    EXPECT_EQ(hero->GetStateId(), StateId::Idle);
    EXPECT_FALSE(RoleCtrl::I()->JoystickHeld());

    RazudGameCtrl::I()->m_GameState = RazudGameState::Pause;
    finger.position.x += 40;
    stick->JpyDrag(finger);
    EXPECT_EQ(hero->GetStateId(), StateId::Idle);
}

TEST_F(RoleTest, GuardWindowDeflectsTheBallAndOtherwiseTheHeroIsHit) {
    CHero* hero = StartedHero();
    BallModel* ball = MapCtrl::I()->GetBallModel();
    ASSERT_TRUE(ball);
    // In the guard band (a hero on the floor is measured as if level with the ball).
    const auto s = ConfigMgr::I()->settingConfig;
    const engine::Vector3 h = hero->GetTransform()->GetPosition();
    const float band = (s->hitTheShuttleScope + s->hitTheDieScope) / 2 + (h.y <= 1 ? 1 - h.y : 0);
    ball->GetTransform()->SetPosition(h + engine::Vector3{0, 0, band});
    std::vector<int> codes;
    auto record = [&codes](int c) { codes.push_back(c); };
    GameUI::Get<JpyStickUI>()->ClickAttack();
    hero->BeAttack(ball, record);
    EXPECT_EQ(codes, std::vector<int>{0});
    player->Run(1);
    EXPECT_EQ(hero->AnimInt("attackState"), 2);  // the strike look after the frame end
    player->Run(40);  // the guard window and the strike are over
    EXPECT_EQ(hero->AnimInt("attackState"), 0);
    MVRModule::GameData()->FinishGameNum(0);
    hero->BeAttack(ball, record);
    EXPECT_EQ(codes.back(), 2);  // unguarded in the band: nothing yet
    ball->GetTransform()->SetPosition(h + engine::Vector3{0, 0, s->hitTheDieScope / 2 + (h.y <= 1 ? 1 - h.y : 0)});
    hero->BeAttack(ball, record);
    EXPECT_EQ(codes.back(), 1);
    EXPECT_EQ(State(), RazudGameState::Lose);  // no revive offer yet
}

TEST_F(RoleTest, DeathsDecideTheMatchAndAnnounceTheFinalDuel) {
    CHero* hero = StartedHero();
    auto& active = RoleCtrl::I()->m_activeRoles;
    while (active.size() > 3) {
        CRole* victim = nullptr;
        for (auto& r : active)
            if (r.Get() != hero) victim = r.Get();
        victim->BeRole(hero);
        hero->BeatRole(victim->RoleName());
        victim->ChangeState(StateId::Dead);
    }
    CRole* third = nullptr;
    for (auto& r : active)
        if (r.Get() != hero) third = r.Get();
    third->BeRole(hero);
    auto* lang = GameFramework::GameFrameEntry::GetModule<GameFramework::LangModule>();
    EXPECT_EQ(GameUI::Get<JpyStickUI>()->LastTip(), lang->GetFormat("game01", {third->RoleName()}));
    third->ChangeState(StateId::Dead);
    EXPECT_EQ(GameUI::Get<JpyStickUI>()->LastTip(), lang->Get("game02"));
    EXPECT_EQ(State(), RazudGameState::Start);
    // The hero falling with two roles left loses.
    hero->ChangeState(StateId::Dead);
    EXPECT_EQ(State(), RazudGameState::Lose);
    EXPECT_FALSE(hero->Controller()->IsEnabled());
}

/// Whether `t` and every object above it are active and of non-zero scale: what the canvas draws.
bool DrawnOnScreen(engine::Transform* t) {
    if (!t || !t->GetGameObject()->ActiveInHierarchy()) return false;
    for (; t; t = t->GetParent()) {
        const engine::Vector3 s = t->GetLocalScale();
        if (s.x == 0 || s.y == 0 || s.z == 0) return false;
    }
    return true;
}

// Every enemy's name shows over its head through the match; the hero's label stays empty, and
// the HUD's pop-ups wait hidden until a kill or a pick-up shows them.
TEST_F(RoleTest, EnemyNamesShowOverTheirHeadsAndThePopUpsWaitHidden) {
    CHero* hero = StartedHero();
    ASSERT_TRUE(hero);
    player->Run(30);
    int enemies = 0;
    for (auto& r : RoleCtrl::I()->m_roles) {
        ASSERT_TRUE(r.Get());
        engine::Transform* canvas = r->GetTransform()->Find("RoleCanvas");
        engine::Transform* label = r->GetTransform()->Find("RoleCanvas/Group/nametxt");
        ASSERT_TRUE(canvas && label);
        auto* text = label->GetGameObject()->GetComponent<engine::Text>();
        ASSERT_TRUE(text);
        EXPECT_EQ(r->RoleName(), text->GetText());
        EXPECT_FALSE(DrawnOnScreen(canvas->Find("Pops/killIcon"))) << r->GetGameObject()->GetName();
        EXPECT_FALSE(DrawnOnScreen(canvas->Find("Pops/GetGold"))) << r->GetGameObject()->GetName();
        if (r.Get() == hero) {
            EXPECT_EQ(text->GetText(), "");
            continue;
        }
        ++enemies;
        EXPECT_NE(text->GetText(), "") << r->GetGameObject()->GetName();
        EXPECT_EQ(text->GetText(), r->GetGameObject()->GetName());
        EXPECT_TRUE(DrawnOnScreen(label)) << text->GetText();
    }
    EXPECT_GT(enemies, 0);
    // A kill by the hero shows its icon over the hero's head; the names stay.
    hero->BeatRole("someone");
    EXPECT_TRUE(DrawnOnScreen(hero->GetTransform()->Find("RoleCanvas/Pops/killIcon")));
}

// The strike clips' animation events reach every role and change nothing; the ring under the
// hero goes with StopRot; a revive turned down kills the hero without a state broadcast.
TEST_F(RoleTest, AnimationEventsRingRemovalAndTheHeroDeathOnARefusedRevive) {
    CHero* hero = StartedHero();
    ASSERT_TRUE(hero);
    for (auto& r : RoleCtrl::I()->m_roles) {
        ASSERT_TRUE(r.Get());
        const StateId before = r->CurStateId();
        EXPECT_TRUE(r->GetGameObject()->SendMessage("AttackBeginEvent"));
        EXPECT_TRUE(r->GetGameObject()->SendMessage("AttackEndEvent"));
        r->LoadSkin();
        EXPECT_EQ(r->CurStateId(), before);
    }
    ASSERT_TRUE(RoleCtrl::I()->LockRing() && RoleCtrl::I()->LockRing()->Circle());
    RoleCtrl::I()->StopRot();
    EXPECT_EQ(RoleCtrl::I()->LockRing()->Circle(), nullptr);
    RoleCtrl::I()->StopRot();  // a second time finds nothing to remove

    int heroStates = 0;
    GameFramework::MsgDispatcher::AddEventListener(
        "RoleState", GameFramework::EventHandler::From(this, "hero-state", [&heroStates, hero](const GameFramework::ObjectArray* a) {
            if (a && !a->empty())
                if (auto* const* go = (*a)[0].As<engine::GameObject*>(); go && *go == hero->GetGameObject()) ++heroStates;
        }));
    RoleCtrl::I()->PlayerDead();
    GameFramework::MsgDispatcher::RemoveEventListener("RoleState", GameFramework::EventHandler::From(this, "hero-state", {}));
    EXPECT_EQ(State(), RazudGameState::Lose);
    EXPECT_EQ(heroStates, 0);
    EXPECT_FALSE(hero->Controller()->IsEnabled());
}

TEST_F(RoleTest, DeadEnemiesAreRemovedASecondLater) {
    StartedHero();
    CRole* enemy = nullptr;
    for (auto& r : RoleCtrl::I()->m_roles)
        if (dynamic_cast<CEnemy*>(r.Get())) enemy = r.Get();
    ASSERT_TRUE(enemy);
    engine::Ref<CRole> ref(enemy);
    enemy->ChangeState(StateId::Dead);
    player->Run(10);
    EXPECT_TRUE(ref);
    player->Run(50);
    EXPECT_FALSE(ref);
}

TEST_F(RoleTest, SpeedBonusAndJumpHooks) {
    CHero* hero = StartedHero();
    struct Boost : IJumpHandler {
        float JumpHand(float height, int) override { return height + 1; }
    } boost;
    hero->AddJumpHandler(&boost);
    hero->AddJumpHandler(&boost);  // listed once
    hero->Jump();
    EXPECT_FLOAT_EQ(hero->VerticalSpeed(), ConfigMgr::I()->settingConfig->jumpHeightOne + 1);
    hero->RemoveJumpHandler(&boost);
}

// ---- Pick-ups ------------------------------------------------------------------------------

class PickUpTest : public RoleTest {
protected:
    void SetUp() override {
        RoleTest::SetUp();
        phonetest::StartPhone();  // the video pick-up plays its video on the phone
        MVRModule::GameData()->FinishGameNum(5);  // gold and video pick-ups are offered
    }
    void TearDown() override {
        phonetest::StopPhone();
        RoleTest::TearDown();
    }
    PropModel* PlacedProp(PropEnum type) {
        for (auto& p : MapCtrl::I()->Props())
            if (p && p->CurPropConfig->Type() == type) return p.Get();
        return nullptr;
    }
    void StandOn(CHero* hero, PropModel* prop) {
        const engine::Vector3 p = prop->GetTransform()->GetPosition();
        hero->GetTransform()->SetPosition({p.x, 0.5f, p.z});
    }
};

TEST_F(PickUpTest, GoldIsPickedByStandingOnItThenComesBack) {
    CHero* hero = StartedHero();
    PropModel* gold = PlacedProp(PropEnum::Gold);
    ASSERT_TRUE(gold);
    const int goldBefore = MVRModule::GameData()->GetGold();
    StandOn(hero, gold);
    player->Run(10);
    EXPECT_TRUE(gold->IsPicking());
    EXPECT_GT(gold->FillAmount(), 0.0f);
    // The progress shows on the pick-up's own image.
    ASSERT_TRUE(gold->CommonImg());
    EXPECT_FLOAT_EQ(gold->CommonImg()->GetFillAmount(), gold->FillAmount());
    EXPECT_TRUE(gold->CommonImg()->GetGameObject()->ActiveInHierarchy());
    ASSERT_TRUE(RunUntil([gold] { return !gold->GetGameObject()->ActiveSelf(); }));
    EXPECT_EQ(MVRModule::GameData()->GetGold(), goldBefore + gold->CurPropConfig->cnt);
    EXPECT_EQ(GameCtrl::I()->TempData->GamePickUpGoldNum, gold->CurPropConfig->cnt);
    hero->GetTransform()->SetPosition({0, 0.5f, 0});
    ASSERT_TRUE(RunUntil([gold] { return gold->GetGameObject()->ActiveSelf(); }));  // after refTime
    EXPECT_FALSE(gold->IsPicking());
}

TEST_F(PickUpTest, LeavingDuringThePickCancelsIt) {
    CHero* hero = StartedHero();
    PropModel* gold = PlacedProp(PropEnum::Gold);
    ASSERT_TRUE(gold);
    StandOn(hero, gold);
    player->Run(10);
    ASSERT_TRUE(gold->IsPicking());
    hero->GetTransform()->SetPosition(gold->GetTransform()->GetPosition() + engine::Vector3{5, 0.5f, 0});
    player->Run(3);
    EXPECT_FALSE(gold->IsPicking());
    EXPECT_EQ(gold->FillAmount(), 0.0f);
    player->Run(100);
    EXPECT_TRUE(gold->GetGameObject()->ActiveSelf());
}

TEST_F(PickUpTest, VideoPickUpGivesInvincibilityAndIsGoneAfterwards) {
    CHero* hero = StartedHero();
    PropModel* video = PlacedProp(PropEnum::Video);
    ASSERT_TRUE(video);
    EXPECT_EQ(static_cast<InvincibilityPropModel*>(video)->TimeText(), "30s");
    ASSERT_TRUE(static_cast<InvincibilityPropModel*>(video)->TimeLabel());
    EXPECT_EQ(static_cast<InvincibilityPropModel*>(video)->TimeLabel()->GetText(), "30s");
    engine::Ref<PropModel> ref(video);
    StandOn(hero, video);
    ASSERT_TRUE(RunUntil([] { return PlayerConst::wudi; }));
    EXPECT_EQ(GameCtrl::I()->TempData->TriggerInvincibleProgNum, 1);
    // Gone from the arena while the hero still stands there, until its respawn time has passed.
    ASSERT_TRUE(ref);
    EXPECT_FALSE(ref->GetGameObject()->ActiveSelf());
    const int respawnFrames = static_cast<int>(OnlineDataConfig::I()->onlineInvincibleCD / 0.02f);
    player->Run(respawnFrames / 2);
    ASSERT_TRUE(ref);
    EXPECT_FALSE(ref->GetGameObject()->ActiveSelf());
    EXPECT_EQ(GameCtrl::I()->TempData->TriggerInvincibleProgNum, 1);  // not stepped on again while gone
}

TEST_F(PickUpTest, TouchingOutsideStartDoesNothingAndFewFinishedMatchesPlaceNoGold) {
    CHero* hero = StartedHero();
    PropModel* gold = PlacedProp(PropEnum::Gold);
    ASSERT_TRUE(gold);
    RazudGameCtrl::I()->m_GameState = RazudGameState::WaitStart;
    gold->CollisionEnter([](int, bool) {});
    EXPECT_FALSE(gold->IsPicking());
    (void)hero;

    OnlineDataConfig::I()->onlinePickUpGold = 0;
    RazudGameCtrl::I()->ChangeGameState(RazudGameState::Lose, 0);
    WaitResultShown();
    GameUI::Get<GameOverUI>()->ClickClose();
    ASSERT_TRUE(RunUntil([this] { return State() == RazudGameState::Enter && MapCtrl::I()->HasMap(); }));
    player->Run(3);
    EXPECT_EQ(PlacedProp(PropEnum::Gold), nullptr);
}

} // namespace
} // namespace matchtest
