// The role template and the template animator controller load during the boot on either back
// end, through the game's own loading facades, and answer the lookups the roles make.
#include "framework/data/AppSetting.h"
#include "game/core/AnimatorCtrl.h"
#include "game/core/MapCtrl.h"
#include "game/core/RoleTemplateCtrl.h"
#include "tests/apps/ArenaTestSupport.h"

#include <gtest/gtest.h>

namespace Arena {
namespace {

class ArenaRoleTemplateTest : public ArenaTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ArenaRoleTemplateTest, TemplateAndControllerLoadThroughTheBackEndInUse) {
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

INSTANTIATE_TEST_SUITE_P(BackEnds, ArenaRoleTemplateTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Package" : "Classic"; });

} // namespace
} // namespace Arena
