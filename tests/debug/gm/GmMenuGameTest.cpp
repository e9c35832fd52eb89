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
#include "game/data/hub/MVRGameStateMananger.h"
#include "platform/android/AndroidApp.h"

#include <algorithm>
#include <filesystem>

namespace {

using namespace matchtest;
using namespace CommonGameModule::GM;
namespace fs = std::filesystem;

class GmMenuGameTest : public MatchTest {
protected:
    void SetUp() override {
        RegisterGmTypes();
        GameFramework::Utility::AssemblyUtility::ClearCache();
        platform::android::AndroidApp::Instance().Reset();
        MatchTest::SetUp();
        fs::copy(fs::path(GF_GAME_ASSETS_DIR) / "resources", m_temp / "data" / "Resources", fs::copy_options::recursive);
        Proj_ylm::MVRGameStateMananger::TesterOverlayInit = &DebugUIShowControl::Init;
        engine::GameObject::Create("DebuggerSystem")->AddComponent<CommonGameModule::Debugger::DebuggerSystem>();
        player->Step();
    }
    void TearDown() override {
        DebugUIShowControl::Dispose();
        Proj_ylm::MVRGameStateMananger::TesterOverlayInit = nullptr;
        MatchTest::TearDown();
        platform::android::AndroidApp::Instance().Reset();
    }
    void Overlay(bool on) {
        auto* overlay = CommonGameModule::Debugger::DebuggerSystem::I();
        ASSERT_NE(overlay, nullptr);
        overlay->ActiveWindow(on);
    }
    /// The game's entry as the start gate runs it: the state manager's start (which brings the
    /// GM menu up), then the launcher to the hall.
    void EnterHall() {
        Proj_ylm::MVRModule::GameState()->OnInit();
        BootToHall();
    }
    void Seconds(float s) { player->Run(static_cast<int>(s / 0.02f) + 1); }
    DebugSettingsController* Controller() const { return DebugSettingsController::Instance(); }
    DebugSettings* View() const { return Controller() ? Controller()->DebugSettings.Get() : nullptr; }
    /// Types `text` and presses the page button showing `caption` on the page of tab `tab`.
    void Press(const std::string& tab, const std::string& caption, const std::string& text) {
        DebugSettings* view = View();
        ASSERT_NE(view, nullptr);
        Controller()->textInputField->SetText(text);
        auto tabs = DebugSettings::ActiveCaptions(view->TabButtonPool);
        auto t = std::find(tabs.begin(), tabs.end(), tab);
        ASSERT_NE(t, tabs.end()) << tab;
        // Tab rows carry the index of their page in display order.
        for (auto& row : view->TabButtonPool)
            if (row && row->ActiveSelf() && row->GetComponentInChildren<engine::Text>(true)->GetText() == tab)
                view->SelectTab(row->GetComponent<CommonGameModule::GM::UI::DebugButton>()->Index);
        auto buttons = DebugSettings::ActiveCaptions(view->PageButtonPool);
        auto b = std::find(buttons.begin(), buttons.end(), caption);
        ASSERT_NE(b, buttons.end()) << caption;
        view->OnButtonPressed(static_cast<int>(b - buttons.begin()));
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
    EXPECT_EQ(root->GetGameObject()->GetName(), engine::Screen::Height() < engine::Screen::Width() ? "GM_LandScape" : "GM");
    EXPECT_EQ(root->GetTransform()->GetParent()->GetGameObject()->GetName(), "UICanvas");
    ASSERT_TRUE(root->Content);
    EXPECT_FALSE(root->Content->ActiveSelf());
    // A second Init leaves the live root alone.
    DebugUIShowControl::Init();
    EXPECT_EQ(DebugUIShowControl::Instance(), root);
    Seconds(2.1f);
    EXPECT_TRUE(root->Content->ActiveSelf());
    ASSERT_NE(Controller(), nullptr);
    EXPECT_TRUE(Controller()->MiniPanel->ActiveSelf());
    EXPECT_FALSE(View()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(DebugSettings::ActiveCaptions(View()->MiniButtonPool), (std::vector<std::string>{"加钻石", "加钱", "胜利"}));

    Controller()->OnClickDBGButton();
    EXPECT_FALSE(Controller()->MiniPanel->ActiveSelf());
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
    Seconds(2.5f);
    EXPECT_FALSE(root->Content->ActiveSelf());
    Overlay(true);
    // Any argument makes the root look again half a second later.
    GameFramework::MsgDispatcher::SendMessage("AppChangeTestMode", GameFramework::ObjectArray{GameFramework::Any(std::string("x"))});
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
    player->Run(3);
    ASSERT_TRUE(root->Content->ActiveSelf());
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
    auto handler = GameFramework::EventHandler::From(this, "gold", [&](const GameFramework::ObjectArray*) { sent.push_back("RefreshGold"); });
    GameFramework::MsgDispatcher::AddEventListener("RefreshGold", handler);
    Press("Main", "加钱", "500");
    EXPECT_EQ(data->GetGold(), gold + 500);
    EXPECT_EQ(sent.size(), 1u);
    Press("Main", "加钱", "");
    EXPECT_EQ(data->GetGold(), gold + 10500);
    GameFramework::MsgDispatcher::RemoveEventListener("RefreshGold", handler);

    const int diamonds = data->GetDiamond();
    Press("Main", "加钻石", "");
    EXPECT_EQ(data->GetDiamond(), diamonds + 10000);
    Press("Main", "加钻石", "-100");
    EXPECT_EQ(data->GetDiamond(), diamonds + 9900);
}

TEST_F(GmMenuGameTest, TypedValuesThatAreNotNumbersNegativeOrOutOfRangeAreRefusedWithAToast) {
    Overlay(true);
    EnterHall();
    OpenFull();
    auto* data = Proj_ylm::MVRModule::GameData();
    auto* saved = Proj_ylm::MVRModule::LocalData();
    const int gold = data->GetGold(), wins = data->WinCount(), level = data->LevelID();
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
        platform::android::AndroidApp::Instance().ClearCalls();
        Press(c.tab, c.button, c.text);
        EXPECT_EQ(Toasts(), std::vector<std::string>{std::string(Proj_ylm::RefusedInputToast) + c.text}) << c.button << " " << c.text;
    }
    EXPECT_EQ(data->GetGold(), gold);
    EXPECT_EQ(data->WinCount(), wins);
    EXPECT_EQ(data->LevelID(), level);
    EXPECT_EQ(saved->GetIntSaved(Proj_ylm::IntSaved::Gold), gold);
    // Accepted values still go through.
    Press("Main", "设置胜利次数", "7");
    EXPECT_EQ(data->WinCount(), 7);
    Press("震动(Shock)", "击杀AI震动等级(0-1-2)", "0");
    EXPECT_EQ(Proj_ylm::GameDefine::killAiLv, 0);
    Proj_ylm::GameDefine::killAiLv = 30;
}

TEST_F(GmMenuGameTest, TheWinButtonEndsTheMatchAsAWin) {
    Overlay(true);
    EnterHall();
    StartBrawl();
    OpenFull();
    View()->OnMiniButtonPressed(2);
    ASSERT_TRUE(RunUntil([this] { return State() == Proj_ylm::RazudGameState::Win || State() == Proj_ylm::RazudGameState::End; }));
}

TEST_F(GmMenuGameTest, ThePickerOffersEveryShippedLanguageAndSwitchesTheGame) {
    Overlay(true);
    EnterHall();
    OpenFull();
    // Every language of the name table, the last one too.
    GMChangeLang probe;
    probe.InitHasLocalELang((1u << 18) - 1);
    ASSERT_EQ(probe.GetLocalELang().size(), 18u);
    EXPECT_EQ(GMChangeLang::GetLanguageName(probe.GetLocalELang().back()), "土耳其语");
    probe.InitHasLocalELang(1u << 17);
    EXPECT_EQ(probe.GetLocalELang(), std::vector<GameFramework::ELangType>{GameFramework::ELangType::Tr});

    // A game shipping Chinese, English and Japanese.
    auto* langs = GameFramework::GameFrameEntry::HaveModule<GameFramework::LangModule>();
    ASSERT_NE(langs, nullptr);
    langs->SetLocalLangLibrary(static_cast<GameFramework::LocalELangLibrary>(0b1101u), GameFramework::ELangType::ZH_CN);
    Press("系统", "多语言界面", "");
    EXPECT_TRUE(Controller()->MiniPanel->ActiveSelf());
    engine::GameObject* panel = engine::GameObject::Find("GMChangeLang(Clone)");
    if (!panel) panel = engine::GameObject::Find("GMChangeLang");
    ASSERT_NE(panel, nullptr);
    auto* picker = panel->GetComponent<GMChangeLang>();
    using L = GameFramework::ELangType;
    ASSERT_EQ(picker->GetLocalELang(), (std::vector<L>{L::ZH_CN, L::EN, L::JA}));
    const GameFramework::ELangType last = picker->GetLocalELang().back();
    engine::Transform* row = panel->GetTransform()->Find("Panel/List/" + GameFramework::ELangTypeName(last));
    ASSERT_NE(row, nullptr);
    row->GetGameObject()->GetComponent<engine::Toggle>()->SetIsOn(true);
    EXPECT_EQ(langs->LangType(), last);
    EXPECT_EQ(picker->SelectedLang, last);
    langs->SetLangType(L::ZH_CN);
}

} // namespace

namespace {

TEST_F(GmMenuGameTest, TheTestModeSwitchFlipsAndStoresTheModeAndTheInformationPageFollows) {
    Overlay(true);
    EnterHall();
    OpenFull();
    auto* info = Controller()->GetDebugMenu<Proj_ylm::InfoDebugMenu>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Label10, "正式模式");
    Press("系统", "切换测试模式", "");
    EXPECT_EQ(Toasts(), std::vector<std::string>{"启动测试模式"});
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AppTestModeValue", -1), 1);
    EXPECT_EQ(info->Label10, "测试模式");
    Press("系统", "切换测试模式", "");
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"启动测试模式", "启动正式模式"}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AppTestModeValue", -1), 0);
    EXPECT_EQ(info->Label10, "正式模式");
}

TEST_F(GmMenuGameTest, OnlineParametersAndRegionsReadAsTheInformationPagesShowThem) {
    Proj_ylm::OnlineDataDebugMenu online;
    online.ParseParams("a=1, b={x}, c=2|d|e=f=g|=|h=");
    EXPECT_EQ(online.Labels, (std::vector<std::string>{"a:[1]", "c:[2]", ":[]", "h:[]"}));
    EXPECT_EQ(Proj_ylm::InfoDebugMenu::GetDeviceRegion(103), "美国");
    EXPECT_EQ(Proj_ylm::InfoDebugMenu::GetDeviceRegion(200), "未找到：200");
}

TEST_F(GmMenuGameTest, ASkinEntryAddsTheIdAndItsNewItemMarkOnce) {
    Overlay(true);
    EnterHall();
    OpenFull();
    Press("SKinSystem", "新增皮肤(类型_id)", "2_7");
    Press("SKinSystem", "新增皮肤(类型_id)", "2_7_9");
    auto* record = Proj_ylm::ChangeSkinCtr::I()->GetPlayerHavaItem(Proj_ylm::ChangeSkinEnum::Arms);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(std::count(record->ids.begin(), record->ids.end(), 7), 1);
}

} // namespace
