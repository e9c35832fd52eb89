// On either back end, after a real boot: the role template and the template animator controller
// load through the game's own loading facades and answer the lookups the roles make, and the
// screens load their templates through the UI module.
#include "framework/data/AppSetting.h"
#include "game/core/AnimatorCtrl.h"
#include "game/core/MapCtrl.h"
#include "game/core/RoleTemplateCtrl.h"
#include "game/core/GameUI.h"
#include "game/screens/match/GuideSoloUI.h"
#include "tests/apps/ArenaTestSupport.h"

#include <gtest/gtest.h>

namespace Arena {
namespace {

class ArenaBothBackEndsTest : public ArenaTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ArenaBothBackEndsTest, TemplateAndControllerLoadThroughTheBackEndInUse) {
    Proj_ylm::AnimatorCtrl::Release();
    GameFramework::AppSetting::UseNewRes = GetParam();
    ASSERT_TRUE(BootUntilStarted({})) << GameFramework::StartupFailure::Line();
    // The match preload loads both before the map.
    StepUntil([] { return Proj_ylm::MapCtrl::I()->HasMap() && Proj_ylm::AnimatorCtrl::I()->TemplateRAC(); }, 1000);

    engine::AnimatorController* controller = Proj_ylm::AnimatorCtrl::I()->TemplateRAC();
    ASSERT_NE(controller, nullptr);
    EXPECT_FALSE(controller->layers.empty());
    Proj_ylm::RoleTemplateCtrl* templates = Proj_ylm::RoleTemplateCtrl::I();
    ASSERT_NE(templates->m_TemplateWeapon(), nullptr);
    EXPECT_GT(templates->WeaponTotal(), 0);
    EXPECT_NE(templates->GetAnimationClipByName("attack_02"), nullptr);
    EXPECT_EQ(capture->Count("模型模板加载失败"), 0);
    EXPECT_EQ(capture->Count("当前使用的是新资源加载"), 0);
    EXPECT_EQ(capture->Count("当前使用的是旧资源加载"), 0);
    Proj_ylm::AnimatorCtrl::Release();
}

TEST_P(ArenaBothBackEndsTest, TheGuideScreenOfAFirstLaunchIsBoundFromItsTemplate) {
    GameFramework::AppSetting::UseNewRes = GetParam();
    ASSERT_TRUE(BootUntilStarted({})) << GameFramework::StartupFailure::Line();
    Proj_ylm::GuideSoloUI* guide = nullptr;
    StepUntil([&] {
        guide = Proj_ylm::GameUI::Get<Proj_ylm::GuideSoloUI>();
        return guide && guide->sceneObject;
    }, 1000);
    ASSERT_NE(guide, nullptr);
    ASSERT_TRUE(guide->sceneObject);
    EXPECT_EQ(guide->sceneObject->GetName(), "GuideSoloUI");
    EXPECT_NE(guide->Get("close_Btn"), nullptr);
    EXPECT_EQ(guide->sceneObject->GetTransform()->GetParent()->GetGameObject()->GetName(), "UIWindow");
}

INSTANTIATE_TEST_SUITE_P(BackEnds, ArenaBothBackEndsTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Package" : "Classic"; });

} // namespace
} // namespace Arena
