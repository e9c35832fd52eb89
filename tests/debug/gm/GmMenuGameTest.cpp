// The GM menu on the running game: it comes up with the hall, shows only while the testers'
// overlay is on, and its pages act on the saved record, the match and the language.
#include "tests/game/core/MatchTestSupport.h"

#include "debug/debugger/DebuggerSystem.h"
#include "debug/gm/DebugSettings.h"
#include "debug/gm/DebugSettingsController.h"
#include "debug/gm/DebugUIShowControl.h"
#include "debug/gm/GmPages.h"
#include "debug/gm/RegisterTypes.h"
#include "engine/app/Application.h"
#include "engine/app/PlayerPrefs.h"
#include "engine/input/Input.h"
#include "framework/data/AssemblyUtility.h"
#include "framework/data/GlobalData.h"
#include "framework/data/UserDataPrefs.h"
#include "framework/ui/LangModule.h"
#include "framework/resources/ResLoadHelper.h"
#include "game/core/CameraCtrl.h"
#include "game/core/OrbitCameraCtrl.h"
#include "game/data/hub/GlobalEventType.h"
#include "game/data/hub/MVRGameStateMananger.h"
#include "game/data/meta/KillRankCtr.h"
#include "game/screens/widgets/UIVideoBtn.h"
#include "game/support/TimeUtils.h"
#include "sdk/ads/AdsManager.h"
#include "platform/android/AndroidApp.h"

#include <algorithm>
#include <filesystem>

namespace {

using namespace matchtest;
using namespace CommonGameModule::GM;
namespace fs = std::filesystem;

// Each test sets the overlay, enters the hall, opens the menu and then drives it through Press,
// Switch or the view's own handlers. The helpers find tabs, buttons and toggles by the caption
// shown, so a renamed caption must be changed here too. An ASSERT inside a helper ends that helper
// alone; the calling test goes on to its next line.
class GmMenuGameTest : public MatchTest {
protected:
    void SetUp() override {
        // Registration comes before the cache is cleared, so look-ups made from here on start from
        // the registered GM types.
        RegisterGmTypes();
        GameFramework::Utility::AssemblyUtility::ClearCache();
        platform::android::AndroidApp::Instance().Reset();
        MatchTest::SetUp();
        // The copy follows the base SetUp because m_temp is not filled in here. The recursive flag
        // brings the subfolders along. The std::filesystem copy makes the last folder, Resources,
        // but not a missing data folder above it, and with these options it throws on a file that
        // already exists.
        fs::copy(fs::path(GF_GAME_ASSETS_DIR) / "resources", m_temp / "data" / "Resources", fs::copy_options::recursive);
        // The state manager reaches the GM menu through this static hook, so it has to be in place
        // before EnterHall runs OnInit.
        Proj_ylm::MVRGameStateMananger::TesterOverlayInit = &DebugUIShowControl::Init;
        // Overlay looks this component up through DebuggerSystem::I(), so it is created, and one
        // step is run, before any test body starts.
        engine::GameObject::Create("DebuggerSystem")->AddComponent<CommonGameModule::Debugger::DebuggerSystem>();
        player->Step();
    }
    void TearDown() override {
        // The menu goes first, while the scene it hangs in is still up. The static hook is then
        // cleared so that it does not carry over into tests of other fixtures.
        DebugUIShowControl::Dispose();
        Proj_ylm::MVRGameStateMananger::TesterOverlayInit = nullptr;
        MatchTest::TearDown();
        platform::android::AndroidApp::Instance().Reset();
    }
    // Tests call this before EnterHall to fix what the menu finds on its first look, and again
    // later to change the answer while the game runs.
    void Overlay(bool on) {
        auto* overlay = CommonGameModule::Debugger::DebuggerSystem::I();
        ASSERT_NE(overlay, nullptr);
        overlay->ActiveWindow(on);
    }
    /// The game's entry as the start gate runs it: the state manager's start (which brings the
    /// GM menu up), then the launcher to the hall.
    void EnterHall() {
        // OnInit calls for the hook set in SetUp, so the GM root is made before BootToHall goes on
        // to the hall.
        Proj_ylm::MVRModule::GameState()->OnInit();
        BootToHall();
    }
    // Turns seconds into steps of 0.02 s, cuts the fraction off and adds one step so that the wait
    // does not fall short: Seconds(1.0f) runs 50 + 1 = 51 steps.
    void Seconds(float s) { player->Run(static_cast<int>(s / 0.02f) + 1); }
    DebugSettingsController* Controller() const { return DebugSettingsController::Instance(); }
    // Passes a missing controller on as null, so one null check on View() covers the controller as
    // well.
    DebugSettings* View() const { return Controller() ? Controller()->DebugSettings.Get() : nullptr; }
    /// Types `text` and presses the page button showing `caption` on the page of tab `tab`.
    void Press(const std::string& tab, const std::string& caption, const std::string& text) {
        DebugSettings* view = View();
        ASSERT_NE(view, nullptr);
        // The text goes into the field before the press, because the button's action reads the
        // field when it runs. An empty text is a case of its own: some actions have a default for
        // it.
        Controller()->textInputField->SetText(text);
        ShowTab(tab);
        // The captions are read after ShowTab, since the page buttons come from one pool that is
        // filled for the tab on show.
        auto buttons = DebugSettings::ActiveCaptions(view->PageButtonPool);
        auto b = std::find(buttons.begin(), buttons.end(), caption);
        ASSERT_NE(b, buttons.end()) << caption;
        // The handler takes a position among the active buttons, not a caption. If two buttons
        // share a caption, find returns the first.
        view->OnButtonPressed(static_cast<int>(b - buttons.begin()));
    }
    void ShowTab(const std::string& tab) {
        DebugSettings* view = View();
        ASSERT_NE(view, nullptr);
        auto tabs = DebugSettings::ActiveCaptions(view->TabButtonPool);
        // The search only proves that the tab is on show; its position is not used. The page is
        // chosen below by the Index stored on the row, and empty or inactive pool slots are passed
        // over there.
        auto t = std::find(tabs.begin(), tabs.end(), tab);
        ASSERT_NE(t, tabs.end()) << tab;
        // Tab rows carry the index of their page in display order.
        for (auto& row : view->TabButtonPool)
            if (row && row->ActiveSelf() && row->GetComponentInChildren<engine::Text>(true)->GetText() == tab)
                view->SelectTab(row->GetComponent<CommonGameModule::GM::UI::DebugButton>()->Index);
    }
    /// Switches the toggle showing `caption` on the page of tab `tab` to `on`.
    void Switch(const std::string& tab, const std::string& caption, bool on) {
        ShowTab(tab);
        // Same scheme as Press: the toggle's place among the active captions is the index the
        // handler expects, so the right tab must be open first.
        auto toggles = DebugSettings::ActiveCaptions(View()->TogglePool);
        auto it = std::find(toggles.begin(), toggles.end(), caption);
        ASSERT_NE(it, toggles.end()) << caption;
        View()->OnToggleChanged(static_cast<int>(it - toggles.begin()), on);
    }
    std::vector<std::string> Toasts() const {
        std::vector<std::string> out;
        for (const auto& call : platform::android::AndroidApp::Instance().CallsOf("showToast"))
            out.push_back(std::get<std::string>(call.args.at(0)));
        return out;
    }
    void OpenFull() {
        DebugUIShowControl* root = DebugUIShowControl::Instance();
        ASSERT_NE(root, nullptr);
        // Showing the content directly skips the delay the menu otherwise waits out in the hall.
        // The controller is checked after this call, and the click then swaps the mini panel for
        // the full menu.
        root->ShowContent(true);
        ASSERT_NE(Controller(), nullptr);
        Controller()->OnClickDBGButton();
    }
};

TEST_F(GmMenuGameTest, TheHallBringsTheMenuUpHiddenAndTheOverlayShowsItCollapsed) {
    Overlay(true);
    EnterHall();
    DebugUIShowControl* root = DebugUIShowControl::Instance();
    ASSERT_NE(root, nullptr);
    // The landscape name needs a width strictly greater than the height; a square screen expects
    // "GM".
    EXPECT_EQ(root->GetGameObject()->GetName(), engine::Screen::Height() < engine::Screen::Width() ? "GM_LandScape" : "GM");
    EXPECT_EQ(root->GetTransform()->GetParent()->GetGameObject()->GetName(), "UICanvas");
    ASSERT_TRUE(root->Content);
    // Even with the overlay on, the content starts hidden. It is expected to be up after the 2.1
    // seconds run below.
    EXPECT_FALSE(root->Content->ActiveSelf());
    // A second Init leaves the live root alone.
    DebugUIShowControl::Init();
    EXPECT_EQ(DebugUIShowControl::Instance(), root);
    Seconds(2.1f);
    EXPECT_TRUE(root->Content->ActiveSelf());
    ASSERT_NE(Controller(), nullptr);
    EXPECT_TRUE(Controller()->MiniPanel->ActiveSelf());
    EXPECT_FALSE(View()->GetGameObject()->ActiveSelf());
    // The order counts as well as the names: the win test presses the third of these by its index,
    // 2.
    EXPECT_EQ(DebugSettings::ActiveCaptions(View()->MiniButtonPool), (std::vector<std::string>{"加钻石", "加钱", "胜利"}));

    Controller()->OnClickDBGButton();
    EXPECT_FALSE(Controller()->MiniPanel->ActiveSelf());
    // No tab is chosen before these checks, so the button and toggle lists below belong to the
    // page the menu opens with.
    EXPECT_EQ(DebugSettings::ActiveCaptions(View()->TabButtonPool),
              (std::vector<std::string>{"Main", "SKinSystem", "排行(Rank)", "震动(Shock)", "GameAIGM", "基本信息", "系统", "在线参数"}));
    EXPECT_EQ(DebugSettings::ActiveCaptions(View()->PageButtonPool).size(), 12u);
    EXPECT_EQ(DebugSettings::ActiveCaptions(View()->TogglePool), (std::vector<std::string>{"无敌"}));
}

TEST_F(GmMenuGameTest, TheMenuStaysHiddenWhileTheOverlayIsOffAndShowsAfterATestModeMessage) {
    Overlay(false);
    EnterHall();
    DebugUIShowControl* root = DebugUIShowControl::Instance();
    ASSERT_NE(root, nullptr);
    // Longer than the 2.1 seconds after which the menu shows with the overlay on, so staying
    // hidden here is due to the overlay and not to a look still to come.
    Seconds(2.5f);
    EXPECT_FALSE(root->Content->ActiveSelf());
    Overlay(true);
    // Any argument makes the root look again half a second later.
    GameFramework::MsgDispatcher::SendMessage("AppChangeTestMode", GameFramework::ObjectArray{GameFramework::Any(std::string("x"))});
    // 0.3 s comes to 16 steps, or 0.32 s, which is short of the half second. The second run brings
    // the total to 0.64 s and past it, so the two checks bracket the delay.
    Seconds(0.3f);
    EXPECT_FALSE(root->Content->ActiveSelf());
    Seconds(0.3f);
    EXPECT_TRUE(root->Content->ActiveSelf());
}

TEST_F(GmMenuGameTest, KeyGOpensTheFullMenuOnlyThroughTheTestersGate) {
    Overlay(false);
    EnterHall();
    DebugUIShowControl* root = DebugUIShowControl::Instance();
    ASSERT_NE(root, nullptr);
    auto input = std::make_shared<engine::ScriptedInput>();
    player->SetInputSource(input);
    // A release build without the online switch: the gate says no, nothing opens.
    input->Key(engine::Time::FrameCount() + 1, engine::KeyCode::G);
    Seconds(1.0f);
    EXPECT_FALSE(root->Content->ActiveSelf());
    // With the overlay on, key G opens the full menu at once.
    Overlay(true);
    input->Key(engine::Time::FrameCount() + 1, engine::KeyCode::G);
    // Three steps are about 0.06 s, far less than the delay before the menu shows by itself, so it
    // must be the key that opened it.
    player->Run(3);
    ASSERT_TRUE(root->Content->ActiveSelf());
    // The key goes straight to the full menu, without the collapsed mini panel that the timed
    // showing ends in.
    EXPECT_TRUE(View()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Controller()->MiniPanel->ActiveSelf());
}

TEST_F(GmMenuGameTest, GoldAndDiamondsTakeTheTypedAmountOrTenThousandWithTheAnimation) {
    Overlay(true);
    EnterHall();
    OpenFull();
    auto* data = Proj_ylm::MVRModule::GameData();
    const int gold = data->GetGold();
    std::vector<std::string> sent;
    // The handler captures the local list by reference, so it is removed below while the list
    // still exists. Removal is given the same handler object that was added.
    auto handler = GameFramework::EventHandler::From(this, "gold", [&](const GameFramework::ObjectArray*) { sent.push_back("RefreshGold"); });
    GameFramework::MsgDispatcher::AddEventListener("RefreshGold", handler);
    Press("Main", "加钱", "500");
    EXPECT_EQ(data->GetGold(), gold + 500);
    // Counted before the second press: one grant sends one refresh event.
    EXPECT_EQ(sent.size(), 1u);
    Press("Main", "加钱", "");
    // An empty field stands for 10000, so the total is 500 + 10000 = 10500 above the start.
    EXPECT_EQ(data->GetGold(), gold + 10500);
    GameFramework::MsgDispatcher::RemoveEventListener("RefreshGold", handler);

    const int diamonds = data->GetDiamond();
    Press("Main", "加钻石", "");
    EXPECT_EQ(data->GetDiamond(), diamonds + 10000);
    // A negative amount is taken as long as it is acceptable: 10000 - 100 leaves 9900 above the
    // start.
    Press("Main", "加钻石", "-100");
    EXPECT_EQ(data->GetDiamond(), diamonds + 9900);
}

TEST_F(GmMenuGameTest, TypedValuesThatAreNotNumbersNegativeOrOutOfRangeAreRefusedWithAToast) {
    Overlay(true);
    EnterHall();
    OpenFull();
    auto* data = Proj_ylm::MVRModule::GameData();
    auto* saved = Proj_ylm::MVRModule::LocalData();
    // Starting values, compared after the loop to show that no refused entry changed anything on
    // its way to the toast.
    const int gold = data->GetGold(), wins = data->WinCount(), level = data->LevelID();
    // The rows cover the ways an entry can fail: no number at all, digits followed by letters, a
    // value too big for 32 bits, and values that parse but are out of range. 2147483647 still fits
    // an int and is refused as a level, as is 0; "9_1" has the right form and is refused all the
    // same.
    const struct {
        const char* tab;
        const char* button;
        const char* text;
    } cases[] = {
        {"Main", "加钱", "abc"},          {"Main", "加钱", "12ab"},        {"Main", "加钱", "99999999999"},
        {"Main", "加钱", "-999999999"},   {"Main", "设置胜利次数", "-3"},  {"Main", "设置胜利次数", "x"},
        {"Main", "设置关卡ID", "0"},      {"Main", "设置关卡ID", "2147483647"}, {"SKinSystem", "新增皮肤(类型_id)", "9_1"},
        {"SKinSystem", "新增皮肤(类型_id)", "a_b"}, {"震动(Shock)", "击球震动等级", "-1"},
    };
    for (const auto& c : cases) {
        // Cleared for each row, so the comparison below demands exactly one toast for this press.
        platform::android::AndroidApp::Instance().ClearCalls();
        Press(c.tab, c.button, c.text);
        // The toast is the fixed refusal text followed by the entry just as typed.
        EXPECT_EQ(Toasts(), std::vector<std::string>{std::string(Proj_ylm::RefusedInputToast) + c.text}) << c.button << " " << c.text;
    }
    EXPECT_EQ(data->GetGold(), gold);
    EXPECT_EQ(data->WinCount(), wins);
    EXPECT_EQ(data->LevelID(), level);
    // The saved record is read as well as the live data, so a refused amount must not have reached
    // the store either.
    EXPECT_EQ(saved->GetIntSaved(Proj_ylm::IntSaved::Gold), gold);
    // Accepted values still go through.
    Press("Main", "设置胜利次数", "7");
    EXPECT_EQ(data->WinCount(), 7);
    Press("震动(Shock)", "击杀AI震动等级(0-1-2)", "0");
    EXPECT_EQ(Proj_ylm::GameDefine::killAiLv, 0);
    // killAiLv is a static and outlives the test, so it is set to 30 again for whatever runs next.
    Proj_ylm::GameDefine::killAiLv = 30;
}

TEST_F(GmMenuGameTest, TheWinButtonEndsTheMatchAsAWin) {
    Overlay(true);
    EnterHall();
    StartBrawl();
    OpenFull();
    // Index 2 is the win button, third after the diamond and gold buttons. It is pressed here
    // through the mini panel's handler, with the full menu open.
    View()->OnMiniButtonPressed(2);
    // End is accepted too, because the match may already have moved on from Win when the condition
    // is next looked at.
    ASSERT_TRUE(RunUntil([this] { return State() == Proj_ylm::RazudGameState::Win || State() == Proj_ylm::RazudGameState::End; }));
}

TEST_F(GmMenuGameTest, ThePickerOffersEveryShippedLanguageAndSwitchesTheGame) {
    Overlay(true);
    EnterHall();
    OpenFull();
    // Every language of the name table, the last one too.
    GMChangeLang probe;
    // The mask has one bit per language. (1u << 18) - 1 sets bits 0 to 17, which gives the 18
    // entries expected below.
    probe.InitHasLocalELang((1u << 18) - 1);
    ASSERT_EQ(probe.GetLocalELang().size(), 18u);
    EXPECT_EQ(GMChangeLang::GetLanguageName(probe.GetLocalELang().back()), "土耳其语");
    // The top bit alone must give Turkish alone, which catches a loop that stops one language
    // early.
    probe.InitHasLocalELang(1u << 17);
    EXPECT_EQ(probe.GetLocalELang(), std::vector<GameFramework::ELangType>{GameFramework::ELangType::Tr});

    // A game shipping Chinese, English and Japanese.
    auto* langs = GameFramework::GameFrameEntry::HaveModule<GameFramework::LangModule>();
    ASSERT_NE(langs, nullptr);
    // 0b1101 sets bits 0, 2 and 3, which the picker must read as Chinese, English and Japanese;
    // bit 1 is left out on purpose to leave a gap. The library is set before the picker is opened,
    // so the list is built from it.
    langs->SetLocalLangLibrary(static_cast<GameFramework::LocalELangLibrary>(0b1101u), GameFramework::ELangType::ZH_CN);
    Press("系统", "多语言界面", "");
    // Opening the picker folds the full menu back to the mini panel.
    EXPECT_TRUE(Controller()->MiniPanel->ActiveSelf());
    // An instantiated prefab may carry the "(Clone)" suffix, so both names are tried.
    engine::GameObject* panel = engine::GameObject::Find("GMChangeLang(Clone)");
    if (!panel) panel = engine::GameObject::Find("GMChangeLang");
    ASSERT_NE(panel, nullptr);
    auto* picker = panel->GetComponent<GMChangeLang>();
    using L = GameFramework::ELangType;
    ASSERT_EQ(picker->GetLocalELang(), (std::vector<L>{L::ZH_CN, L::EN, L::JA}));
    const GameFramework::ELangType last = picker->GetLocalELang().back();
    // Each language's row is named after its type, so the path is built from the last offered
    // language, Japanese here.
    engine::Transform* row = panel->GetTransform()->Find("Panel/List/" + GameFramework::ELangTypeName(last));
    ASSERT_NE(row, nullptr);
    row->GetGameObject()->GetComponent<engine::Toggle>()->SetIsOn(true);
    // Turning the toggle on must change both the game's language and the picker's own record of
    // the choice.
    EXPECT_EQ(langs->LangType(), last);
    EXPECT_EQ(picker->SelectedLang, last);
    // Puts the language back to Chinese, so the game does not stay in Japanese after the check.
    langs->SetLangType(L::ZH_CN);
}

} // namespace

namespace {

TEST_F(GmMenuGameTest, TheTestModeSwitchFlipsAndStoresTheModeAndTheInformationPageFollows) {
    Overlay(true);
    EnterHall();
    OpenFull();
    // The page is fetched by type, so its label can be read while the system tab is the one on
    // show.
    auto* info = Controller()->GetDebugMenu<Proj_ylm::InfoDebugMenu>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Label10, "正式模式");
    Press("系统", "切换测试模式", "");
    // The calls are not cleared beforehand, so this also requires that entering the hall and
    // opening the menu raised no toast.
    EXPECT_EQ(Toasts(), std::vector<std::string>{"启动测试模式"});
    // The default of -1 tells a value that was not stored from a stored 0, which is what the
    // second press must leave.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AppTestModeValue", -1), 1);
    EXPECT_EQ(info->Label10, "测试模式");
    Press("系统", "切换测试模式", "");
    // The toast list is still not cleared, so both presses are expected, in order.
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"启动测试模式", "启动正式模式"}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AppTestModeValue", -1), 0);
    EXPECT_EQ(info->Label10, "正式模式");
}

TEST_F(GmMenuGameTest, OnlineParametersAndRegionsReadAsTheInformationPagesShowThem) {
    Proj_ylm::OnlineDataDebugMenu online;
    // Both commas and bars separate entries, and the blank after a comma is dropped. "b={x}", "d"
    // without an equals sign and "e=f=g" with two of them give no label, while "=" and "h=" keep
    // their empty parts as ":[]" and "h:[]".
    online.ParseParams("a=1, b={x}, c=2|d|e=f=g|=|h=");
    EXPECT_EQ(online.Labels, (std::vector<std::string>{"a:[1]", "c:[2]", ":[]", "h:[]"}));
    EXPECT_EQ(Proj_ylm::InfoDebugMenu::GetDeviceRegion(103), "美国");
    // An unknown region code gives the not-found text with the code in it, not an empty string.
    EXPECT_EQ(Proj_ylm::InfoDebugMenu::GetDeviceRegion(200), "未找到：200");
}

TEST_F(GmMenuGameTest, ASkinEntryAddsTheIdAndItsNewItemMarkOnce) {
    Overlay(true);
    EnterHall();
    OpenFull();
    Press("SKinSystem", "新增皮肤(类型_id)", "2_7");
    // A second entry that starts with the same type and id. The count below must be exactly 1, so
    // it fails both when 7 was not added and when it was added twice.
    Press("SKinSystem", "新增皮肤(类型_id)", "2_7_9");
    // The type number 2 typed above is looked up here as Arms.
    auto* record = Proj_ylm::ChangeSkinCtr::I()->GetPlayerHavaItem(Proj_ylm::ChangeSkinEnum::Arms);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(std::count(record->ids.begin(), record->ids.end(), 7), 1);
}

} // namespace

namespace {

TEST_F(GmMenuGameTest, TheCameraAndSpeedButtonsSetTheMatchsOrbitCameraTheBallAndTheCoins) {
    Overlay(true);
    EnterHall();
    OpenFull();
    // In the hall there is no orbit camera: the camera buttons do nothing and refuse nothing.
    platform::android::AndroidApp::Instance().ClearCalls();
    Press("Main", "最高时的偏移x_y_z", "1_2_3");
    Press("Main", "设置相机水平旋转速度", "7");
    // A refused entry would show a toast, so an empty list tells "nothing to act on" apart from
    // "bad input".
    EXPECT_TRUE(Toasts().empty());

    // The match scene's camera rig, as the match finds it.
    engine::GameObject* rig = nullptr;
    // The prefab arrives through a callback that writes the local rig, so the test steps the game
    // until it is set. On a failed load rig stays null and the wait below fails the test.
    GameFramework::ResLoadHelper::LoadPrefab("Camera/CameraRig", [&](std::shared_ptr<GameFramework::ResourcesInfo> info) {
        rig = info ? info->Instantiate(true) : nullptr;
    });
    ASSERT_TRUE(RunUntil([&] { return rig != nullptr; }));
    CameraCtrl* cameras = CameraCtrl::I();
    ASSERT_NE(cameras, nullptr);
    // The rig's controller is initialized by hand before it is asked for its orbit camera.
    cameras->Initialize();
    OrbitCameraCtrl* orbit = cameras->GetOrbitCameraCtrl();
    ASSERT_NE(orbit, nullptr);
    const auto near3 = [](engine::Vector3 a, engine::Vector3 b) { return engine::Vector3::Approximately(a, b, 1e-5f); };
    // Later groups overwrite earlier ones; a group of another size is skipped.
    Press("Main", "最高时的偏移x_y_z", "1_2_3;4_5.5_6");
    // "1_2_3" is applied first and "4_5.5_6" replaces it; fractions are allowed.
    EXPECT_TRUE(near3(orbit->UpPos(), {4, 5.5f, 6}));
    Press("Main", "最低时的偏移x_y_z", "7_8_9;1_2");
    // "1_2" has two values where three are needed, so (7, 8, 9) stays.
    EXPECT_TRUE(near3(orbit->DownPos(), {7, 8, 9}));
    // This action takes pairs, so here it is the group of three that is skipped: -5 becomes x and
    // 20 becomes y.
    Press("Main", "设置上下滑动边界限制a_b", "-5_20;1_2_3");
    EXPECT_FLOAT_EQ(orbit->UpAndDownLimit().x, -5);
    EXPECT_FLOAT_EQ(orbit->UpAndDownLimit().y, 20);
    // A group that is not numbers ends the action with the refusal; the groups before it stay.
    platform::android::AndroidApp::Instance().ClearCalls();
    Press("Main", "最高时的偏移x_y_z", "9_9_9;a_1_1;2_2_2");
    // "9_9_9" was applied before "a_1_1" stopped the action; had it run on, the camera would hold
    // (2, 2, 2). The toast repeats the whole entry, not just the bad group.
    EXPECT_TRUE(near3(orbit->UpPos(), {9, 9, 9}));
    EXPECT_EQ(Toasts(), std::vector<std::string>{std::string(Proj_ylm::RefusedInputToast) + "9_9_9;a_1_1;2_2_2"});

    Press("Main", "设置相机水平旋转速度", "7");
    EXPECT_EQ(orbit->RotateSpeed(), 7);
    Press("Main", "设置相机垂直旋转速度", "3");
    EXPECT_EQ(orbit->UpAndDownSpeed(), 3);

    // The ball's acceleration takes any whole number above 0, with no upper bound.
    Proj_ylm::OnlineDataConfig* online = Proj_ylm::MVRModule::OnlineData();
    const float acc = online->ballSpeedAcc;
    // 150 lies above the range in the caption and must still be taken.
    Press("Main", "设置球的加速度(1-100)", "150");
    EXPECT_FLOAT_EQ(online->ballSpeedAcc, 150);
    for (const char* refused : {"0", "-4", "fast"}) {
        platform::android::AndroidApp::Instance().ClearCalls();
        Press("Main", "设置球的加速度(1-100)", refused);
        // Each refused entry must leave the 150 set above; the old acceleration is put back after
        // the loop.
        EXPECT_FLOAT_EQ(online->ballSpeedAcc, 150) << refused;
        EXPECT_EQ(Toasts(), std::vector<std::string>{std::string(Proj_ylm::RefusedInputToast) + refused});
    }
    online->ballSpeedAcc = acc;

    const float goldSpeed = Proj_ylm::KillMoveGoldCtr::GoldSpeed;
    Press("Main", "调整金币飞行速度,默认为10,可调小数", "2.5");
    EXPECT_FLOAT_EQ(Proj_ylm::KillMoveGoldCtr::GoldSpeed, 2.5f);
    // An empty entry keeps the speed at 2.5. There is no default here as there is for gold and
    // diamonds.
    Press("Main", "调整金币飞行速度,默认为10,可调小数", "");
    EXPECT_FLOAT_EQ(Proj_ylm::KillMoveGoldCtr::GoldSpeed, 2.5f);
    // GoldSpeed is a static, so the value read before the presses is written back.
    Proj_ylm::KillMoveGoldCtr::GoldSpeed = goldSpeed;
}

TEST_F(GmMenuGameTest, TheRankPageGrowsTheRivalsKillsAndTheAiPageShowsTheMatchsGroup) {
    Overlay(true);
    EnterHall();
    Proj_ylm::KillRankCtr* ranks = Proj_ylm::KillRankCtr::I();
    Proj_ylm::OnlineDataConfig* online = Proj_ylm::OnlineDataConfig::I();
    // The count handed over is the sum of the two online settings and the record's ActivityEndLv,
    // chosen so that IsNeedOpen answers true below.
    Proj_ylm::MVRModule::GameData()->FinishGameNum(online->killRankOpen + online->killRankOpenLvCD + ranks->Data()->ActivityEndLv);
    bool justOpened = false;
    ASSERT_TRUE(ranks->IsNeedOpen(justOpened));
    ranks->allowAotoOpenUI = false;
    // Held by reference, so the checks after the press see the changed and re-sorted rows.
    auto& board = ranks->Data()->KillRankInfoLst;
    ASSERT_FALSE(board.empty());
    // With all kills at zero, any rival kills found later come from the press.
    for (auto& row : board) row.killNum = 0;
    int refreshes = 0;
    auto handler = GameFramework::EventHandler::From(this, "rank", [&](const GameFramework::ObjectArray*) { ++refreshes; });
    GameFramework::MsgDispatcher::AddEventListener(std::string(Proj_ylm::GlobalEventType::RefreshKillRank), handler);
    OpenFull();
    Press("排行(Rank)", "RefreshAIKill", "");
    // Removed before the match starts, so the counter covers this one press and the reference to
    // the local does not outlive it.
    GameFramework::MsgDispatcher::RemoveEventListener(std::string(Proj_ylm::GlobalEventType::RefreshKillRank), handler);
    EXPECT_EQ(refreshes, 1);
    int rivalKills = 0;
    // The row with confID 0 is left out of the sum, so its kills alone could not satisfy the
    // check.
    for (const auto& row : board)
        if (row.confID != 0) rivalKills += row.killNum;
    EXPECT_GT(rivalKills, 0);
    // The comparison puts higher kills first; rows with equal kills may stand in any order.
    EXPECT_TRUE(std::is_sorted(board.begin(), board.end(), [](const auto& a, const auto& b) { return a.killNum > b.killNum; }));

    // The AI page's label shows the group the role controller chose for the line-up.
    StartBrawl();
    OpenFull();
    ShowTab("GameAIGM");
    // Six steps give the open page time to refresh its label.
    Seconds(0.1f);
    const std::string shown = "AI组 :[" + std::to_string(Proj_ylm::RoleCtrl::I()->GameAIid) + "]";
    EXPECT_EQ(DebugSettings::ActiveCaptions(View()->LabelPool), std::vector<std::string>{shown});
    // Raising the id while the page is open shows that the label is read again and not just filled
    // once on opening.
    Proj_ylm::RoleCtrl::I()->GameAIid += 1;
    Seconds(0.1f);
    EXPECT_EQ(DebugSettings::ActiveCaptions(View()->LabelPool),
              std::vector<std::string>{"AI组 :[" + std::to_string(Proj_ylm::RoleCtrl::I()->GameAIid) + "]"});
}

TEST_F(GmMenuGameTest, TheSystemTogglesHideAndShowTheHallsButtonsAndVideoIconsAndStoreTheLocalTime) {
    Overlay(true);
    EnterHall();
    OpenFull();
    GameFramework::UIModule* ui = Proj_ylm::MVRModule::UI();
    ASSERT_TRUE(ui && ui->UIRoot);
    HallUI* hall = GameUI::Get<HallUI>();
    ASSERT_NE(hall, nullptr);
    // The hall's scene object may come some frames after the screen is registered, so its buttons
    // are looked up once it exists.
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(hall->sceneObject); }));
    engine::GameObject* start = hall->Get("scrimmage_Btn");
    ASSERT_TRUE(start && start->ActiveInHierarchy());
    // Counts afresh on each call. Without the include-inactive argument the search passes over
    // buttons on hidden objects, so hiding them brings the count to 0.
    const auto activeButtons = [&] { return ui->UIRoot->GetGameObject()->GetComponentsInChildren<engine::Button>().size(); };
    ASSERT_GT(activeButtons(), 1u);

    platform::android::AndroidApp::Instance().ClearCalls();
    Switch("系统", "显示/隐藏全部按钮", false);
    EXPECT_FALSE(start->ActiveSelf());
    EXPECT_EQ(activeButtons(), 0u);
    EXPECT_FALSE(Controller()->GetGameObject()->ActiveSelf());   // the menu itself goes too
    // The switch hid the menu along with the other buttons, so it is shown again by hand before
    // the next toggle is used.
    Controller()->GetGameObject()->SetActive(true);
    Switch("系统", "显示/隐藏全部按钮", true);
    EXPECT_TRUE(start->ActiveSelf());
    EXPECT_GT(activeButtons(), 1u);
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"隐藏全部按钮", "显示全部按钮"}));

    // The video buttons' icons go dark and come back; each button keeps its own image.
    std::vector<engine::Image*> icons;
    // Gathered before the switch, because the later loops need the same images again. The button's
    // own image is left out, and so is an icon already disabled, which the last check would
    // wrongly expect to be on.
    for (UIVideoBtn* btn : ui->UIRoot->GetGameObject()->GetComponentsInChildren<UIVideoBtn>())
        for (engine::Image* image : btn->GetGameObject()->GetComponentsInChildren<engine::Image>())
            if (image != btn->GetGameObject()->GetComponent<engine::Image>() && image->IsEnabled()) icons.push_back(image);
    platform::android::AndroidApp::Instance().ClearCalls();
    Switch("系统", "显示/隐藏激励视频图标", false);
    for (engine::Image* image : icons) EXPECT_FALSE(image->IsEnabled()) << image->GetGameObject()->GetName();
    Switch("系统", "显示/隐藏激励视频图标", true);
    for (engine::Image* image : icons) EXPECT_TRUE(image->IsEnabled()) << image->GetGameObject()->GetName();
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"隐藏激励视频图标", "显示激励视频图标"}));

    platform::android::AndroidApp::Instance().ClearCalls();
    // -1 is the default for a missing key, so nothing is stored before the first switch. Switching
    // off later stores 0 and does not remove the key.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("isLocal", -1), -1);
    Switch("系统", "使用本地时间", true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("isLocal", -1), 1);
    Switch("系统", "使用本地时间", false);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("isLocal", -1), 0);
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"使用本地时间", "取消使用本地时间"}));
}

TEST_F(GmMenuGameTest, TheAdsButtonsRemoveAndRestoreAdsAndTheTimeButtonsToastTheClockInChinese) {
    Overlay(true);
    EnterHall();
    OpenFull();
    auto& phone = platform::android::AndroidApp::Instance();
    // An ads manager is added only when none exists, so the test works on a single instance either
    // way.
    if (!Sdk::AdsManager::Instance()) engine::GameObject::Create("AdsManager")->AddComponent<Sdk::AdsManager>();
    Sdk::AdsManager* ads = Sdk::AdsManager::Instance();
    ASSERT_NE(ads, nullptr);
    phone.ClearCalls();
    Press("系统", "去广告", "");
    // State 1 means ads are removed, and the phone must also have been told to hide the banner.
    // Restoring brings the state back to 0.
    EXPECT_EQ(ads->GetRemoveAdsState(), 1);
    EXPECT_FALSE(phone.CallsOf("hideBannerStatic").empty());
    phone.ClearCalls();
    Press("系统", "恢复插屏", "");
    EXPECT_FALSE(phone.CallsOf("setRestoreAdsStatic").empty());
    EXPECT_EQ(ads->GetRemoveAdsState(), 0);

    // "yyyy年MM月dd HH时mm分ss秒" of the clock each button names.
    const auto chinese = [](std::int64_t ms) {
        // The milliseconds are cut to whole seconds. The offsets then pick the digits out of a
        // text of the form year, month, day, hour, minute, second, stepping over the single
        // separators at 4, 7, 10, 13 and 16.
        const std::string t = MVR::TimeUtils::ToString(ms / 1000);
        return t.substr(0, 4) + "年" + t.substr(5, 2) + "月" + t.substr(8, 2) + " " + t.substr(11, 2) + "时" + t.substr(14, 2) + "分" +
               t.substr(17, 2) + "秒";
    };
    const struct {
        const char* button;
        std::int64_t (*clock)();
    } cases[] = {{"显示当前时间(GetUTCTimeZone)", &MVR::TimeUtils::GetUTCTimeZone},
                 {"显示当前时间(GetCurrentTimeZone)", &MVR::TimeUtils::GetCurrentTimeZone}};
    for (const auto& c : cases) {
        phone.ClearCalls();
        // The clock is read on both sides of the press and either text is accepted, since the
        // second may change in between.
        const std::string before = chinese(c.clock());
        Press("系统", c.button, "");
        const std::string after = chinese(c.clock());
        ASSERT_EQ(Toasts().size(), 1u) << c.button;
        EXPECT_TRUE(Toasts()[0] == before || Toasts()[0] == after) << c.button << " " << Toasts()[0];
        // Compares bytes, not characters, against a sample of the same layout, so a missing
        // leading zero would show as a shorter text.
        EXPECT_EQ(Toasts()[0].size(), std::string("2026年01月01 00时00分00秒").size()) << Toasts()[0];
    }
}

} // namespace

namespace {

TEST_F(GmMenuGameTest, OnALandscapeScreenTheHallBringsUpTheLandscapeMenu) {
    const int width = engine::Screen::Width(), height = engine::Screen::Height();
    // The size is changed before EnterHall, because the menu picks its layout when it is created.
    engine::Screen::SetResolution(1920, 1080);
    Overlay(true);
    EnterHall();
    DebugUIShowControl* root = DebugUIShowControl::Instance();
    // The old size returns before the first assertion that could end the test, so a failure below
    // does not leave the screen in landscape.
    engine::Screen::SetResolution(width, height);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetGameObject()->GetName(), "GM_LandScape");
    EXPECT_EQ(root->GetTransform()->GetParent()->GetGameObject()->GetName(), "UICanvas");
    Seconds(2.1f);
    ASSERT_TRUE(root->Content->ActiveSelf());
    ASSERT_NE(Controller(), nullptr);
    Controller()->OnClickDBGButton();
    EXPECT_EQ(DebugSettings::ActiveCaptions(View()->MiniButtonPool), (std::vector<std::string>{"加钻石", "加钱", "胜利"}));
    EXPECT_EQ(DebugSettings::ActiveCaptions(View()->PageButtonPool).size(), 12u);
}

// Does not enter the hall: each case calls Init itself on a canvas whose reference size was set
// just before.
TEST_F(GmMenuGameTest, OnAHalfSizeCanvasTheMenuIsCentredAtTheDesignSizeAndHalfScale) {
    const struct {
        float width, height;
        bool fitted;
    } cases[] = {{540, 960, true}, {720, 1280, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width));
        // Init leaves a live root alone, so the old one is disposed of first; otherwise the second
        // case would measure the menu of the first.
        DebugUIShowControl::Dispose();
        engine::GameObject* canvas = engine::GameObject::Find("UICanvas");
        ASSERT_NE(canvas, nullptr);
        canvas->GetComponent<engine::CanvasScaler>()->SetReferenceResolution({c.width, c.height});
        Overlay(true);
        DebugUIShowControl::Init();
        DebugUIShowControl* root = DebugUIShowControl::Instance();
        ASSERT_NE(root, nullptr);
        OpenFull();
        engine::Transform* parent = Controller()->GetTransform()->GetParent();
        ASSERT_NE(parent, nullptr);
        auto* rect = parent->GetGameObject()->GetComponent<engine::RectTransform>();
        ASSERT_NE(rect, nullptr);
        // 540 x 960 is half the 1080 x 1920 design, so the parent is centred by its anchors, keeps
        // the design size and is scaled by 540 / 1080 = 0.5.
        if (c.fitted) {
            EXPECT_FLOAT_EQ(rect->GetAnchorMin().x, 0.5f);
            EXPECT_FLOAT_EQ(rect->GetAnchorMax().y, 0.5f);
            EXPECT_FLOAT_EQ(rect->GetSizeDelta().x, 1080);
            EXPECT_FLOAT_EQ(rect->GetSizeDelta().y, 1920);
            EXPECT_FLOAT_EQ(parent->GetLocalScale().x, 0.5f);
            EXPECT_FLOAT_EQ(parent->GetLocalScale().y, 0.5f);
        } else {
            // 720 x 1280 has the same shape, yet no fitting is expected: the scale stays 1, not
            // 720 / 1080.
            EXPECT_FLOAT_EQ(parent->GetLocalScale().x, 1.0f);
            EXPECT_FALSE(rect->GetSizeDelta().x == 1080 && rect->GetSizeDelta().y == 1920 && rect->GetAnchorMin().x == 0.5f);
        }
    }
    // Gives the canvas its design resolution back after the last case.
    engine::GameObject::Find("UICanvas")->GetComponent<engine::CanvasScaler>()->SetReferenceResolution(Proj_ylm::kScreenDesignResolution);
}

TEST_F(GmMenuGameTest, TheMiniPanelFollowsAFingerOnItsBackgroundAndKeepsThePlace) {
    Overlay(true);
    EnterHall();
    Seconds(2.1f);
    DebugUIShowControl* root = DebugUIShowControl::Instance();
    ASSERT_TRUE(root && root->Content->ActiveSelf());
    engine::Transform* mini = root->GetTransform()->Find("Content/MiniPanel");
    ASSERT_NE(mini, nullptr);
    // A point of the panel's own background: just inside its lower left corner; the finger goes
    // straight up along the panel's edge, clear of the hall's buttons.
    auto corners = mini->GetGameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
    const engine::Vector3 before = mini->GetLocalPosition();   // as laid out
    // Corner 0 is the lower left one; four pixels inwards puts the finger on the panel and off its
    // border.
    const engine::Vector2 from{corners[0].x + 4, corners[0].y + 4};
    auto* canvas = engine::GameObject::Find("UICanvas")->GetComponent<engine::RectTransform>();
    // The finger moves in screen pixels while the panel's position is in canvas units: a canvas
    // 1080 units wide on a 540 pixel screen would give 2 units per pixel.
    const float unitsPerPixel = canvas->GetRect().width / static_cast<float>(engine::Screen::Width());
    auto input = std::make_shared<engine::ScriptedInput>();
    player->SetInputSource(input);
    input->Drag(engine::Time::FrameCount() + 1, from, {from.x, from.y + 200}, 10);
    // Ten frames of movement plus a few for the press and the lift.
    player->Run(14);
    // Taken on the first step past the threshold, it follows the finger from there.
    const engine::Vector3 after = mini->GetLocalPosition();
    EXPECT_NEAR(after.x - before.x, 0, 0.5f);
    // 200 pixels in 10 steps is 20 a step. The first step goes into starting the drag, so the
    // panel moves 200 - 20 = 180 pixels.
    EXPECT_NEAR(after.y - before.y, 180 * unitsPerPixel, 0.5f);
    // The stored values are the panel's local position itself, not the distance it was dragged.
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("GM.positionx", -1), after.x);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("GM.positiony", -1), after.y);
}

TEST_F(GmMenuGameTest, TheLanguagePickerFollowsAFingerDraggingIt) {
    Overlay(true);
    EnterHall();
    OpenFull();
    Press("系统", "多语言界面", "");
    engine::GameObject* panel = engine::GameObject::Find("GMChangeLang(Clone)");
    if (!panel) panel = engine::GameObject::Find("GMChangeLang");
    ASSERT_NE(panel, nullptr);
    // The draggable part is searched for among the panel's children, and it is that object's
    // rectangle which is measured, not the panel root's.
    auto* drag = panel->GetComponentInChildren<Lang::DragBase>();
    ASSERT_NE(drag, nullptr);
    auto* rect = drag->GetGameObject()->GetComponent<engine::RectTransform>();
    const engine::Vector2 before = rect->GetAnchoredPosition();
    auto corners = rect->GetWorldCorners();
    // Corners 0 and 2 lie opposite each other, so their mean is the middle of the rectangle.
    const engine::Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    auto* canvas = engine::GameObject::Find("UICanvas")->GetComponent<engine::RectTransform>();
    const float unitsPerPixel = canvas->GetRect().width / static_cast<float>(engine::Screen::Width());

    auto input = std::make_shared<engine::ScriptedInput>();
    player->SetInputSource(input);
    const int first = engine::Time::FrameCount() + 1;
    input->Drag(first, centre, {centre.x + 200, centre.y - 100}, 10);
    player->Run(14);
    // The drag is taken on the finger's first step (20 px, 10 px), past the threshold: the panel
    // follows the finger from there to where it lifts.
    const engine::Vector2 after = rect->GetAnchoredPosition();
    // 200 - 20 = 180 pixels across and -100 + 10 = -90 down, turned into canvas units.
    EXPECT_NEAR(after.x - before.x, 180 * unitsPerPixel, 0.5f);
    EXPECT_NEAR(after.y - before.y, -90 * unitsPerPixel, 0.5f);
}

} // namespace
