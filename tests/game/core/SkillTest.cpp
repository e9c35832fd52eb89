// Skills on the hero of a running match: records from the table, use counting per cool-down,
// the jump boosts, the dash, the speed boosts and the afterimages.
#include "tests/game/core/MatchTestSupport.h"

#include "game/core/BallModel.h"
#include "game/core/FastDeployer.h"
#include "game/core/GhostDeployer.h"
#include "game/core/RoleSkillMgr.h"
#include "game/core/SprintDeployer.h"

namespace matchtest {
namespace {

TEST(SkillDataTest, KindNamesParseExactlyAndABadNameThrows) {
    EXPECT_EQ(ParseSkillType("Ghost"), SkillType::Ghost);
    EXPECT_EQ(ParseSkillType("ThirdSprint"), SkillType::ThirdSprint);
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
    EXPECT_EQ(d.continuousRemain, 0);
}

class SkillTest : public MatchTest {
protected:
    CHero* StartedHero() {
        BootToHall();
        StartBrawl();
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
        ConfigMgr::I()->skills[row->skillId] = row;
        auto* mgr = hero->GetGameObject()->GetComponent<RoleSkillMgr>();
        if (!mgr) mgr = hero->GetGameObject()->AddComponent<RoleSkillMgr>();
        mgr->InitSkill(row->skillId, false);
        return mgr;
    }
    bool Use(RoleSkillMgr* mgr) {
        auto ready = mgr->PrepareSkill(9001);
        if (ready) mgr->GererateSkill(ready);
        return static_cast<bool>(ready);
    }
    static int Frames(float seconds) { return static_cast<int>(std::lround(seconds / 0.02f)); }
};

TEST_F(SkillTest, UsesAreCountedPerCoolDown) {
    CHero* hero = StartedHero();
    RoleSkillMgr* mgr = HeroSkill(hero, "Sprint", 2, 1.0f, 0.1f, 1);
    ASSERT_EQ(mgr->Skills().size(), 1u);
    EXPECT_EQ(mgr->Skills()[0]->continuousRemain, 2);
    EXPECT_TRUE(Use(mgr));
    EXPECT_TRUE(Use(mgr));
    EXPECT_EQ(mgr->Skills()[0]->continuousRemain, 0);
    EXPECT_FALSE(Use(mgr));  // both uses spent, cooling
    player->Run(Frames(1.0f) + 2);
    EXPECT_EQ(mgr->Skills()[0]->continuousRemain, 2);
    EXPECT_TRUE(Use(mgr));
}

TEST_F(SkillTest, AJumpBoostChangesEveryJumpAndTheButtonStartsNoCoolDown) {
    CHero* hero = StartedHero();
    RoleSkillMgr* mgr = HeroSkill(hero, "DoubleHop", 1, 5.0f, 0, 3);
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
    const engine::Vector3 facing = hero->GetTransform()->Forward();
    ASSERT_TRUE(Use(mgr));
    EXPECT_EQ(hero->AnimInt("skillState"), 5);
    player->Run(Frames(0.2f) + 3);
    const engine::Vector3 moved = hero->GetTransform()->GetPosition() - start;
    EXPECT_NEAR(engine::Vector3::Dot({moved.x, 0, moved.z}, {facing.x, 0, facing.z}), 1.0f, 0.15f);
    EXPECT_EQ(hero->AnimInt("skillState"), 0);
}

TEST_F(SkillTest, SpeedBoostsTakeBackExactlyWhatTheyGave) {
    for (const char* kind : {"Fast", "Ghost"}) {
        SCOPED_TRACE(kind);
        CHero* hero = StartedHero();
        RoleSkillMgr* mgr = HeroSkill(hero, kind, 1, 5.0f, 0.2f, 3, 3);
        const float base = hero->SpeedAdd();
        ASSERT_TRUE(Use(mgr));
        EXPECT_FLOAT_EQ(hero->SpeedAdd(), base + 3);
        hero->MoveSpeedAdd(2);  // another bonus in between
        player->Run(Frames(0.2f) + 3);
        EXPECT_FLOAT_EQ(hero->SpeedAdd(), base + 2);
        StopPlayer();
        StartPlayer();
    }
}

TEST_F(SkillTest, AfterimagesAppearOnlyWhileTheRoleMoves) {
    CHero* hero = StartedHero();
    RoleSkillMgr* mgr = HeroSkill(hero, "Ghost", 1, 5.0f, 0.5f, 3, 0);
    ASSERT_TRUE(Use(mgr));
    player->Run(5);  // standing still: none
    auto* ghost = dynamic_cast<GhostDeployer*>(mgr->DeployerOf(SkillType::Ghost));
    ASSERT_TRUE(ghost);
    EXPECT_EQ(ghost->GhostCount(), 0);
    hero->RunDir({1, 0, 0});
    player->Run(10);
    EXPECT_GT(ghost->GhostCount(), 0);
}

TEST_F(SkillTest, ADeadRolesSkillStopsCounting) {
    CHero* hero = StartedHero();
    RoleSkillMgr* mgr = HeroSkill(hero, "Sprint", 1, 5.0f, 1.0f, 1);
    ASSERT_TRUE(Use(mgr));
    hero->ChangeState(StateId::Dead);
    EXPECT_EQ(mgr->Skills()[0]->coolRemain, 0);
    EXPECT_EQ(mgr->Skills()[0]->durationRemain, 0);
    EXPECT_EQ(hero->AnimInt("skillState"), 0);
}

} // namespace
} // namespace matchtest
