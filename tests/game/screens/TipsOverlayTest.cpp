// The tips overlay: a pool of ten floating tips that grows by a clone when all are busy, the
// transition image and the currency bar's icons.
#include "tests/game/core/MatchTestSupport.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/screens/match/TipsUI.h"
#include "game/screens/widgets/CurrencyTextController.h"
#include "game/support/MVRObjectTool.h"

namespace matchtest {
namespace {

class TipsOverlayTest : public MatchTest {
protected:
    TipsUI* OpenTips() {
        GameFramework::BaseUI* screen = MVRModule::UI()->Open("Proj_ylm", "TipsUI");
        EXPECT_TRUE(RunUntil([&] { return screen && static_cast<bool>(screen->sceneObject); }));
        return static_cast<TipsUI*>(screen);
    }
    /// The tip clones showing a text now.
    static std::vector<engine::GameObject*> Shown(TipsUI* tips) {
        std::vector<engine::GameObject*> out;
        engine::Transform* root = tips->sceneObject->GetTransform();
        engine::GameObject* tpl = tips->Get("tip");
        for (int i = 0; i < root->GetChildCount(); ++i) {
            engine::GameObject* go = root->GetChild(i)->GetGameObject();
            if (go == tpl || !go->ActiveSelf()) continue;
            if (MVRObjectTool::GetOutChild(go, "contTT")) out.push_back(go);
        }
        return out;
    }
};

TEST_F(TipsOverlayTest, AnEleventhTipClonesANewItemAndAllElevenComeBackIdle) {
    TipsUI* tips = OpenTips();
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->UINode, GameFramework::EUINode::UIStory);
    EXPECT_EQ(tips->IdleCount(), 10);
    EXPECT_FALSE(tips->Get("tip")->ActiveSelf()) << "the template is bound and hidden";
    for (int i = 0; i < 11; ++i) tips->Show("tip " + std::to_string(i));
    EXPECT_EQ(tips->IdleCount(), 0);
    EXPECT_EQ(tips->PoolSize(), 11);
    EXPECT_EQ(Shown(tips).size(), 11u);
    player->Run(100);  // 1.3 s rise and 0.3 s fade at 0.02 s a frame
    EXPECT_EQ(tips->IdleCount(), 11);
    EXPECT_TRUE(Shown(tips).empty());
}

TEST_F(TipsOverlayTest, AReusedTipStartsAgainFromItsPlaceAtFullAlpha) {
    TipsUI* tips = OpenTips();
    ASSERT_NE(tips, nullptr);
    tips->Show("first");
    ASSERT_EQ(Shown(tips).size(), 1u);
    engine::GameObject* item = Shown(tips).front();
    const float startY = item->GetTransform()->GetPosition().y;
    const float topY = tips->Get("pos")->GetTransform()->GetPosition().y;
    player->Run(70);  // risen, fading
    EXPECT_NEAR(item->GetTransform()->GetPosition().y, topY, 1e-2f);
    EXPECT_LT(item->GetComponent<engine::CanvasGroup>()->GetAlpha(), 1.0f);
    player->Run(20);
    ASSERT_FALSE(item->ActiveSelf());
    EXPECT_FLOAT_EQ(item->GetTransform()->GetPosition().y, startY);
    // The queue hands out the oldest idle item first; showing all eleven reaches this one again.
    for (int i = 0; i < 10; ++i) tips->Show("again");
    EXPECT_TRUE(item->ActiveSelf());
    EXPECT_FLOAT_EQ(item->GetComponent<engine::CanvasGroup>()->GetAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(item->GetTransform()->GetPosition().y, startY);
    EXPECT_EQ(MVRObjectTool::GetOutChild<engine::Text>(item, "contTT")->GetText(), "again");
}

TEST_F(TipsOverlayTest, TheTransitionAndTheCurrencyIconsShowAndHide) {
    TipsUI* tips = OpenTips();
    ASSERT_NE(tips, nullptr);
    auto* gold = tips->Get<CurrencyTextController>("GoldRoot");
    ASSERT_NE(gold, nullptr);
    ASSERT_TRUE(gold->GoldIcon && gold->DiamondIcon && gold->textGold && gold->IconGoldClone);
    EXPECT_FALSE(tips->Get("transition")->ActiveSelf());
    EXPECT_FALSE(gold->GoldIcon->GetGameObject()->ActiveSelf());
    tips->ShowTransition();
    tips->ShowGold();
    EXPECT_TRUE(tips->Get("transition")->ActiveSelf());
    EXPECT_TRUE(gold->GoldIcon->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(gold->DiamondIcon->GetGameObject()->ActiveSelf());
    tips->HideTransition();
    tips->HideGold();
    EXPECT_FALSE(tips->Get("transition")->ActiveSelf());
    EXPECT_FALSE(gold->DiamondIcon->GetGameObject()->ActiveSelf());
    // The coin flight rolls the gold counter to the new balance.
    tips->PlayGoldAnim({0, 0, 0}, 40, 60, 1001);
    player->Run(150);
    EXPECT_EQ(gold->textGold->GetText(), "100");
}

} // namespace
} // namespace matchtest
