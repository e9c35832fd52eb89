// On either back end, after a real boot: the role template and the template animator controller
// load through the game's own loading facades and answer the lookups the roles make, and the
// screens load their templates through the UI module; the start procedure loads the map scene
// through the back end's facade and reports the start once it has loaded.
#include "engine/core/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "framework/data/AppSetting.h"
#include "game/core/AnimatorCtrl.h"
#include "game/core/MapCtrl.h"
#include "game/core/RoleTemplateCtrl.h"
#include "game/core/GameUI.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "game/screens/boot/LoadingUI.h"
#include "game/screens/boot/ProcedureStarGame.h"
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

TEST_P(ArenaBothBackEndsTest, TheStartIsReportedOnceTheMapSceneHasLoaded) {
    const bool package = GetParam();
    GameFramework::AppSetting::UseNewRes = package;
    ASSERT_TRUE(BootUntilStarted({})) << GameFramework::StartupFailure::Line();
    bool mapOpenAtReport = false;
    ASSERT_TRUE(StepUntil([&] {
        if (capture->Count("场景加载完成") == 0) return false;
        mapOpenAtReport = engine::SceneManager::GetSceneByName(Proj_ylm::ProcedureStarGame::kMapScene) != nullptr;
        return true;
    }, 1000));
    EXPECT_TRUE(mapOpenAtReport);
    EXPECT_EQ(capture->Count("场景加载完成"), 1);
    // The classic back end adds the map to the boot scene; the package back end replaces it, and
    // what serves every scene stays: the event system takes touches, the screens stay open.
    EXPECT_EQ(engine::SceneManager::GetSceneByName(kBootSceneName) != nullptr, !package);
    EXPECT_NE(engine::EventSystem::Current(), nullptr);
    EXPECT_NE(engine::GameObject::Find("RawCam"), nullptr);
    Proj_ylm::GuideSoloUI* guide = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        guide = Proj_ylm::GameUI::Get<Proj_ylm::GuideSoloUI>();
        return guide && guide->sceneObject && guide->sceneObject->ActiveInHierarchy();
    }, 1000));
    EXPECT_EQ(capture->Count(engine::LogType::Error, ""), 0);
}

TEST_P(ArenaBothBackEndsTest, TheAgeRatingButtonOfTheLoadingScreenShowsTheBadgeOfThePhonesAgeLevel) {
    GameFramework::AppSetting::UseNewRes = GetParam();
    platform::android::AndroidApp::Instance().Profile().SetFact("getUnderAgeLimitLevelStatic", 16);
    RegisterBootScene({});
    engine::SceneManager::LoadScene(kBootSceneName);
    // The loading screen's atlas comes with its template's bundle, so the badge is there as the
    // button starts.
    std::string badge;
    StepUntil([&] {
        auto* loading = Proj_ylm::GameUI::Get<Proj_ylm::LoadingUI>();
        engine::Transform* button = loading && loading->sceneObject ? loading->sceneObject->GetTransform()->Find("AgeTips_Btn") : nullptr;
        const engine::Sprite* sprite = button ? button->GetGameObject()->GetComponent<engine::Image>()->GetSprite() : nullptr;
        if (sprite) badge = sprite->GetName();
        return sprite != nullptr;
    }, 1000);
    EXPECT_EQ(badge, "age_tips_16");
    EXPECT_EQ(capture->Count("SDK:适龄提醒"), 0);
    EXPECT_EQ(capture->Count("nothing answers atlas requests"), 0);
    platform::android::AndroidApp::Instance().Profile().SetFact("getUnderAgeLimitLevelStatic", 0);  // as the shipped phone answers
}

INSTANTIATE_TEST_SUITE_P(BackEnds, ArenaBothBackEndsTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Package" : "Classic"; });

} // namespace
} // namespace Arena
