// The role template and the template controller load through the facades and report their
// preload gates; roles get override slots, random clips, jump groups, dances, integer
// parameters and hand scaling from them.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "framework/resources/ResLoadHelper.h"
#include "framework/resources/ResourcesInfo.h"
#include "game/core/AnimationModel.h"
#include "game/core/AnimatorModel.h"
#include "game/core/CombatSettings.h"
#include "game/core/RoleAnimatorState.h"
#include "tests/game/core/RoleAssetsTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace Proj_ylm;
using engine::GameObject;

// Each test that makes a role calls Preload first, so the template and the controller are in place
// before the role's slots are filled or read.
class RoleTemplateTest : public coretest::RoleAssetsTest {
protected:
    /// A role body of the shipped content with its AnimatorModel.
    AnimatorModel* MakeRole() {
        GameObject* body = nullptr;
        // The callback writes the local body through a reference, so the load has to be waited for
        // before this function returns. It also gets a null info when nothing could be loaded,
        // which leaves body null and runs the wait to its frame limit.
        GameFramework::ResLoadHelper::LoadPrefab("Role/YLM_Role_01", [&](std::shared_ptr<GameFramework::ResourcesInfo> info) {
            body = info ? info->Instantiate(true) : nullptr;
        });
        EXPECT_TRUE(RunUntil([&] { return body != nullptr; }));
        return body ? body->AddComponent<AnimatorModel>() : nullptr;
    }
    // Reads back which clip a slot now plays. A slot nobody has overridden answers with its own
    // name, so "prepare" in "prepare" means unchanged, while a slot without a clip gives an empty
    // string.
    std::string Slot(AnimatorModel* model, const char* slot) {
        engine::AnimationClip* clip = model->m_OverrideController()->Get(slot);
        return clip ? clip->GetName() : std::string();
    }
};

TEST_F(RoleTemplateTest, PreloadReportsBothGatesAndKeepsTheTemplateFarAway) {
    Preload();
    EXPECT_EQ(gates.size(), 2u);
    // Both gates are searched for instead of compared by position, so either load may finish
    // first.
    EXPECT_NE(std::find(gates.begin(), gates.end(), LoadGameData::LoadAnimator), gates.end());
    EXPECT_NE(std::find(gates.begin(), gates.end(), LoadGameData::LoadTemplate), gates.end());
    engine::AnimatorController* controller = AnimatorCtrl::I()->TemplateRAC();
    ASSERT_NE(controller, nullptr);
    ASSERT_EQ(controller->layers.size(), 4u);
    EXPECT_EQ(controller->layers[3].states[1].name, "attack");
    RoleTemplateCtrl* templates = RoleTemplateCtrl::I();
    ASSERT_NE(templates->m_TemplateWeapon(), nullptr);
    EXPECT_TRUE(engine::Vector3::Approximately(templates->m_TemplateWeapon()->GetTransform()->GetPosition(),
                                               {-10000, -10000, -10000}));
    EXPECT_EQ(templates->WeaponTotal(), 4);
    ASSERT_NE(templates->GetAnimationClipByName("attack_02"), nullptr);
    EXPECT_FLOAT_EQ(templates->GetAnimationClipByName("attack_02")->length, 0.6f);
    // The fixture's text splits at the semicolon into two groups and at the commas into names. The
    // blanks around names are dropped: "jump_b2 " with its trailing space becomes "jump_b2" in the
    // second group.
    ASSERT_EQ(AnimatorCtrl::I()->m_JumpGroups().size(), 2u);
    EXPECT_EQ(AnimatorCtrl::I()->m_JumpGroups()[1], (std::vector<std::string>{"jump_b1", "jump_b2", "jump_c1"}));
}

TEST_F(RoleTemplateTest, FailedLoadsLogAndOnlyTheControllerReportsItsGate) {
    // Hands the load callback a null result directly. The template side then logs and reports no
    // gate, so a wait for both gates would not be met after such a failure.
    RoleTemplateCtrl::I()->OnTemplateLoaded(nullptr);
    EXPECT_EQ(capture->Count("模型模板加载失败"), 1);
    EXPECT_TRUE(gates.empty());
    AnimatorCtrl::I()->LoadTemplateController("prefabs/role/ylm_role_01.prefab");  // a template, not a controller
    ASSERT_TRUE(RunUntil([&] { return !gates.empty(); }));
    // The controller's gate tells that its load has ended, not that it succeeded: it is reported
    // here although TemplateRAC stays null.
    EXPECT_EQ(gates, std::vector<LoadGameData>{LoadGameData::LoadAnimator});
    EXPECT_EQ(AnimatorCtrl::I()->TemplateRAC(), nullptr);
}

TEST_F(RoleTemplateTest, LookupsOfMissingClipsAndWeaponsLogTheirTexts) {
    Preload();
    EXPECT_EQ(RoleTemplateCtrl::I()->GetAnimationClipByName(""), nullptr);
    // The first lookup logs two texts, one for the empty name and the general one with the name
    // filled in. The later lookup of "fly" adds only the general text.
    EXPECT_EQ(capture->Count("获取的动画片为空"), 1);
    EXPECT_EQ(capture->Count("没有动画片！！！"), 1);
    EXPECT_EQ(RoleTemplateCtrl::I()->GetAnimationClipByName("fly"), nullptr);
    EXPECT_EQ(capture->Count("没有fly动画片！！！"), 1);
    EXPECT_TRUE(RoleTemplateCtrl::I()->GetWeapon("YLM_wuqi_09").empty());
    EXPECT_EQ(capture->Count("YLM_wuqi_09没有查找到模板武器！！！"), 1);
    EXPECT_EQ(RoleTemplateCtrl::I()->GetWeapon("YLM_wuqi_02").size(), 2u);
}

TEST_F(RoleTemplateTest, ASinglePairIsAppliedOnceUntilInit) {
    Preload();
    AnimatorModel* role = MakeRole();
    ASSERT_NE(role, nullptr);
    ASSERT_NE(role->m_Hands[0], nullptr);
    EXPECT_EQ(role->m_Hands[1]->GetGameObject()->GetName(), "RightHand");
    // One shield and one attack name leave the random choice a single pair, so the slots can be
    // checked by exact name.
    role->GererateShieldNames("shield_01");
    role->GererateAttackNames("attack_01");
    role->RandomAnimationClip(1);
    EXPECT_EQ(Slot(role, "prepare"), "shield_01");
    EXPECT_EQ(Slot(role, "attack"), "attack_01");
    EXPECT_TRUE(role->m_ClipsFixed);
    // The new names are stored, but while m_ClipsFixed is set RandomAnimationClip leaves the slots
    // alone. After Init the next call applies these same names without their being generated
    // again.
    role->GererateShieldNames("shield_02");
    role->GererateAttackNames("attack_03");
    role->RandomAnimationClip(1);
    EXPECT_EQ(Slot(role, "attack"), "attack_01");
    role->Init();
    role->RandomAnimationClip(1);
    EXPECT_EQ(Slot(role, "prepare"), "shield_02");
    EXPECT_EQ(Slot(role, "attack"), "attack_03");
}

TEST_F(RoleTemplateTest, UnpairedNamesAndEmptyNamesChangeNoSlot) {
    Preload();
    AnimatorModel* role = MakeRole();
    role->GererateShieldNames("shield_01,shield_02");
    role->GererateAttackNames("attack_01");
    // Shields and attacks are paired by position, so two against one is refused as a whole. The 7
    // only has to show up in the logged text; the sample rows have no such weapon.
    role->RandomAnimationClip(7);
    EXPECT_EQ(capture->Count("武器7防御和攻击动作没有一一对应"), 1);
    EXPECT_EQ(Slot(role, "prepare"), "prepare");
    // The leading comma yields an empty first name, so both lists count two and pass the pairing
    // check. The bad entry is met only when a draw picks it.
    role->GererateShieldNames(",shield_01");
    role->GererateAttackNames("attack_01,attack_02");
    // The fixed seed makes the draws repeatable; the eight calls must pick the empty name at least
    // once for the log check below to hold.
    engine::Random::InitState(3);
    for (int i = 0; i < 8; ++i) role->RandomAnimationClip(2);  // the empty name never reaches a slot
    EXPECT_NE(Slot(role, "prepare"), "");
    EXPECT_GT(capture->Count("获取的动画片为空"), 0);
}

TEST_F(RoleTemplateTest, JumpGroupsFillNumberedSlotsAndDancesDanceOnlyWhenIdle) {
    // Set before Preload, which builds the groups from this text. A single group makes the random
    // choice certain, and its three names leave the slot jump_04 untouched.
    jumpGroups = "jump_b1,jump_b2,jump_c1";
    Preload();
    AnimatorModel* role = MakeRole();
    role->RandomJumpClip();
    EXPECT_EQ(Slot(role, "jump_01"), "jump_b1");
    EXPECT_EQ(Slot(role, "jump_02"), "jump_b2");
    EXPECT_EQ(Slot(role, "jump_03"), "jump_c1");
    EXPECT_EQ(Slot(role, "jump_04"), "jump_04");
    role->SetInteger(RoleAnimatorState::state, 2);
    // With false the call still puts a dance into the slot but keeps state at 2; with true it also
    // moves state to 6. The dance is drawn at random, so the slot is only checked for having
    // changed.
    role->PlayDanceAnim(false);
    EXPECT_NE(Slot(role, "dance_01"), "dance_01");
    EXPECT_EQ(role->GetInteger(RoleAnimatorState::state), 2);
    role->PlayDanceAnim(true);
    EXPECT_EQ(role->GetInteger(RoleAnimatorState::state), 6);
    for (int i = 0; i < 20; ++i) Step();  // past the blend into the dance
    EXPECT_TRUE(role->m_Animator()->GetCurrentAnimatorStateInfo(0).IsTag("IgnoreHeadTrack"));
}

TEST_F(RoleTemplateTest, AWriteToADancingRoleIdlesItUntilTheEndOfTheFrame) {
    Preload();
    AnimatorModel* role = MakeRole();
    role->SetInteger(RoleAnimatorState::state, 6);
    ASSERT_EQ(role->GetInteger(RoleAnimatorState::state), 6);
    // The write is held back: state drops from 6 to 0 at once, attackState still reads 0, and the
    // value 1 arrives with the next frame.
    role->SetInteger(RoleAnimatorState::attackState, 1);
    EXPECT_EQ(role->GetInteger(RoleAnimatorState::state), 0);
    EXPECT_EQ(role->GetInteger(RoleAnimatorState::attackState), 0);
    Step();
    EXPECT_EQ(role->GetInteger(RoleAnimatorState::attackState), 1);
}

TEST_F(RoleTemplateTest, ADecidedMatchShowsOnlyIdleAndDance) {
    Preload();
    AnimatorModel* role = MakeRole();
    // Written while the match is undecided, so both values are taken. They outlast the win and the
    // forced idle, and are cleared only when state goes to 6.
    role->SetInteger(RoleAnimatorState::skillState, 5);
    role->SetInteger(RoleAnimatorState::fall, 1);
    matchState = RazudGameState::Win;
    role->SetInteger(RoleAnimatorState::state, 2);
    role->SetInteger(RoleAnimatorState::attackState, 1);
    EXPECT_EQ(role->GetInteger(RoleAnimatorState::state), 0);
    EXPECT_EQ(role->GetInteger(RoleAnimatorState::attackState), 0);
    EXPECT_EQ(role->GetInteger(RoleAnimatorState::skillState), 5);
    role->SetInteger(RoleAnimatorState::state, 6);
    EXPECT_EQ(role->GetInteger(RoleAnimatorState::state), 6);
    EXPECT_EQ(role->GetInteger(RoleAnimatorState::skillState), 0);
    EXPECT_EQ(role->GetInteger(RoleAnimatorState::fall), 0);
}

TEST_F(RoleTemplateTest, HandsFollowTheCurveDuringTheAttackOfLayerThree) {
    Preload();
    AnimatorModel* role = MakeRole();
    auto* settings = GameObject::Create("CombatSettings")->AddComponent<CombatSettings>();
    // The curve runs from 1 at time 0 to 2 at time 1, so a hand's expected scale is 1 + t. Two
    // full frames of a 0.5 s clip would give t of about 0.067 and a scale of about 1.067; t is
    // read from the animator because the state may be entered partway.
    settings->handAnimCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 2.0f);
    role->SetInteger(RoleAnimatorState::attackState, 2);
    Step();
    Step();  // attack is 0.5 s long: 2 frames of 1/60 s
    ASSERT_TRUE(role->m_Animator()->GetCurrentAnimatorStateInfo(3).IsName("attack"));
    float t = role->m_Animator()->GetCurrentAnimatorStateInfo(3).normalizedTime;
    role->HandAttackAnimUpdate(1);
    EXPECT_NEAR(role->m_Hands[1]->GetLocalScale().x, 1.0f + t, 1e-4f);
    EXPECT_FLOAT_EQ(role->m_Hands[0]->GetLocalScale().x, 1.0f);
    role->HandAttackAnimUpdate(2);
    EXPECT_NEAR(role->m_Hands[0]->GetLocalScale().y, 1.0f + t, 1e-4f);
    // The odd scale of 3 acts as a marker: with argument 0 the call must not write the hand during
    // the attack. Once the attack has ended, the same call puts both hands back to 1.
    role->m_Hands[0]->SetLocalScale({3, 3, 3});
    role->HandAttackAnimUpdate(0);
    EXPECT_FLOAT_EQ(role->m_Hands[0]->GetLocalScale().x, 3.0f);
    role->SetInteger(RoleAnimatorState::attackState, 0);
    for (int i = 0; i < 10; ++i) Step();  // past the blend out of the attack
    role->HandAttackAnimUpdate(0);
    EXPECT_FLOAT_EQ(role->m_Hands[0]->GetLocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(role->m_Hands[1]->GetLocalScale().x, 1.0f);
}

TEST_F(RoleTemplateTest, AttackPreviewCrossFadesAtOnce) {
    Preload();
    AnimatorModel* role = MakeRole();
    role->GererateShieldNames("shield_01");
    role->GererateAttackNames("attack_02");
    // Neither RandomAnimationClip nor Step is called here, so PlayAtkAnim itself has to fill the
    // slot and enter the state at once. The length of 0.6 s is that of attack_02, which shows that
    // the override is what plays.
    role->PlayAtkAnim();
    EXPECT_EQ(Slot(role, "attack"), "attack_02");
    auto info = role->m_Animator()->GetCurrentAnimatorStateInfo(3);
    EXPECT_TRUE(info.IsName("attack"));
    EXPECT_FLOAT_EQ(info.length, 0.6f);
}

} // namespace
