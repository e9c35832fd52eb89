/*
 * Opens the confirm box and the loading box through static functions and checks their texts, which
 * buttons show and which callbacks run. The box has three buttons: the first two serve the
 * two-button form, the third the single-button form. Clicks are made either as scripted taps that
 * travel through the player's input, or by invoking onClick directly, which also works while the
 * box is hidden.
 */
#include "tests/framework/ui/UIFrameworkTestSupport.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/data/GlobalData.h"
#include "framework/ui/ConfirmTips.h"
#include "framework/ui/LangModule.h"

namespace uitest {
namespace {

using GameFramework::ConfirmTips;
using GameFramework::GameFrameWorkLangKey;

class ConfirmTipsTest : public UIFrameworkTest {
protected:
    void SetUp() override {
        UIFrameworkTest::SetUp();
        StartUI();
        // The language is a static setting, and the expected labels such as "Yes" and "Reconnect"
        // are the English ones.
        GameFramework::GlobalData::LangTypeStatic = GameFramework::ELangType::EN;
    }
    static std::string LabelOf(engine::Button* b) { return b->GetGameObject()->GetComponentInChildren<engine::Text>()->GetText(); }
    static bool Active(engine::Button* b) { return b->GetGameObject()->ActiveSelf(); }
    /// Clicks a button the way a finger would: a tap at its centre on the screen.
    void Tap(engine::Button* b) {
        auto corners = b->GetGameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
        // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: (0, 0) and (100,
        // 40) give (50, 20).
        engine::Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        auto input = std::make_shared<engine::ScriptedInput>();
        player->SetInputSource(input);
        // The tap is booked for the frame after the current one, so it has no effect until Frame()
        // runs.
        input->Tap(engine::Time::FrameCount() + 1, centre);
        Frame();
        Frame();
    }
};

TEST_F(ConfirmTipsTest, TwoButtonsWithTheBuiltInTexts) {
    int confirmed = 0, cancelled = 0;
    ConfirmTips::ShowConfirm("Continue the order?", [&] { ++confirmed; }, [&] { ++cancelled; });
    engine::GameObject* root = ConfirmTips::ConfirmRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_EQ(root->GetTransform()->GetParent(), ui->_GetUINode("UIStory"));
    auto buttons = ConfirmTips::Buttons();
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_TRUE(Active(buttons[0]));
    EXPECT_TRUE(Active(buttons[1]));
    EXPECT_FALSE(Active(buttons[2]));
    EXPECT_EQ(LabelOf(buttons[0]), "Yes");
    EXPECT_EQ(LabelOf(buttons[1]), "No");
    EXPECT_EQ(root->GetTransform()->Find("Panel/content")->GetGameObject()->GetComponent<engine::Text>()->GetText(), "Continue the order?");

    Tap(buttons[0]);
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(cancelled, 0);
    EXPECT_FALSE(root->ActiveSelf()) << "a click hides the box";
}

TEST_F(ConfirmTipsTest, OneButtonAndCloseForgetsOnlyTheTwoButtonCallbacks) {
    int single = 0, confirmed = 0;
    ConfirmTips::ShowConfirm("Reconnect?", GameFrameWorkLangKey::Login_Reconnect, [&] { ++single; });
    auto buttons = ConfirmTips::Buttons();
    EXPECT_FALSE(Active(buttons[0]));
    EXPECT_TRUE(Active(buttons[2]));
    EXPECT_EQ(LabelOf(buttons[2]), "Reconnect");

    // Opening the two-button form does not replace the single-button callback, which the last
    // check relies on. A null cancel callback is accepted.
    ConfirmTips::ShowConfirm("Buy?", [&] { ++confirmed; }, nullptr);
    ConfirmTips::CloseConfirm();
    EXPECT_FALSE(ConfirmTips::ConfirmRoot()->ActiveSelf());
    // The box is hidden by now, so a tap could not reach the button; the event is raised by hand
    // to show that nothing is attached any more.
    buttons[0]->onClick.Invoke();
    EXPECT_EQ(confirmed, 0) << "forgotten by CloseConfirm";
    buttons[2]->onClick.Invoke();
    EXPECT_EQ(single, 1) << "the single-button callback stays";
}

TEST_F(ConfirmTipsTest, LocalisedButtonKeysAndTheLoadingBox) {
    auto* lang = GameFramework::GameFrameEntry::GetModule<GameFramework::LangModule>();
    GameFramework::GameFrameEntry::Initialize(lang, nullptr);
    GameFramework::LangModule::LangTable table;
    auto row = std::make_shared<GameFramework::LangData>();
    row->id = "Common_Confirm";
    row->en = "OK";
    table[row->id] = row;
    lang->SetLangData(table);
    // The table holds only "Common_Confirm", so one label is looked up and the other falls back to
    // its key.
    ConfirmTips::ShowConfirm("?", [] {}, "Common_Confirm", "Unknown_Key", [] {});
    auto buttons = ConfirmTips::Buttons();
    EXPECT_EQ(LabelOf(buttons[0]), "OK");
    EXPECT_EQ(LabelOf(buttons[1]), "Unknown_Key") << "a missing key shows itself";

    ConfirmTips::ShowLoadingUI();
    engine::GameObject* loading = ConfirmTips::LoadingRoot();
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(loading->ActiveSelf());
    // An upper anchor of (1, 1) is the parent's top right corner, as a box that fills its parent
    // needs.
    EXPECT_EQ(loading->GetComponent<engine::RectTransform>()->GetAnchorMax(), engine::Vector2(1, 1));
    ConfirmTips::CloseLoadingUI();
    EXPECT_FALSE(loading->ActiveSelf());
}

} // namespace
} // namespace uitest
