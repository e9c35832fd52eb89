// The GM menu's view, side panel and mini panel on its built-in template, with a page of the
// test's own.
#include "debug/gm/DebugSettings.h"
#include "debug/gm/DebugSettingsController.h"
#include "debug/gm/DebugUIShowControl.h"
#include "debug/gm/RegisterTypes.h"
#include "engine/app/PlayerPrefs.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/player/Player.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "framework/data/GamePath.h"
#include "framework/data/UserDataPrefs.h"
#include "framework/startup/RegisterTypes.h"
#include "tests/support/PlayerFolders.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace GmViewGame {

using namespace CommonGameModule::GM;

// A page with one float and one int member, which gives the view two slider rows to build. The
// starting values matter to the tests: 0.50 is the first caption expected, and Count has to climb
// from 3 to its upper limit of 5.
class SliderPage : public DebugMenu {
    ENGINE_TYPE("GmViewGame.SliderPage")

public:
    float Speed = 0.5f;
    int Count = 3;
};

class ButtonsPage : public DebugMenu {
    ENGINE_TYPE("GmViewGame.ButtonsPage")

public:
    // Shared by all twelve registered buttons, so the tests can tell that a row reached the page
    // but not which method name it went through.
    int pressed = 0;
    void Press() { ++pressed; }
};

// Runs before each test, while the registry is one process-wide instance, so a second call has to
// return early. Finding SliderPage stands for both pages: they must stay registered together in
// this function, or ButtonsPage could be left out.
void Register() {
    auto& r = engine::TypeRegistry::Instance();
    if (r.Find<SliderPage>()) return;
    // The two numbers of each DebugField are the range of its slider, 0 to 1 for Speed and 0 to 5
    // for Count. The order of the Field calls gives the row order the tests rely on: Speed is row
    // 0, Count is row 1.
    r.Register<SliderPage>().Base<DebugMenu>().WithAttribute<DebugClass>("S", 0).WithAttribute<DebugMemberTable>(
        DebugMembersOf<SliderPage>().Field("Speed", &SliderPage::Speed, DebugField(0, 1)).Field("Count", &SliderPage::Count, DebugField(0, 5)).Build());
    auto members = DebugMembersOf<ButtonsPage>();
    // Twelve entries with different names and captions, Press0 to Press11 and B0 to B11, are bound
    // to the same method. The number is meant to exceed the button rows the template starts with,
    // so that the pool has to grow.
    for (int i = 0; i < 12; ++i) members.Method("Press" + std::to_string(i), &ButtonsPage::Press, DebugMethod("B" + std::to_string(i)));
    r.Register<ButtonsPage>().Base<DebugMenu>().WithAttribute<DebugClass>("B", 1).WithAttribute<DebugMemberTable>(members.Build());
}

} // namespace GmViewGame

namespace {

using namespace CommonGameModule::GM;
namespace fs = std::filesystem;

// Each test gets its own instance of the "GM" template under a new canvas, on a player with its
// own folders. The raw pointers refer into the canvas's object tree and own nothing.
class GmViewTest : public ::testing::Test {
protected:
    // The types are registered and the resources copied into the player's data folder before the
    // template is loaded and instantiated, since both steps depend on them. A failed ASSERT here
    // makes gtest skip the test body but still run TearDown; the canvas is created before the
    // first ASSERT, so there is something to destroy.
    void SetUp() override {
        GameFramework::RegisterFrameworkTypes();
        RegisterGmTypes();
        GmViewGame::Register();
        GameFramework::GamePath::Reset();
        fs::copy(fs::path(GF_GAME_ASSETS_DIR) / "resources", fs::path(player.Settings().dataPath) / "Resources", fs::copy_options::recursive);
        GameFramework::UserDataPrefs::Reset();
        GameFramework::UserDataPrefs::OnInit();
        canvas = engine::GameObject::Create("UICanvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        auto* tpl = engine::Resources::Load<engine::GameObjectTemplate>("GM");
        ASSERT_NE(tpl, nullptr);
        root = tpl->Instantiate(canvas->GetTransform());
        control = root->GetComponent<DebugUIShowControl>();
        ASSERT_NE(control, nullptr);
        // The controller sits on the "Content" child, whereas the show control sits on the root
        // itself.
        controller = root->GetTransform()->Find("Content")->GetGameObject()->GetComponent<DebugSettingsController>();
        ASSERT_NE(controller, nullptr);
        view = controller->DebugSettings.Get();
        ASSERT_NE(view, nullptr);
    }
    // Destroying the canvas takes the menu instances below it along. The player is a member and is
    // still alive here; it goes with the fixture, after the folder has been removed.
    void TearDown() override {
        engine::Object::DestroyImmediate(canvas);
        GameFramework::UserDataPrefs::Reset();
        GameFramework::GamePath::Reset();
        fs::remove_all(testsupport::TestFolder("gm-view"));
    }
    // Uses at(), so a row that was not built throws and fails the test. A negative index becomes a
    // huge size_t and throws as well.
    engine::GameObject* SliderRow(int i) const { return view->SliderRowPool.at(static_cast<size_t>(i)).Get(); }
    std::string SliderCaption(int i) const {
        return SliderRow(i)->GetTransform()->Find("txt_slider")->GetGameObject()->GetComponent<engine::Text>()->GetText();
    }

    engine::Player player{testsupport::FreshPlayerSettings("gm-view")};
    engine::GameObject* canvas = nullptr;
    engine::GameObject* root = nullptr;
    DebugUIShowControl* control = nullptr;
    DebugSettingsController* controller = nullptr;
    DebugSettings* view = nullptr;
};

TEST_F(GmViewTest, ASliderStepLeavesTheMemberAtWhatTheSliderShows) {
    GmViewGame::SliderPage page;
    // The view holds pointers to the pages it is given, so a page must stay alive for as long as
    // the test uses the view.
    view->Repopulate({&page});
    view->OpenGUIDebug();
    ASSERT_EQ(view->SliderRowPool.size(), 2u);
    EXPECT_EQ(SliderCaption(0), "S: 0.50");
    auto* slider = SliderRow(0)->GetComponentInChildren<DebugSlider>(true);
    slider->SetValue(0.5f);  // the tester drags it to 0.5
    // One step is 1 wide: 0.5 + 1 would be 1.5, which the slider limits to 1.0. The member has to
    // take the limited value, not the sum.
    view->OnSliderStep(0, true);
    EXPECT_EQ(slider->GetValue(), 1.0f);
    EXPECT_EQ(page.Speed, 1.0f);  // not 1.5
    EXPECT_EQ(SliderCaption(0), "S: 1.00");
    view->OnSliderStep(0, true);  // at its maximum: nothing
    EXPECT_EQ(page.Speed, 1.0f);
    // From 1.0 a step down of 1 lands exactly on the lower limit, 0.
    view->OnSliderStep(0, false);
    EXPECT_EQ(page.Speed, 0.0f);
    // An int member takes the whole number the slider shows.
    auto* whole = SliderRow(1)->GetComponentInChildren<DebugSlider>(true);
    // Setting the slider is enough to write the member; no step call is needed for Count to go
    // from 3 to 4.
    whole->SetValue(4.0f);
    EXPECT_EQ(page.Count, 4);
    // The first step goes from 4 to 5, the second finds the slider at its maximum and changes
    // neither the slider nor the member.
    view->OnSliderStep(1, true);
    view->OnSliderStep(1, true);
    EXPECT_EQ(page.Count, 5);
    EXPECT_EQ(whole->GetValue(), 5.0f);
}

TEST_F(GmViewTest, PagesWithMoreButtonsThanRowsGrowThePoolAndTabsSwapTheRows) {
    GmViewGame::SliderPage sliders;
    GmViewGame::ButtonsPage buttons;
    buttons.Sequence = 1;  // as discovery takes it from the marker
    // The pages are handed over in reverse on purpose: the tabs come out as S, B because they
    // follow Sequence (0 before 1), not the order of this list.
    view->Repopulate({&buttons, &sliders});
    view->OpenGUIDebug();
    EXPECT_EQ(DebugSettings::ActiveCaptions(view->TabButtonPool), (std::vector<std::string>{"S", "B"}));
    EXPECT_TRUE(DebugSettings::ActiveCaptions(view->PageButtonPool).empty());
    // The index counts tabs in their sorted order, so 1 is the buttons page although it was passed
    // first.
    view->SelectTab(1);
    EXPECT_EQ(view->PageButtonPool.size(), 12u);
    EXPECT_EQ(DebugSettings::ActiveCaptions(view->PageButtonPool).size(), 12u);
    // Row 11 is the last of the twelve, one that exists only if the pool grew far enough and the
    // new rows were wired up too.
    view->OnButtonPressed(11);
    EXPECT_EQ(buttons.pressed, 1);
    view->SelectTab(0);
    // Rows that a page does not need are switched off and stay in the pool: no caption is active,
    // yet the size remains 12 for the next page to reuse.
    EXPECT_TRUE(DebugSettings::ActiveCaptions(view->PageButtonPool).empty());
    EXPECT_EQ(view->PageButtonPool.size(), 12u);
    // Opening again keeps the tabs and the page shown.
    view->OpenGUIDebug();
    EXPECT_EQ(DebugSettings::ActiveCaptions(view->TabButtonPool).size(), 2u);
    EXPECT_EQ(view->CurrentMenu, &sliders);
}

// The argument chooses between two actions: true flips the stored state and applies it, false
// applies the stored state as it is. With nothing stored yet, false hides the panel and stores 0.
TEST_F(GmViewTest, TheSidePanelFollowsItsStoredStateAndTheSwitchFlipsIt) {
    controller->SwitchSidingDebug(false);
    EXPECT_FALSE(controller->SidingPanel->ActiveSelf());
    // The default of -1 tells a stored 0 from a key that was not written.
    EXPECT_EQ(GameFramework::UserDataPrefs::GetInt("ShowingSidingDebug", -1), 0);
    controller->SwitchSidingDebug(true);
    EXPECT_TRUE(controller->SidingPanel->ActiveSelf());
    EXPECT_EQ(GameFramework::UserDataPrefs::GetInt("ShowingSidingDebug", -1), 1);
    controller->SwitchSidingDebug(false);  // re-applies what is stored
    EXPECT_TRUE(controller->SidingPanel->ActiveSelf());
    // A value other than the stored 0 and 1 hides the panel too.
    controller->ShowSidingDebug(7);
    EXPECT_FALSE(controller->SidingPanel->ActiveSelf());
}

// Both drags use the same two points, (100, 100) and (300, 200), so pointerEnter is the only thing
// that decides whether the panel moves.
TEST_F(GmViewTest, TheMiniPanelMovesOnlyFromItsBackgroundAndKeepsItsPlace) {
    engine::Transform* mini = root->GetTransform()->Find("Content/MiniPanel");
    ASSERT_NE(mini, nullptr);
    const engine::Vector3 start = mini->GetLocalPosition();
    engine::PointerEventData press;
    press.position = {100, 100};
    // A drag that starts on a button inside the panel does not move it.
    press.pointerEnter = mini->Find("MaxWinButton")->GetGameObject();
    control->OnBeginDrag(press);
    press.position = {300, 200};
    control->OnDrag(press);
    EXPECT_EQ(mini->GetLocalPosition().x, start.x);
    // On the background it follows the finger; the place is stored.
    press.position = {100, 100};
    press.pointerEnter = mini->GetGameObject();
    control->OnBeginDrag(press);
    press.position = {300, 200};
    control->OnDrag(press);
    control->OnEndDrag(press);
    const engine::Vector3 moved = mini->GetLocalPosition();
    EXPECT_NE(moved.x, start.x);
    // The stored numbers are the local position after the drag, compared exactly because they
    // should be the same floats, not recomputed ones.
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("GM.positionx", -1), moved.x);
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("GM.positiony", -1), moved.y);
    // A new root starts where the panel was left.
    engine::GameObject* again = engine::Resources::Load<engine::GameObjectTemplate>("GM")->Instantiate(canvas->GetTransform());
    EXPECT_EQ(again->GetTransform()->Find("Content/MiniPanel")->GetLocalPosition().x, moved.x);
}

// The same call folds and unfolds. The second child of the button is the opposite of the panel: it
// is active only while the panel is folded.
TEST_F(GmViewTest, TheDropDownFoldsTheMiniButtonsAndTheInput) {
    controller->OnClickDropDown();
    EXPECT_FALSE(controller->DropDownPanel->ActiveSelf());
    EXPECT_FALSE(controller->textMiniInputField->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(controller->DropDownButton->GetTransform()->GetChild(1)->GetGameObject()->ActiveSelf());
    controller->OnClickDropDown();
    EXPECT_TRUE(controller->DropDownPanel->ActiveSelf());
    EXPECT_TRUE(controller->textMiniInputField->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(controller->DropDownButton->GetTransform()->GetChild(1)->GetGameObject()->ActiveSelf());
}

} // namespace
