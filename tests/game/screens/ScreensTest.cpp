// The match's screens are screens of the UI module: each opens by class from its shipped
// template under the window node with its outlets bound, and a finger on the battle screen's
// joystick and buttons, or on the buttons of the hall and the game-over screen, drives the match.
#include "tests/game/core/MatchTestSupport.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/StateId.h"
#include "game/screens/match/JpyStickUI.h"
#include "game/screens/boot/LoadingUI.h"
#include "game/screens/match/MatchUI.h"

namespace matchtest {
namespace {

using GameFramework::BaseUI;
using GameFramework::UIModule;

class ScreensTest : public MatchTest {
protected:
    UIModule* UI() { return MVRModule::UI(); }

    /// The screen position of the centre of an outlet object.
    static engine::Vector2 Centre(BaseUI* screen, const std::string& outlet) {
        engine::GameObject* go = screen->Get(outlet);
        EXPECT_NE(go, nullptr) << outlet;
        if (!go) return {};
        auto corners = go->GetComponent<engine::RectTransform>()->GetWorldCorners();
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    /// A finger taps the outlet; two frames let the event system deliver the click.
    void Tap(BaseUI* screen, const std::string& outlet) {
        input->Tap(engine::Time::FrameCount() + 1, Centre(screen, outlet));
        player->Run(2);
    }
    void UseScriptedInput() {
        input = std::make_shared<engine::ScriptedInput>();
        player->SetInputSource(input);
    }
    /// Records the texts of the messages named.
    void Listen(std::initializer_list<const char*> names) {
        for (const char* name : names)
            GameFramework::MsgDispatcher::AddEventListener(name, GameFramework::EventHandler::From(this, name, [this, name](const GameFramework::ObjectArray* args) {
                std::string line = name;
                if (args && !args->empty())
                    if (auto* s = (*args)[0].As<StateId>()) line += *s == StateId::Move ? ":Move" : *s == StateId::Idle ? ":Idle" : ":other";
                if (args && args->size() > 1)
                    if (auto* d = (*args)[1].As<engine::Vector2>()) lastDirection = *d;
                heard.push_back(line);
            }));
    }
    bool Heard(const std::string& line) const { return std::find(heard.begin(), heard.end(), line) != heard.end(); }

    std::shared_ptr<engine::ScriptedInput> input;
    std::vector<std::string> heard;
    engine::Vector2 lastDirection;
};

TEST_F(ScreensTest, EachScreenOpensByClassFromItsTemplateWithItsOutletsBound) {
    LogLines log;
    struct Case {
        const char* name;
        std::vector<const char*> outlets;
    };
    const Case cases[] = {
        {"LoadingUI", {"loadingProcess", "Logo", "processbg", "loadingtip", "process"}},
        {"HallUI", {"StartBtn"}},
        {"GuideSoloUI", {"StartBtn"}},
        {"MatchUI", {"Title"}},
        {"JpyStickUI", {"Joystick", "CameraArea", "AttackBtn", "SkillBtn", "JumpBtn", "DanceBtn", "TipText"}},
        {"GameOverUI", {"close_Btn", "killNum", "getGoldNum", "receive_btn", "again_Btn", "videoGoldNum", "feedback_Btn", "share_Btn", "PropCommonItem",
                         "AnimRoot", "removeAdsBtn", "changeSkin_Btn", "killRankBtn", "MaskAll", "gameOverRawImg", "Bg01", "Bg02", "TitleImg"}},
        {"CommonTipUI", {"okBtn", "okBtnTT", "cancelBtn", "cancelBtnTT", "titleTT", "disTT"}},
        {"SettingUI", {"music", "sound", "shock", "CameraSw", "music_Btn", "sound_Btn", "shock_Btn", "Camera_Btn", "CameraSwHorSpeed",
                       "CameraSwVerSpeed", "HorSpeedStr", "VerSpeedStr", "close_Btn", "RecoverBtn", "policy_Btn", "userProtocol_Btn", "gdpr_Btn",
                       "feedback_Btn", "share_Btn", "gameClose_Btn"}},
    };
    for (const Case& c : cases) {
        BaseUI* screen = UI()->Open("Proj_ylm", c.name);
        ASSERT_NE(screen, nullptr) << c.name;
        EXPECT_EQ(UI()->GetUI(c.name), screen) << c.name;
        EXPECT_EQ(screen->UIPath(), std::string("Proj_ylm/") + c.name);
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(screen->sceneObject); })) << c.name << " did not load";
        const std::string name = c.name;
        const std::string layer = name == "LoadingUI" ? "UIMessage" : name == "CommonTipUI" ? "UIStory" : "UIWindow";
        EXPECT_EQ(screen->sceneObject->GetTransform()->GetParent(), UI()->_GetUINode(layer)) << c.name;
        EXPECT_TRUE(screen->sceneObject->ActiveSelf()) << c.name;
        for (const char* outlet : c.outlets) EXPECT_NE(screen->Get(outlet), nullptr) << c.name << "." << outlet;
        UI()->CloseForName(c.name);
        EXPECT_EQ(UI()->GetUI(c.name), nullptr) << c.name;
        engine::Ref<engine::GameObject> object = screen->sceneObject;
        ASSERT_TRUE(RunUntil([&] { return !object; })) << c.name << " was not destroyed";
    }
    EXPECT_FALSE(log.Has("未找到SceneObject对象"));
    EXPECT_FALSE(log.Has("未找到UI节点"));
}

TEST_F(ScreensTest, TheJoystickAndTheButtonsOfTheBattleScreenSendTheHerosMessages) {
    BootToHall();
    StartBrawl();
    UseScriptedInput();
    auto* stick = GameUI::Get<JpyStickUI>();
    ASSERT_NE(stick, nullptr);
    ASSERT_TRUE(stick->sceneObject);
    Listen({"PlayerState", "HeroAttack", "HeroSprint", "HeroJump", "HeroDance"});

    // A drag on the pad: Move with the drag's direction while the finger is down, Idle after.
    const engine::Vector2 from = Centre(stick, "Joystick");
    input->Drag(engine::Time::FrameCount() + 1, from, {from.x + 30, from.y + 40}, 4);
    player->Run(2);
    EXPECT_TRUE(RoleCtrl::I()->JoystickHeld());
    player->Run(5);
    EXPECT_TRUE(Heard("PlayerState:Move"));
    EXPECT_NEAR(lastDirection.x, 0.6f, 1e-4f);
    EXPECT_NEAR(lastDirection.y, 0.8f, 1e-4f);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), "PlayerState:Idle");
    EXPECT_FALSE(RoleCtrl::I()->JoystickHeld());

    const std::pair<const char*, const char*> buttons[] = {
        {"AttackBtn", "HeroAttack"}, {"SkillBtn", "HeroSprint"}, {"JumpBtn", "HeroJump"}, {"DanceBtn", "HeroDance"}};
    for (const auto& [outlet, message] : buttons) {
        heard.clear();
        Tap(stick, outlet);
        EXPECT_EQ(heard, std::vector<std::string>{message}) << outlet;
    }
    // The kill notice reaches the screen's text.
    stick->ShowKillTip("Hawk");
    EXPECT_EQ(stick->Get<engine::Text>("TipText")->GetText(), "kill:Hawk");
}

TEST_F(ScreensTest, TheHallAndTheGameOverButtonsStartAndEndTheMatch) {
    BootToHall();
    UseScriptedInput();
    auto* hall = GameUI::Get<HallUI>();
    ASSERT_NE(hall, nullptr);
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(hall->sceneObject); }));
    Tap(hall, "StartBtn");
    EXPECT_FALSE(GameUI::IsOpen<HallUI>());
    ASSERT_TRUE(RunUntil([this] { return State() == RazudGameState::Start; }));
    EXPECT_FALSE(GameUI::IsOpen<MatchUI>()) << "the match-making screen closes when the match starts";

    RoleCtrl::I()->Player()->ChangeState(StateId::Dead);
    ASSERT_TRUE(RunUntil([] { return GameUI::Get<GameOverUI>() && static_cast<bool>(GameUI::Get<GameOverUI>()->sceneObject); }));
    auto* over = GameUI::Get<GameOverUI>();
    EXPECT_EQ(over->Get<engine::Text>("killNum")->GetText(), std::to_string(over->Data().m_DeadCount));
    WaitResultShown();
    Tap(over, "close_Btn");
    EXPECT_FALSE(GameUI::IsOpen<GameOverUI>());
    EXPECT_TRUE(RunUntil([this] { return State() == RazudGameState::Enter; }));
    EXPECT_FALSE(GameUI::IsOpen<JpyStickUI>());
}

} // namespace
} // namespace matchtest
