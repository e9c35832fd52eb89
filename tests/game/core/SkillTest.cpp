// Skills on the hero of a running match: records from the table, use counting per cool-down,
// the jump boosts, the dash, the speed boosts and the afterimages.
#include "tests/game/core/MatchTestSupport.h"

#include "engine/input/Input.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/core/BallModel.h"
#include "game/core/CEnemy.h"
#include "game/core/FastDeployer.h"
#include "game/core/GhostDeployer.h"
#include "game/core/RoleSkillMgr.h"
#include "game/core/SprintDeployer.h"

namespace matchtest {
namespace {

// Exercises skills at two levels: the first case checks parsing and row conversion without a
// match, while the fixture cases start a brawl and drive the hero or an enemy through
// RoleSkillMgr. Helpers put rows of their own into ConfigMgr's shared table, attach them with
// InitSkill, and use them through PrepareSkill followed by GererateSkill; other cases send
// HeroSprint to take the button's path. Time moves when the player runs frames, so waits are
// converted from seconds and usually get a few spare frames. Outcomes are read from the SkillData
// counters, the animator's skillState, positions and the SkillCoolBegin broadcasts.
TEST(SkillDataTest, KindNamesParseExactlyAndABadNameThrows) {
    EXPECT_EQ(ParseSkillType("Ghost"), SkillType::Ghost);
    EXPECT_EQ(ParseSkillType("ThirdSprint"), SkillType::ThirdSprint);
    // Matching is case-sensitive. A failed parse gives an empty result and does not throw; the
    // exception for an unknown kind comes from FromConfig.
    EXPECT_FALSE(ParseSkillType("ghost"));
    EXPECT_FALSE(ParseSkillType(""));
    SkillConfig row;
    row.skillId = 3;
    row.sType = "Jetpack";
    EXPECT_THROW(SkillData::FromConfig(row), std::invalid_argument);
    row.sType = "Fast";
    row.parm1 = 4;
    const SkillData d = SkillData::FromConfig(row);
    EXPECT_EQ(d.skillType, SkillType::Fast);
    EXPECT_EQ(d.parm1, 4.0f);
    // Conversion alone hands out no uses here. They appear once a manager takes the row: with a
    // count of 2, InitSkill leaves continuousRemain at 2.
    EXPECT_EQ(d.continuousRemain, 0);
}

class SkillTest : public MatchTest {
protected:
    /// A started brawl with the equipped skill `skillId` (1 is the shipped default), ball still.
    CHero* StartedHero(int skillId = 1) {
        BootToHall();
        // Equipped before StartBrawl, because the cases that pass 3 expect the hero's manager to
        // hold that skill as soon as the match runs.
        ChangeSkinCtr::I()->SetNowUseId(ChangeSkinEnum::Skill, skillId);
        StartBrawl();
        // With the ball disabled, a hit cannot disturb the hero during waits that last several
        // seconds.
        if (BallModel* ball = MapCtrl::I()->GetBallModel()) ball->SetEnabled(false);
        player->Run(10);
        return RoleCtrl::I()->Player();
    }
    /// A skill row of the given kind under a free id, and the hero's manager holding it.
    RoleSkillMgr* HeroSkill(CHero* hero, const char* kind, int count, float cool, float duration, int p1, int p2 = 0) {
        auto row = std::make_shared<SkillConfig>();
        row->skillId = 9001;
        row->sType = kind;
        row->skillContinuousCount = count;
        row->coolTime = cool;
        row->duration = duration;
        row->parm1 = p1;
        row->parm2 = p2;
        // InitSkill receives just the id, so the row has to be in the table before that call. A
        // second HeroSkill in the same run replaces the entry under 9001.
        ConfigMgr::I()->dicSkill[row->skillId] = row;
        auto* mgr = hero->GetGameObject()->GetComponent<RoleSkillMgr>();
        // Reuses the manager the match attached, if there is one, so the hero does not end up with
        // two holding different skills.
        if (!mgr) mgr = hero->GetGameObject()->AddComponent<RoleSkillMgr>();
        // The second argument is the AI flag; false leaves the uses to the test, with no timer
        // chain of the manager's own.
        mgr->InitSkill(row->skillId, false);
        return mgr;
    }
    // Follows the two steps of a use: PrepareSkill answers with something true only if a use is
    // allowed, and GererateSkill then deploys exactly that answer. The id is fixed, so this works
    // for rows installed by HeroSkill and not for those of GiveBoost.
    bool Use(RoleSkillMgr* mgr) {
        auto ready = mgr->PrepareSkill(9001);
        if (ready) mgr->GererateSkill(ready);
        return static_cast<bool>(ready);
    }
    // Frames last 0.02 s here. Rounding to the nearest keeps a float quotient just below a whole
    // number from losing a frame: 0.2 s gives 10 frames, 1 s gives 50 and 12 s gives 600.
    static int Frames(float seconds) { return static_cast<int>(std::lround(seconds / 0.02f)); }
    // Picks enemies out of the shared role list by type; the hero and empty references fail the
    // cast and drop out. The pointers do not own the roles, so they are good only while the match
    // keeps them.
    static std::vector<CEnemy*> Enemies() {
        std::vector<CEnemy*> out;
        for (auto& r : RoleCtrl::I()->m_roles)
            if (auto* e = dynamic_cast<CEnemy*>(r.Get())) out.push_back(e);
        return out;
    }
    /// Unscaled times of the "SkillCoolBegin" broadcasts of `role`'s deployers.
    void ListenUses(CRole* role) {
        // The listener holds its own share of the list, so a late broadcast still writes to live
        // memory even if m_uses has been replaced.
        auto uses = std::make_shared<std::vector<double>>();
        // A Ref turns false once its object is destroyed, so the listener's test of `who` stops
        // matching then and does not compare against a stale pointer.
        engine::Ref<CRole> who(role);
        GameFramework::MsgDispatcher::AddEventListener(
            "SkillCoolBegin", GameFramework::EventHandler::From(this, "uses", [uses, who](const GameFramework::ObjectArray* a) {
                if (!a || a->empty()) return;
                // The message is common to the deployers of different roles, so the sender's role
                // decides whether a use is recorded. As gives null when the argument holds another
                // type.
                if (auto* const* d = (*a)[0].As<SkillDeployer*>(); d && who && (*d)->Role() == who.Get())
                    uses->push_back(engine::Time::UnscaledTime());
            }));
        m_uses = uses;
    }
    /// Gives `role` a speed boost that every use of its manager deploys (cool-down `cool`).
    static RoleSkillMgr* GiveBoost(CRole* role, bool isAI, float cool) {
        auto row = std::make_shared<SkillConfig>();
        row->skillId = 9002;
        row->sType = "Fast";
        row->skillContinuousCount = 1;
        row->coolTime = cool;
        row->duration = 0.5f;
        ConfigMgr::I()->dicSkill[row->skillId] = row;
        // The role must already carry a manager, as enemies do in a started match; unlike
        // HeroSkill, this adds none. InitSkill then replaces the skill from the role's own row
        // with the boost.
        auto* mgr = role->GetGameObject()->GetComponent<RoleSkillMgr>();
        mgr->InitSkill(row->skillId, isAI);
        return mgr;
    }
    // Null until ListenUses has run. The listener appends in broadcast order, so the times never
    // decrease and neighbouring entries can be subtracted to get the gaps.
    std::shared_ptr<std::vector<double>> m_uses;
};

// A count of 2 allows two uses inside one cool-down: continuousRemain goes from 2 to 0 and the
// third use is refused. One wait of 50 frames plus 2 brings back both uses, not just one.
TEST_F(SkillTest, UsesAreCountedPerCoolDown) {
    CHero* hero = StartedHero();
    RoleSkillMgr* mgr = HeroSkill(hero, "Sprint", 2, 1.0f, 0.1f, 1);
    ASSERT_EQ(mgr->Skills().size(), 1u);
    EXPECT_EQ(mgr->Skills()[0]->continuousRemain, 2);
    EXPECT_TRUE(Use(mgr));
    // No frame passes after the first use, so the 0.1 s dash is still running; a remaining use is
    // accepted regardless.
    EXPECT_TRUE(Use(mgr));
    EXPECT_EQ(mgr->Skills()[0]->continuousRemain, 0);
    EXPECT_FALSE(Use(mgr));  // both uses spent, cooling
    player->Run(Frames(1.0f) + 2);
    EXPECT_EQ(mgr->Skills()[0]->continuousRemain, 2);
    EXPECT_TRUE(Use(mgr));
}

// The boost works from the moment the manager holds it: JumpHand(10, 1) gives 10 + 3 = 13 before
// any use. A use is accepted but leaves coolRemain at 0 despite the 5 s in the row, which is why a
// second one passes in the same frame although the count is 1.
TEST_F(SkillTest, AJumpBoostChangesEveryJumpAndTheButtonStartsNoCoolDown) {
    CHero* hero = StartedHero();
    RoleSkillMgr* mgr = HeroSkill(hero, "DoubleHop", 1, 5.0f, 0, 3);
    // Casts from the deployer to a separate interface; the result is null for a deployer that does
    // not change jumps.
    auto* hop = dynamic_cast<IJumpHandler*>(mgr->DeployerOf(SkillType::DoubleHop));
    ASSERT_TRUE(hop);
    EXPECT_FLOAT_EQ(hop->JumpHand(10, 1), 13);
    EXPECT_TRUE(Use(mgr));
    EXPECT_EQ(mgr->Skills()[0]->coolRemain, 0);
    EXPECT_TRUE(Use(mgr));
}

TEST_F(SkillTest, ADashMovesTheHeroAlongItsFacingWithTheJoystickReleased) {
    CHero* hero = StartedHero();
    RoleSkillMgr* mgr = HeroSkill(hero, "Sprint", 1, 5.0f, 0.2f, 5);
    const engine::Vector3 start = hero->GetTransform()->GetPosition();
    // Sampled before the use, so the distance is measured along the direction the dash started in,
    // even if the hero turns later.
    const engine::Vector3 facing = hero->GetTransform()->Forward();
    ASSERT_TRUE(Use(mgr));
    EXPECT_EQ(hero->AnimInt("skillState"), 5);
    player->Run(Frames(0.2f) + 3);
    const engine::Vector3 moved = hero->GetTransform()->GetPosition() - start;
    // Expected distance is speed times duration: 5 x 0.2 s = 1 unit. Height is left out of the
    // projection so that settling on the ground does not count, and the tolerance of 0.15 absorbs
    // one frame more or less, which is 5 x 0.02 = 0.1 units.
    EXPECT_NEAR(engine::Vector3::Dot({moved.x, 0, moved.z}, {facing.x, 0, facing.z}), 1.0f, 0.15f);
    EXPECT_EQ(hero->AnimInt("skillState"), 0);
}

// A boost has to subtract its own amount at the end and not restore a remembered speed. With the
// extra bonus the sum runs base + 3 + 2 - 3 = base + 2; restoring a snapshot would give base and
// lose the 2.
TEST_F(SkillTest, SpeedBoostsTakeBackExactlyWhatTheyGave) {
    for (const char* kind : {"Fast", "Ghost"}) {
        SCOPED_TRACE(kind);
        CHero* hero = StartedHero();
        // Passing 3 for both parameters gives the same expected boost whichever of them a kind
        // reads as its speed.
        RoleSkillMgr* mgr = HeroSkill(hero, kind, 1, 5.0f, 0.2f, 3, 3);
        const float base = hero->SpeedAdd();
        ASSERT_TRUE(Use(mgr));
        EXPECT_FLOAT_EQ(hero->SpeedAdd(), base + 3);
        hero->MoveSpeedAdd(2);  // another bonus in between
        player->Run(Frames(0.2f) + 3);
        EXPECT_FLOAT_EQ(hero->SpeedAdd(), base + 2);
        // A restart between the kinds gives the second round a fresh hero, so neither the leftover
        // bonus of 2 nor the first kind's cool-down carries over.
        StopPlayer();
        StartPlayer();
    }
}

// The body: one skinned mesh whose first vertex follows a bone two units up.
engine::SkinnedMeshRenderer* GiveBody(CHero* hero) {
    engine::GameObject* body = engine::GameObject::Create("Body");
    // The false keeps the local values, so the body sits at the hero's origin and the bone's later
    // offset counts from there.
    body->GetTransform()->SetParent(hero->GetTransform(), false);
    engine::GameObject* bone = engine::GameObject::Create("Bone");
    bone->GetTransform()->SetParent(body->GetTransform(), false);
    bone->GetTransform()->SetLocalPosition({0, 2, 0});
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    mesh->triangles = {0, 1, 2};
    auto* skin = body->AddComponent<engine::SkinnedMeshRenderer>();
    skin->SetSharedMesh(mesh);
    // One bone index per vertex: vertex 0 follows bone 0, and -1 leaves the other two unbound.
    // Baking therefore moves vertex 0 from y = 0 to y = 2, which tells a posed mesh from the rest
    // mesh.
    skin->SetBones({bone->GetTransform()}, {0, -1, -1});
    return skin;
}

TEST_F(SkillTest, AfterimagesBakeThePoseIntoPooledObjectsOnlyWhileTheRoleMoves) {
    CHero* hero = StartedHero();
    GiveBody(hero);
    auto* mat = engine::Asset::Adopt(std::make_unique<engine::Material>("Role_Ghost", "Transparent"));
    RoleCtrl::I()->m_ghostMat = mat;
    // The 5 s duration outlasts the whole case, which runs 5 + 10 + 27 + 4 = 46 frames or 0.92 s.
    // When afterimages stop, it is because the hero stands still and not because the skill ended.
    RoleSkillMgr* mgr = HeroSkill(hero, "Ghost", 1, 10.0f, 5.0f, 3, 0);
    ASSERT_TRUE(Use(mgr));
    player->Run(5);  // standing still: none
    auto* ghosts = dynamic_cast<GhostDeployer*>(mgr->DeployerOf(SkillType::Ghost));
    ASSERT_TRUE(ghosts);
    EXPECT_EQ(ghosts->GhostCount(), 0);
    EXPECT_FALSE(engine::GameObject::Find("ghost_0"));

    hero->RunDir({1, 0, 0});
    player->Run(10);
    EXPECT_GT(ghosts->GhostCount(), 0);
    EXPECT_LT(ghosts->GhostCount(), 3);  // parm1 x one mesh: the oldest leave the list
    engine::GameObject* ghost = engine::GameObject::Find("ghost_0");
    ASSERT_TRUE(ghost);
    auto* filter = ghost->GetComponent<engine::MeshFilter>();
    ASSERT_TRUE(filter && filter->GetMesh());
    const auto baked = filter->GetMesh();
    ASSERT_EQ(baked->vertices.size(), 3u);
    EXPECT_NEAR(baked->vertices[0].y, 2.0f, 1e-4f);  // the bone's pose, not the rest mesh
    auto* renderer = ghost->GetComponent<engine::MeshRenderer>();
    ASSERT_TRUE(renderer);
    EXPECT_EQ(renderer->GetSharedMaterial(), mat);
    EXPECT_NE(renderer->GetMaterial(), mat);  // its own copy
    EXPECT_FALSE(renderer->GetCastShadows());
    EXPECT_FALSE(renderer->GetReceiveShadows());
    // The fade is written to the renderer's property block, so each afterimage can have its own
    // alpha while sharing one source material.
    const float alpha = renderer->PropertyBlock().GetColor("_MainColor").a;
    EXPECT_GT(alpha, 0.0f);
    EXPECT_LE(alpha, 0.25f);

    // Standing still again, every afterimage fades and goes back to the pool within 0.5 s.
    hero->ChangeState(StateId::Idle);
    player->Run(Frames(0.5f) + 2);
    EXPECT_FALSE(ghost->ActiveSelf());
    // Moving again reuses the pooled objects and the meshes they hold.
    hero->RunDir({1, 0, 0});
    player->Run(4);
    EXPECT_TRUE(ghost->ActiveSelf());
    // Compares pointers, not contents: a newly allocated mesh with equal vertices would fail.
    EXPECT_EQ(ghost->GetComponent<engine::MeshFilter>()->GetMesh(), baked);
}

// No frame runs between the use and the checks, so the 5 s and 1 s counters cannot have run down
// by themselves. Entering the Dead state must clear them, and reset the animator, within the call.
TEST_F(SkillTest, ADeadRolesSkillStopsCounting) {
    CHero* hero = StartedHero();
    RoleSkillMgr* mgr = HeroSkill(hero, "Sprint", 1, 5.0f, 1.0f, 1);
    ASSERT_TRUE(Use(mgr));
    hero->ChangeState(StateId::Dead);
    EXPECT_EQ(mgr->Skills()[0]->coolRemain, 0);
    EXPECT_EQ(mgr->Skills()[0]->durationRemain, 0);
    EXPECT_EQ(hero->AnimInt("skillState"), 0);
}

TEST_F(SkillTest, TheSkillButtonRunsTheEquippedSkillThroughItsCheck) {
    CHero* hero = StartedHero(3);
    ASSERT_TRUE(hero);
    auto* mgr = hero->GetGameObject()->GetComponent<RoleSkillMgr>();
    ASSERT_TRUE(mgr);
    EXPECT_FALSE(mgr->IsAI());
    const float cool = ConfigMgr::I()->GetSkillcfg(3)->coolTime;
    GameFramework::MsgDispatcher::SendMessage("HeroSprint");
    // PlayerDeploySkill counts accepted uses, not presses: it goes to 1, stays there for the
    // refused press, and reaches 2 after the cool-down.
    EXPECT_EQ(RoleCtrl::I()->PlayerDeploySkill, 1);
    EXPECT_EQ(hero->AnimInt("skillState"), 5);
    // Equal to the full table value because the message is handled synchronously and no frame has
    // passed yet.
    EXPECT_FLOAT_EQ(mgr->Skills()[0]->coolRemain, cool);
    GameFramework::MsgDispatcher::SendMessage("HeroSprint");  // cooling, no use left
    EXPECT_EQ(RoleCtrl::I()->PlayerDeploySkill, 1);
    player->Run(Frames(cool) + 2);
    GameFramework::MsgDispatcher::SendMessage("HeroSprint");
    EXPECT_EQ(RoleCtrl::I()->PlayerDeploySkill, 2);
}

TEST_F(SkillTest, MatchEndTakesTheHerosDeployersWithTheirEffectsAndTheNextMatchAttachesThemAgain) {
    CHero* hero = StartedHero(3);
    ASSERT_TRUE(hero);
    GameFramework::MsgDispatcher::SendMessage("HeroSprint");
    auto* dash = dynamic_cast<SprintDeployer*>(hero->GetGameObject()->GetComponent<RoleSkillMgr>()->DeployerOf(SkillType::Sprint));
    ASSERT_TRUE(dash);
    const int effect = dash->BaseEffect();
    // An id of -1 means no effect. Without a live one the check of the closing line below would
    // prove nothing.
    ASSERT_NE(effect, -1);
    // Capturing has to begin before the state change, since the closing line is written during it
    // and is checked with no frame in between.
    LogLines log;
    RazudGameCtrl::I()->ChangeGameState(RazudGameState::Lose, 0);
    EXPECT_TRUE(log.Has("关闭特效 " + std::to_string(effect)));
    EXPECT_TRUE(hero->GetGameObject()->GetComponents<SkillDeployer>().empty());
    EXPECT_EQ(RoleCtrl::I()->PlayerDeploySkill, 0);

    WaitResultShown();

    GameUI::Get<GameOverUI>()->ClickClose();
    ASSERT_TRUE(RunUntil([this] { return State() == RazudGameState::Enter; }));
    StartBrawl();
    ASSERT_EQ(RoleCtrl::I()->Player(), hero);  // the same hero object, re-initialised
    const auto deployers = hero->GetGameObject()->GetComponents<SkillDeployer>();
    ASSERT_EQ(deployers.size(), 1u);
    // The first match ended while the dash was still cooling; the new deployer must start ready
    // and not inherit that time.
    EXPECT_FLOAT_EQ(deployers[0]->GetSkillData()->coolRemain, 0);
    GameFramework::MsgDispatcher::SendMessage("HeroSprint");
    EXPECT_EQ(RoleCtrl::I()->PlayerDeploySkill, 1);
}

TEST_F(SkillTest, EveryEnemyCarriesItsRowsSkillInAIMode) {
    StartedHero();
    const auto enemies = Enemies();
    ASSERT_FALSE(enemies.empty());
    for (CEnemy* e : enemies) {
        auto* mgr = e->GetGameObject()->GetComponent<RoleSkillMgr>();
        ASSERT_TRUE(mgr);
        EXPECT_TRUE(mgr->IsAI());
        ASSERT_EQ(mgr->Skills().size(), 1u);
        EXPECT_EQ(mgr->Skills()[0]->skillId, e->EnemyCfg->skillId);
        EXPECT_TRUE(mgr->DeployerOf(mgr->Skills()[0]->skillType));
        // Counted on the object as well as in the manager, so a deployer left over from an earlier
        // setup would show up as a second one.
        EXPECT_EQ(e->GetGameObject()->GetComponents<SkillDeployer>().size(), 1u);
        EXPECT_NE(mgr->AISkillTimer(), -1);  // the match started the chain
    }
}

// Every revive broadcasts Start again; each enemy keeps one chain of uses 5 to 9 s apart.
TEST_F(SkillTest, RevivesLeaveOneAISkillChainPerEnemy) {
    CHero* hero = StartedHero();
    ASSERT_TRUE(hero);
    CEnemy* enemy = Enemies().at(0);
    GiveBoost(enemy, true, 0);  // no cool-down: every tick of the chain uses the skill
    MVRModule::GameData()->FinishGameNum(5);  // the revive is offered and accepted
    auto* mgr = enemy->GetGameObject()->GetComponent<RoleSkillMgr>();
    mgr->ScheduleAISkill();
    mgr->ScheduleAISkill();  // twice in one frame: still one chain
    player->Run(1);
    for (int revive = 1; revive <= 3; ++revive) {
        RazudGameCtrl::I()->ChangeGameState(RazudGameState::Pause, 0);
        // Waiting for the revive number as well as the state ensures that this round's revive has
        // happened, and not merely that some Start is in effect.
        ASSERT_TRUE(RunUntil([this, revive] { return State() == RazudGameState::Start && GameCtrl::I()->TempData->ReviveNum == revive; }));
    }
    // Listening starts after the last revive, so the list holds only uses from chains that
    // survived all three.
    ListenUses(enemy);
    player->Run(Frames(60));
    ASSERT_EQ(State(), RazudGameState::Start);
    // With gaps of at most 9 s, 60 s hold at least six uses, so asking for five leaves a margin. A
    // second chain would interleave with the first and produce gaps below 5 s.
    ASSERT_GE(m_uses->size(), 5u);
    for (size_t i = 1; i < m_uses->size(); ++i) {
        const double gap = (*m_uses)[i] - (*m_uses)[i - 1];
        // The slack of 0.03 s covers the rounding of a timer to whole frames of 0.02 s.
        EXPECT_GE(gap, 5.0 - 0.03) << i;
        EXPECT_LE(gap, 9.0 + 0.03) << i;
    }
}

TEST_F(SkillTest, AnAIRoleStopsUsingItsSkillOnceDead) {
    StartedHero();
    ASSERT_GE(Enemies().size(), 2u);  // one death leaves the match running
    CEnemy* enemy = Enemies().at(0);
    GiveBoost(enemy, true, 0);
    ListenUses(enemy);
    enemy->ChangeState(StateId::Dead);
    // Longer than the widest gap of 9 s, so a chain that survived the death would have fired at
    // least once.
    player->Run(Frames(12));
    EXPECT_TRUE(m_uses->empty());
}

// The debug key deploys only the hero's skill, through the button's check, and only in debug
// builds; release builds ignore it.
TEST_F(SkillTest, TheDebugKeyUsesOnlyTheHerosSkillThroughTheSameCheck) {
    CHero* hero = StartedHero(3);
    ASSERT_TRUE(hero);
    auto* heroDash = hero->GetGameObject()->GetComponent<RoleSkillMgr>()->DeployerOf(SkillType::Sprint);
    ASSERT_TRUE(heroDash);
    SkillDeployer* enemySkill = GiveBoost(Enemies().at(0), true, 5)->DeployerOf(SkillType::Fast);
    ASSERT_TRUE(enemySkill);
    EXPECT_FALSE(enemySkill->DeployByKey());
    EXPECT_FLOAT_EQ(enemySkill->GetSkillData()->coolRemain, 0);

    auto keys = std::make_shared<engine::ScriptedInput>();
    // Presses are tied to absolute frame numbers. Two frames ahead puts the first one safely in
    // the future, and the run of 10 frames covers both, at +2 and +7.
    const int first = engine::Time::FrameCount() + 2;
    keys->Key(first, engine::KeyCode::Q);
    keys->Key(first + 5, engine::KeyCode::Q);  // cooling by then: the check refuses it
    player->SetInputSource(keys);
    player->Run(10);
#ifdef NDEBUG
    EXPECT_FLOAT_EQ(heroDash->GetSkillData()->coolRemain, 0);
    EXPECT_EQ(heroDash->GetSkillData()->continuousRemain, 1);
#else
    EXPECT_GT(heroDash->GetSkillData()->coolRemain, 0);
    EXPECT_EQ(heroDash->GetSkillData()->continuousRemain, 0);
#endif
    EXPECT_FLOAT_EQ(enemySkill->GetSkillData()->coolRemain, 0);
    // Through the same check as the button: ready once, then refused while cooling.
    player->Run(Frames(8) + 2);
    // The wait before this lets the cool-down started by the key in a debug build run out, so both
    // build kinds arrive here with the skill ready.
    EXPECT_TRUE(heroDash->DeployByKey());
    EXPECT_FALSE(heroDash->DeployByKey());
}

} // namespace
} // namespace matchtest
