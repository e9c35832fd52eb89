// The match's screens are screens of the UI module: each opens by class from its shipped
// template under the window node with its outlets bound, and a finger on the battle screen's
// joystick and buttons, or on the buttons of the hall and the game-over screen, drives the match.
#include "tests/game/core/MatchTestSupport.h"

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "framework/ui/ButtonScale.h"
#include "engine/ui/Text.h"
#include "game/core/StateId.h"
#include "game/screens/match/JpyStickUI.h"
#include "game/screens/boot/LoadingUI.h"
#include "game/screens/match/MatchUI.h"
#include "engine/render/Light.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/LangModule.h"
#include "game/data/save/StoreData.h"
#include "game/screens/match/GuideSoloUI.h"
#include "game/screens/match/MatchPlayerInfo.h"
#include "game/screens/match/ReviveUI.h"
#include "game/screens/widgets/MVRVideoBtn.h"
#include "game/support/TimeUtils.h"

namespace matchtest {
namespace {

using GameFramework::BaseUI;
using GameFramework::UIModule;

// Tap and Finger write into the scripted input, which is null until UseScriptedInput has run, so a
// test that touches the screen calls that first. Listen fills heard and lastDirection, and tests
// clear heard themselves when they want to see one action alone.
class ScreensTest : public MatchTest {
protected:
    UIModule* UI() { return MVRModule::UI(); }

    /// The screen position of the centre of an outlet object.
    static engine::Vector2 Centre(BaseUI* screen, const std::string& outlet) {
        engine::GameObject* go = screen->Get(outlet);
        EXPECT_NE(go, nullptr) << outlet;
        // A missing outlet is reported and gives the origin, so a tap that follows lands in the
        // corner of the screen instead of crashing the test.
        if (!go) return {};
        auto corners = go->GetComponent<engine::RectTransform>()->GetWorldCorners();
        // Corners 0 and 2 lie diagonally opposite, so their average is the centre whatever the
        // pivot of the object. The result is used directly as a touch position, which works
        // because world units of these screens are screen pixels.
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    /// A finger taps the outlet; two frames let the event system deliver the click.
    void Tap(BaseUI* screen, const std::string& outlet) {
        input->Tap(engine::Time::FrameCount() + 1, Centre(screen, outlet));
        player->Run(2);
    }
    /// The battle screen, shown as when the camera's blend ends.
    JpyStickUI* ShownStick() {
        // Messages are matched by their text, so the odd spelling has to be kept exactly.
        GameFramework::MsgDispatcher::SendMessage("OnCompleteCamearBlendig");
        return GameUI::Get<JpyStickUI>();
    }
    /// Screen pixels per local unit of an outlet `units` wide.
    static float PixelsPerUnit(BaseUI* screen, const std::string& outlet, float units) {
        // An outlet of 220 units that covers 330 pixels gives 1.5. Tests multiply by it to express
        // finger travel in the joystick's own units at any canvas scale.
        auto corners = screen->Get(outlet)->GetComponent<engine::RectTransform>()->GetWorldCorners();
        return (corners[2].x - corners[0].x) / units;
    }
    /// Finger 0 at `position` in `frame`.
    void Finger(int frame, engine::Vector2 position, engine::TouchPhase phase) {
        engine::InputFrame f;
        // The movement is the difference to the previous call, so calls must be made in the order
        // of their frames. For a Began it is measured from wherever the last gesture stopped.
        f.touches.push_back(engine::Touch{0, position, position - m_lastFinger, phase});
        m_lastFinger = position;
        input->At(frame, f);
    }
    engine::Vector2 m_lastFinger;
    void UseScriptedInput() {
        input = std::make_shared<engine::ScriptedInput>();
        player->SetInputSource(input);
    }
    /// Records the texts of the messages named.
    void Listen(std::initializer_list<const char*> names) {
        for (const char* name : names)
            GameFramework::MsgDispatcher::AddEventListener(name, GameFramework::EventHandler::From(this, name, [this, name](const GameFramework::ObjectArray* args) {
                // A state in the first argument is appended to the name, so a move order is
                // recorded as "PlayerState:Move", while a message without arguments is recorded as
                // its bare name.
                std::string line = name;
                if (args && !args->empty())
                    if (auto* s = (*args)[0].As<StateId>()) line += *s == StateId::Move ? ":Move" : *s == StateId::Idle ? ":Idle" : ":other";
                // The direction of the latest message that carries one is kept; messages without a
                // second argument leave the old value standing.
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
    // Created before the first screen opens, so the log checks at the end cover the loading of
    // every screen in the table.
    LogLines log;
    struct Case {
        const char* name;
        std::vector<const char*> outlets;
    };
    const Case cases[] = {
        {"LoadingUI", {"loadingProcess", "Logo", "processbg", "loadingtip", "process"}},
        {"HallUI", {"setting_Btn", "scrimmage_Btn", "guide_Btn", "changeSkin_Btn", "Store_Btn", "removeAdsBtn", "TimelimitPackBtn",
                    "DevilAngelBtn", "WinPackBtn", "killRankRoot", "TimelimitPackTxt", "WinPackTxt", "IDFAEntry", "btnOpenIDFA",
                    "btnReceiveAward", "objReceiveTips"}},
        {"GuideSoloUI", {"close_Btn"}},
        {"DifficultySelectUI", {"FristBtn", "MasterBtn"}},
        {"MatchUI", {"roleItem", "MaskHole", "nowNumTT", "timeIcon"}},
        {"ReviveUI", {"reviveBtn", "quitbtn", "timeTxt"}},
        {"JpyStickUI", {"bg", "stickBK", "stick", "jpyBG", "btn_Atk", "Atkcd", "btn_AddSpeed", "AddSpeedcd", "btn_jump", "Bging",
                        "AtkTip", "LastBattleTip", "playCount", "killCount", "skillIcon", "close_Btn", "guideEff", "danceBtn",
                        "openGuideBtn", "invincibleTxt", "guiDis", "invincibleVideo", "gold_Txt", "addGoldTxt"}},
        {"GameOverUI", {"close_Btn", "killNum", "getGoldNum", "receive_btn", "again_Btn", "videoGoldNum", "feedback_Btn", "share_Btn", "PropCommonItem",
                         "AnimRoot", "removeAdsBtn", "changeSkin_Btn", "killRankBtn", "MaskAll", "gameOverRawImg", "Bg01", "Bg02", "TitleImg"}},
        {"CommonTipUI", {"okBtn", "okBtnTT", "cancelBtn", "cancelBtnTT", "titleTT", "disTT"}},
        {"KillRankUI", {"closeBtn", "rankItem", "killDes", "AnimRoot", "mask"}},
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
        // Two dialogs belong on the story layer and the loading screen on the message layer; the
        // rest share the window layer. A screen under the wrong node would be drawn in the wrong
        // order against the others.
        const bool story = name == "CommonTipUI" || name == "KillRankUI";
        const std::string layer = name == "LoadingUI" ? "UIMessage" : story ? "UIStory" : "UIWindow";
        EXPECT_EQ(screen->sceneObject->GetTransform()->GetParent(), UI()->_GetUINode(layer)) << c.name;
        EXPECT_TRUE(screen->sceneObject->ActiveSelf()) << c.name;
        for (const char* outlet : c.outlets) EXPECT_NE(screen->Get(outlet), nullptr) << c.name << "." << outlet;
        UI()->CloseForName(c.name);
        EXPECT_EQ(UI()->GetUI(c.name), nullptr) << c.name;
        // CloseForName drops the screen from the module at once, but its object may take some
        // frames to go. The handle is taken before another frame runs and turns false when the
        // object is destroyed, so the next screen opens on a clean layer.
        engine::Ref<engine::GameObject> object = screen->sceneObject;
        ASSERT_TRUE(RunUntil([&] { return !object; })) << c.name << " was not destroyed";
    }
    // These texts say that a SceneObject was not found, that a UI node was not found, that the
    // template lacks elements and that a component is missing. They are matched literally, so
    // rewording the log would make the checks pass without testing anything.
    EXPECT_FALSE(log.Has("未找到SceneObject对象"));
    EXPECT_FALSE(log.Has("未找到UI节点"));
    EXPECT_FALSE(log.Has("的模板缺少元素")) << "every element a screen names is in its template";
    EXPECT_FALSE(log.Has("缺少组件"));
}

TEST_F(ScreensTest, OnTheDesignScreenAndATallPhoneEveryButtonAndTextOfTheScreensLiesInsideTheSafeArea) {
    struct Phone {
        const char* name;
        int width, height;
        engine::Rect safe;
    };
    // The safe rectangle is measured from the bottom: on the tall phone it runs from 63 to 63 +
    // 2187 = 2250, which leaves 2340 - 2250 = 90 pixels for the notch.
    const Phone phones[] = {
        {"design screen", 1080, 1920, {0, 0, 1080, 1920}},
        {"tall phone", 1080, 2340, {0, 63, 1080, 2187}},  // a notch band of 90 pixels, a home bar of 63
    };
    // Resolution and safe area are global. The destructor puts them back even when an ASSERT
    // leaves the test early, so later tests do not run on the tall phone.
    struct ScreenReset {
        ~ScreenReset() {
            engine::Screen::SetResolution(1080, 1920);
            engine::Screen::SetSafeArea({0, 0, 0, 0});
        }
    } reset;
    LogLines log;
    // Every screen that opens outside a match (the revive offer closes itself there).
    const char* names[] = {"LoadingUI",  "HallUI",     "GuideSoloUI", "DifficultySelectUI", "MatchUI",   "JpyStickUI",   "GameOverUI",
                           "CommonTipUI", "KillRankUI", "SettingUI",  "StoreUI",            "ChangeSkinUI", "TipsUI"};
    for (const Phone& phone : phones) {
        // Both values are set before a screen opens, so that it is laid out for this phone from
        // the start.
        engine::Screen::SetResolution(phone.width, phone.height);
        engine::Screen::SetSafeArea(phone.safe);
        const engine::Rect& safe = phone.safe;
        for (const char* name : names) {
            const std::string where = std::string(phone.name) + " " + name;
            BaseUI* screen = UI()->Open("Proj_ylm", name);
            ASSERT_NE(screen, nullptr) << where;
            ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(screen->sceneObject); })) << where << " did not load";
            // The battle screen is shown by a message, so it has to be sent before its elements
            // can be measured.
            if (std::string(name) == "JpyStickUI") ShownStick();
            player->Run(2);
            // The screen is looked up again because it may have closed itself during those two
            // frames, and the earlier pointer would then be stale.
            screen = UI()->GetUI(name);
            ASSERT_TRUE(screen && screen->sceneObject) << where << " closed itself";
            // Screen pixels from the screen's own rect, which spans the canvas.
            auto span = screen->sceneObject->GetComponent<engine::RectTransform>()->GetWorldCorners();
            // Positions are turned into fractions of the screen's own rect and then into pixels,
            // which makes the result independent of the canvas scale. On the tall phone a point a
            // quarter of the way up becomes y = 0.25 * 2340 = 585.
            auto pixels = [&](engine::Vector3 p) {
                return engine::Vector2{(p.x - span[0].x) / (span[2].x - span[0].x) * static_cast<float>(phone.width),
                                       (p.y - span[0].y) / (span[2].y - span[0].y) * static_cast<float>(phone.height)};
            };
            int checked = 0;
            for (auto* rt : screen->sceneObject->GetComponentsInChildren<engine::RectTransform>()) {
                engine::GameObject* go = rt->GetGameObject();
                // Backgrounds and decoration may run under the notch; what the player has to press
                // or read may not.
                if (!go->GetComponent<engine::Button>() && !go->GetComponent<engine::Text>()) continue;
                auto corners = rt->GetWorldCorners();
                const engine::Vector2 lo = pixels(corners[0]), hi = pixels(corners[2]);
                // An element is skipped when it fills both width and height to within a pixel, as
                // a full-screen button does. A bar that is merely as wide as the screen is still
                // checked.
                if (hi.x - lo.x >= phone.width - 1 && hi.y - lo.y >= phone.height - 1) continue;  // a full-screen cover
                ++checked;
                const std::string element = where + "/" + go->GetName();
                // Half a pixel of slack on each side absorbs rounding in the canvas scale.
                EXPECT_GE(lo.x, safe.x - 0.5f) << element;
                EXPECT_GE(lo.y, safe.y - 0.5f) << element << " reaches into the home bar";
                EXPECT_LE(hi.x, safe.x + safe.width + 0.5f) << element;
                EXPECT_LE(hi.y, safe.y + safe.height + 0.5f) << element << " reaches into the notch band";
            }
            // Without this a screen with no button or text found would pass unchecked.
            EXPECT_GT(checked, 0) << where;
            UI()->CloseForName(name);
            engine::Ref<engine::GameObject> object = screen->sceneObject;
            ASSERT_TRUE(RunUntil([&] { return !object; })) << where << " was not destroyed";
        }
    }
    EXPECT_FALSE(log.Has("Skipped reference")) << "every adapter's path names an element of its template";
}

TEST_F(ScreensTest, AFingerOnTheJoystickAreaMovesTheHeroAndTheKnobStopsAtTheRadius) {
    BootToHall();
    StartBrawl();
    UseScriptedInput();
    JpyStickUI* stick = ShownStick();
    ASSERT_NE(stick, nullptr);
    Listen({"PlayerState"});
    engine::Transform* knob = stick->Get("stick")->GetTransform();
    // stickBK is 220 units wide, and the knob's radius of 150 is in the same units, so the path
    // below is written in units and scaled to pixels.
    const float perUnit = PixelsPerUnit(stick, "stickBK", 220);
    const engine::Vector2 from = Centre(stick, "jpyBG");
    // Down, then straight up to half the radius, to the radius, 30 pixels beyond, then up and right.
    const std::vector<engine::Vector2> path = {from,
                                               {from.x, from.y + 75 * perUnit},
                                               {from.x, from.y + 150 * perUnit},
                                               {from.x, from.y + 150 * perUnit + 30},
                                               {from.x + 30 * perUnit, from.y + 40 * perUnit}};
    // All five positions are queued first, one per frame; the test then plays them frame by frame
    // and looks at the knob after each.
    const int start = engine::Time::FrameCount() + 1;
    for (size_t i = 0; i < path.size(); ++i) Finger(start + static_cast<int>(i), path[i], i == 0 ? engine::TouchPhase::Began : engine::TouchPhase::Moved);
    player->Run(1);
    EXPECT_TRUE(RoleCtrl::I()->JoystickHeld());
    // Taken after the first frame, when the finger is down but has not moved yet.
    const engine::Vector3 base = stick->Get("stickBK")->GetTransform()->GetPosition();
    EXPECT_NEAR(base.x, from.x, 1.0f);  // the base jumped under the finger
    EXPECT_NEAR(base.y, from.y, 1.0f);
    player->Run(1);
    EXPECT_NEAR(knob->GetLocalPosition().y, 75.0f, 0.05f);
    player->Run(1);
    EXPECT_NEAR(knob->GetLocalPosition().y, 150.0f, 0.05f);
    player->Run(1);
    // The finger is 30 pixels past the radius here. The comparison is stricter than the ones
    // before it, since a clamped knob must sit on the limit and not merely near it.
    EXPECT_FLOAT_EQ(knob->GetLocalPosition().y, 150.0f) << "beyond the radius the knob stays on it";
    player->Run(1);
    EXPECT_TRUE(Heard("PlayerState:Move"));
    // The last point lies 30 units right and 40 up of the start, a distance of 50, so the
    // normalised direction is (30/50, 40/50) = (0.6, 0.8).
    EXPECT_NEAR(lastDirection.x, 0.6f, 1e-3f);
    EXPECT_NEAR(lastDirection.y, 0.8f, 1e-3f);
    // The direction arrow turns towards the finger (clockwise from up).
    const float z = stick->Get("Bging")->GetTransform()->GetEulerAngles().z;
    // The angle from straight up is atan(30/40) = 36.87 degrees. Clockwise is negative around z,
    // and adding 360 before fmod lets -36.87 and 323.13 count as the same turn.
    EXPECT_NEAR(std::fmod(z + 360.0f, 360.0f), 360.0f - 36.8699f, 0.05f);
    Finger(engine::Time::FrameCount() + 1, path.back(), engine::TouchPhase::Ended);
    player->Run(2);
    ASSERT_FALSE(heard.empty());
    // The last message is the one that counts: without a closing Idle the hero would keep running
    // after the finger is lifted.
    EXPECT_EQ(heard.back(), "PlayerState:Idle");
    EXPECT_FALSE(RoleCtrl::I()->JoystickHeld());
    EXPECT_EQ(knob->GetLocalPosition().x, 0.0f);
    EXPECT_EQ(knob->GetLocalPosition().y, 0.0f);
}

TEST_F(ScreensTest, AButtonOfAnotherScreenUnderTheJoystickAreaTakesThePressAndTheJoystickStaysStill) {
    BootToHall();
    StartBrawl();
    UseScriptedInput();
    JpyStickUI* stick = ShownStick();
    ASSERT_NE(stick, nullptr);
    // A button of another screen, drawn below the battle screen, under the joystick area.
    engine::GameObject* other = engine::GameObject::Create("OtherScreenBtn");
    // The same parent and the first sibling place put this button beneath the whole battle screen,
    // so the joystick area gets the touch first and has to pass it on.
    other->GetTransform()->SetParent(stick->sceneObject->GetTransform()->GetParent(), false);
    other->GetTransform()->SetAsFirstSibling();
    auto* rect = other->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({200, 200});
    // The image gives the button something a touch can hit; a bare rect would not be found under
    // the finger.
    other->AddComponent<engine::Image>();
    int clicks = 0;
    other->AddComponent<engine::Button>()->onClick.AddListener([&clicks] { ++clicks; });
    const engine::Vector2 at = Centre(stick, "jpyBG");
    other->GetTransform()->SetPosition({at.x, at.y, 0});
    Listen({"PlayerState"});
    const int start = engine::Time::FrameCount() + 1;
    Finger(start, at, engine::TouchPhase::Began);
    Finger(start + 1, {at.x, at.y + 60}, engine::TouchPhase::Moved);
    player->Run(2);
    // The finger has not been lifted yet, so the click is delivered by the press itself and not by
    // a release.
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(RoleCtrl::I()->JoystickHeld());
    EXPECT_FALSE(Heard("PlayerState:Move")) << "a drag after a forwarded press moves nothing";
    // The gesture is finished so that no touch is left hanging when the test ends.
    Finger(engine::Time::FrameCount() + 1, {at.x, at.y + 60}, engine::TouchPhase::Ended);
    player->Run(2);
}

TEST_F(ScreensTest, TheButtonsOfTheBattleScreenSendTheHerosMessagesAndTheAttackCoolsDown) {
    BootToHall();
    MVRModule::GameData()->FinishGameNum(1);  // past the first match: every button shows
    StartBrawl();
    UseScriptedInput();
    JpyStickUI* stick = ShownStick();
    ASSERT_NE(stick, nullptr);
    Listen({"HeroAttack", "HeroSprint", "HeroJump", "HeroDance"});
    const std::pair<const char*, const char*> buttons[] = {
        {"btn_Atk", "HeroAttack"}, {"btn_AddSpeed", "HeroSprint"}, {"btn_jump", "HeroJump"}, {"danceBtn", "HeroDance"}};
    for (const auto& [outlet, message] : buttons) {
        heard.clear();
        Tap(stick, outlet);
        // The whole list is compared, so a tap that sends its message twice, or another button's
        // message as well, fails too.
        EXPECT_EQ(heard, std::vector<std::string>{message}) << outlet;
    }
    EXPECT_EQ(GameCtrl::I()->TempData->GameClickDanceNum, 1);
    // The attack cools down for 2 s of game time: a second tap does nothing, its overlay empties.
    EXPECT_TRUE(stick->AttackCooling());
    heard.clear();
    Tap(stick, "btn_Atk");
    EXPECT_TRUE(heard.empty());
    // The four taps and the second attack tap took two frames each, at most 10 frames or 0.2 s of
    // the 2 s, so well over half of the overlay must still be there.
    EXPECT_GT(stick->Get<engine::Image>("Atkcd")->GetFillAmount(), 0.5f);
    // 100 frames are 2 s, which together with the frames already played goes past the end of the
    // cool-down.
    player->Run(100);
    EXPECT_FALSE(stick->AttackCooling());
    EXPECT_EQ(stick->Get<engine::Image>("Atkcd")->GetFillAmount(), 0.0f);
    // A deflection makes the attack ready at once.
    Tap(stick, "btn_Atk");
    EXPECT_TRUE(stick->AttackCooling());
    // The message comes right after the tap, with nearly the full cool-down left, so nothing but
    // the message can have ended it. Its spelling is part of the contract.
    GameFramework::MsgDispatcher::SendMessage("HeroAttackSucces");
    EXPECT_FALSE(stick->AttackCooling());
}

TEST_F(ScreensTest, ASkillSeriesCountsItsPressesAndThenCoolsDown) {
    struct Case {
        const char* name;
        int continuous;   // skillContinuousCount
        int window;       // skillTimeUp, seconds
        int isPassive;
        int presses;      // inside the window
        bool coolingAfterPresses;
        int sprints;      // "HeroSprint" sent
    };
    // A series starts its cool-down with its last allowed press: one of one or three of three cool
    // at once, two of three wait for the window to end. A passive skill sends nothing and does not
    // cool however often it is pressed.
    const Case cases[] = {
        {"one press", 1, 3, 0, 1, true, 1},
        {"third of three", 3, 3, 0, 3, true, 3},
        {"two of three", 3, 3, 0, 2, false, 2},
        {"passive", 1, 3, 1, 2, false, 0},
    };
    for (const Case& c : cases) {
        BootToHall();
        StartBrawl();
        auto skill = ConfigMgr::I()->GetSkillcfg(ChangeSkinCtr::I()->GetNowUseId(ChangeSkinEnum::Skill));
        ASSERT_TRUE(skill) << c.name;
        // The row is changed after the match has started, so the screen has to see these values
        // through the table row when the button is pressed.
        skill->skillContinuousCount = c.continuous;
        skill->skillTimeUp = c.window;
        skill->isPassive = c.isPassive;
        skill->coolTime = 4;
        JpyStickUI* stick = GameUI::Get<JpyStickUI>();
        heard.clear();
        Listen({"HeroSprint"});
        // No frame runs between the presses, so all of them fall inside the window whatever its
        // length.
        for (int i = 0; i < c.presses; ++i) stick->ClickSkill();
        EXPECT_EQ(stick->SkillCooling(), c.coolingAfterPresses) << c.name;
        EXPECT_EQ(static_cast<int>(heard.size()), c.sprints) << c.name;
        if (!c.isPassive && !c.coolingAfterPresses) {
            // 3 s at 50 frames a second plus 2 spare frames make 152. This covers the series that
            // was broken off and has to cool down without its last press.
            player->Run(c.window * 50 + 2);  // the window ends: the cool-down starts
            EXPECT_TRUE(stick->SkillCooling()) << c.name;
        }
        if (!c.isPassive) {
            // The cool-down set above is 4 s, so 205 frames reach 0.1 s past its end.
            player->Run(4 * 50 + 5);
            EXPECT_FALSE(stick->SkillCooling()) << c.name;
            // A finished cool-down has to put the counter back to -2, not to 0 or to the full
            // count.
            EXPECT_EQ(stick->SkillUsesLeft(), -2) << c.name;
        }
        // Listeners are identified by owner and name, so an empty callback is enough to remove
        // one. Left in place, it could record each press of the next case a second time.
        GameFramework::MsgDispatcher::RemoveEventListener("HeroSprint", GameFramework::EventHandler::From(this, "HeroSprint", {}));
        // A restart gives the next case a fresh player, without the match and the cool-down of
        // this one.
        StopPlayer();
        StartPlayer();
    }
}

TEST_F(ScreensTest, TheCountersTheTipsAndTheGuideFlagOfTheBattleScreen) {
    BootToHall();
    StartBrawl();
    JpyStickUI* stick = GameUI::Get<JpyStickUI>();
    ASSERT_NE(stick, nullptr);
    auto* lang = GameFramework::GameFrameEntry::GetModule<GameFramework::LangModule>();
    {
        LogLines log;
        // The arguments are the total, the number still alive and the kills: 6, 3 and 1 give the
        // text "3/6" and the kill count "1". The second message repeats the kill count, so it must
        // not be announced again.
        GameFramework::MsgDispatcher::SendMessage("RefreshPlayCount", GameFramework::ObjectArray{6, 4, 1});
        GameFramework::MsgDispatcher::SendMessage("RefreshPlayCount", GameFramework::ObjectArray{6, 3, 1});
        GameFramework::MsgDispatcher::SendMessage("RefreshPlayCount", GameFramework::ObjectArray{6});  // too short: ignored
        EXPECT_EQ(stick->Get<engine::Text>("playCount")->GetText(), "3/6");
        EXPECT_EQ(stick->Get<engine::Text>("killCount")->GetText(), "1");
        // The announcement of one kill (sound 125), once for the same count.
        EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(), [](const std::string& l) { return l.find("125") != std::string::npos; }), 1);
    }
    auto* tip = stick->Get<engine::Text>("AtkTip");
    stick->ShowKillTip("Hawk");
    EXPECT_EQ(tip->GetText(), lang->GetFormat("game01", {"Hawk"}));
    player->Run(100);  // 2 s
    stick->ShowKillTip("Owl");
    EXPECT_EQ(tip->GetText(), lang->GetFormat("game01", {"Owl"}));
    // A tip lasts more than 2 s and at most 3.1 s. The first tip's time therefore ran out during
    // this wait, and a timer left over from it would have wiped the second tip early.
    player->Run(100);  // 4 s after the first, 2 s after the second
    EXPECT_EQ(tip->GetText(), lang->GetFormat("game01", {"Owl"}));
    // 155 frames, or 3.1 s, have now passed since the second tip, which has to clear itself.
    player->Run(55);
    EXPECT_EQ(tip->GetText(), "");
    stick->ShowBattleTip();
    EXPECT_EQ(stick->Get<engine::Text>("LastBattleTip")->GetText(), lang->Get("game02"));
}

TEST_F(ScreensTest, OnTheFirstMatchWithTheGuideFlagTheJumpAndSkillButtonsAreHidden) {
    BootToHall();
    // Both the match count and the guide flag are set before the brawl starts, because the battle
    // screen has to find them when it opens. Either one alone is not what this test covers.
    MVRModule::GameData()->FinishGameNum(0);
    MVRModule::LocalData()->SetBoolSaved(BoolSaved::IsNeedGuide, true);
    StartBrawl();
    JpyStickUI* stick = GameUI::Get<JpyStickUI>();
    ASSERT_NE(stick, nullptr);
    EXPECT_FALSE(stick->Get("btn_jump")->ActiveSelf());
    EXPECT_FALSE(stick->Get("btn_AddSpeed")->ActiveSelf());
    EXPECT_TRUE(stick->Get("btn_Atk")->ActiveSelf());
}

TEST_F(ScreensTest, TheMatchMakingCardsConnectOneByOneThenTheCountDownStartsTheMatch) {
    BootToHall();
    LogLines log;
    // The match is started directly and not through StartBrawl, so that the test can watch the
    // steps before the Start state.
    RazudGameCtrl::I()->Init(GameMode::Brawl);
    MatchUI* match = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        match = GameUI::Get<MatchUI>();
        return match && !match->Cards().empty();
    }));
    // Everyone in the enemy list gets a card, plus one for the hero, who takes the first place.
    const int n = static_cast<int>(RoleCtrl::I()->m_allEnemyCfgs.size()) + 1;
    EXPECT_EQ(static_cast<int>(match->Cards().size()), n);
    EXPECT_EQ(match->Cards()[0]->RoleId(), ChangeSkinCtr::I()->GetNowUseId(ChangeSkinEnum::Exterio));
    EXPECT_FALSE(match->Get("roleItem")->ActiveSelf()) << "the template card hides once cards exist";
    EXPECT_EQ(match->Connected(), 1) << "the hero's card connects at once";
    // The delay grows by at most 0.2 s per card after the hero's: with 6 cards the last one
    // connects no later than 1 s.
    EXPECT_LE(match->LongestDelay(), (n - 1) * 0.2f);
    ASSERT_TRUE(RunUntil([&] { return match->Connected() == n; }));
    auto* lang = GameFramework::GameFrameEntry::GetModule<GameFramework::LangModule>();
    EXPECT_EQ(match->Get<engine::Text>("nowNumTT")->GetText(),
              lang->GetFormat("wait01", {"  " + std::to_string(n) + "/" + std::to_string(n)}));
    EXPECT_NE(State(), RazudGameState::Start) << "the count-down comes first";
    ASSERT_TRUE(RunUntil([this] { return State() == RazudGameState::Start; }));
    EXPECT_FALSE(GameUI::IsOpen<MatchUI>());
    // The id is searched together with the full-width colon the log writes before it, so the same
    // digits elsewhere in a line are not counted.
    const auto count = [&log](const char* id) {
        return std::count_if(log.lines.begin(), log.lines.end(), [id](const std::string& l) { return l.find(std::string("：") + id) != std::string::npos; });
    };
    EXPECT_EQ(count("157"), 3) << "3, 2, 1";
    EXPECT_EQ(count("158"), 1) << "go";
    EXPECT_TRUE(log.Has("SK__匹配界面开始动画True"));
}

TEST_F(ScreensTest, TheReviveOfferIsFreeTheFirstTimeThenAVideoAndTenSecondsGiveUp) {
    // Wait leaves the offer unanswered, so that the test can answer it itself and later let its
    // time run out.
    ReviveAnswer::kind = ReviveAnswer::Kind::Wait;
    BootToHall();
    UseScriptedInput();
    engine::GameObject* lamp = engine::GameObject::Create("MainLighe");
    auto* light = lamp->AddComponent<engine::Light>();
    // Red starts at 1 and green at 0.9, so both directions can be seen: red drops to 0x7B / 255,
    // about 0.48, while the offer is open, and green is back at 0.9 after it closes.
    light->SetColor({1, 0.9f, 0.8f, 1});
    // The free revive needs this flag. Accepting the offer clears it, which is why the second
    // offer below asks for a video.
    MVRModule::LocalData()->SetBoolSaved(BoolSaved::IsFirstReviveFree, true);
    MVRModule::GameData()->FinishGameNum(5);
    StartBrawl();
    RazudGameCtrl::I()->ChangeGameState(RazudGameState::Pause, 0);
    ReviveUI* revive = nullptr;
    // The single equals sign is meant: each try stores the screen it finds, so the pointer is
    // filled in when the wait ends.
    ASSERT_TRUE(RunUntil([&] { return (revive = GameUI::Get<ReviveUI>()) && revive->sceneObject; }));
    EXPECT_EQ(revive->Get<MVRVideoBtn>("reviveBtn")->State(), MVRVideoBtn::VideoBtnState::Free);
    EXPECT_EQ(revive->Get<engine::Text>("timeTxt")->GetText(), "10");
    EXPECT_NEAR(light->GetColor().r, 0x7B / 255.0f, 1e-3f);
    // Without the SDK layer the video button hides itself: its free grant is handed over directly.
    revive->OnVideoResult(true);
    EXPECT_EQ(State(), RazudGameState::Start);
    EXPECT_EQ(GameCtrl::I()->TempData->ReviveNum, 1);
    EXPECT_FALSE(MVRModule::LocalData()->GetBoolSaved(BoolSaved::IsFirstReviveFree));
    ASSERT_TRUE(RunUntil([] { return !GameUI::IsOpen<ReviveUI>(); }));
    player->Run(2);
    EXPECT_FLOAT_EQ(light->GetColor().g, 0.9f) << "the light comes back when the screen closes";

    // The next offer needs a video; nobody presses: after 10 s the hero dies and the match is lost.
    RazudGameCtrl::I()->ChangeGameState(RazudGameState::Pause, 0);
    ASSERT_TRUE(RunUntil([&] { return (revive = GameUI::Get<ReviveUI>()) && revive->sceneObject; }));
    EXPECT_EQ(revive->Get<MVRVideoBtn>("reviveBtn")->State(), MVRVideoBtn::VideoBtnState::Video);
    std::vector<std::string> shown;
    ASSERT_TRUE(player->RunUntil(
        [&] {
            // The screen is looked up anew on every try because it closes itself when the time is
            // up, possibly before the state turns to Lose. A text is stored when it differs from
            // the last one, which reduces many frames to one entry per second.
            if (auto* ui = GameUI::Get<ReviveUI>(); ui && ui->sceneObject) {
                const std::string t = ui->Get<engine::Text>("timeTxt")->GetText();
                if (shown.empty() || shown.back() != t) shown.push_back(t);
            }
            return State() == RazudGameState::Lose;
        },
        1200));
    // The list stops at "1": the match is lost when the count runs out, and a "0" must not be
    // shown before that.
    EXPECT_EQ(shown, (std::vector<std::string>{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1"}));
    EXPECT_FALSE(GameUI::IsOpen<ReviveUI>());
    // The lamp is removed so that it is not left in the scene for others to find.
    engine::Object::Destroy(lamp);
}

TEST_F(ScreensTest, TheQuitButtonGivesUpAndASceneWithoutTheLightWorks) {
    ReviveAnswer::kind = ReviveAnswer::Kind::Wait;
    BootToHall();
    UseScriptedInput();
    MVRModule::GameData()->FinishGameNum(5);
    StartBrawl();
    RazudGameCtrl::I()->ChangeGameState(RazudGameState::Pause, 0);
    ReviveUI* revive = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (revive = GameUI::Get<ReviveUI>()) && revive->sceneObject; }));
    // Nothing here creates the lamp, so opening and closing the offer also has to work when there
    // is no light to dim.
    Tap(revive, "quitbtn");
    EXPECT_EQ(State(), RazudGameState::Lose);
    EXPECT_EQ(GameCtrl::I()->TempData->ReviveNum, 0);
}

TEST_F(ScreensTest, TheHallsFirstStartOpensTheGuideAndTheNextStartsAMatch) {
    BootToHall();
    // The value reads the other way round than its name suggests: false is a record that has not
    // been through the guide, and opening the guide turns it to true, as checked below.
    MVRModule::GameData()->IsFirstEnterGame(false);  // a fresh record
    UseScriptedInput();
    HallUI* hall = GameUI::Get<HallUI>();
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(hall->sceneObject); }));
    Tap(hall, "scrimmage_Btn");
    EXPECT_FALSE(GameUI::IsOpen<HallUI>());
    GuideSoloUI* guide = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (guide = GameUI::Get<GuideSoloUI>()) && guide->sceneObject; }));
    EXPECT_EQ(guide->Mode(), GameMode::Teaching);
    EXPECT_TRUE(MVRModule::GameData()->IsFirstEnterGame());
    // Closing the guide that came from the hall starts the match, in the mode the guide was opened
    // with.
    Tap(guide, "close_Btn");
    ASSERT_TRUE(RunUntil([this] { return State() == RazudGameState::Start; }));
    EXPECT_EQ(RazudGameCtrl::I()->m_gameMode, GameMode::Teaching);
}

TEST_F(ScreensTest, PressingTheHallsStartButtonShrinksItToEightTenthsAndTheReleaseRestoresIt) {
    BootToHall();
    UseScriptedInput();
    HallUI* hall = GameUI::Get<HallUI>();
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(hall->sceneObject); }));
    engine::GameObject* start = hall->Get("scrimmage_Btn");
    ASSERT_NE(start, nullptr);
    ASSERT_NE(start->GetComponent<GameFramework::ButtonScale>(), nullptr);
    engine::Transform* t = start->GetTransform();
    // The template's own scale is the reference, so the factors hold even if it is not 1.
    const engine::Vector3 rest = t->GetLocalScale();
    const engine::Vector2 centre = Centre(hall, "scrimmage_Btn");
    const engine::Vector2 away{centre.x, centre.y + 600};   // off the button: the release clicks nothing
    const struct {
        bool interactable;
        float pressed;   // the factor on the resting scale while the finger is down
    } cases[] = {{true, 0.8f}, {false, 1.0f}};
    // Each round ends with the button back at rest, which the next one needs as its starting
    // point. The second round proves that a button that cannot be pressed does not move either.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.interactable ? "interactable" : "not interactable");
        start->GetComponent<engine::Button>()->SetInteractable(c.interactable);
        const int down = engine::Time::FrameCount() + 1;
        Finger(down, centre, engine::TouchPhase::Began);
        // Three frames are at most 0.06 s of the 0.1 s, so the scale must lie strictly between
        // rest and eight tenths. A jump straight to the end would fail here.
        player->Run(3);   // under way: 0.1 s to the pressed scale
        if (c.interactable) {
            EXPECT_LT(t->GetLocalScale().x, rest.x);
            EXPECT_GT(t->GetLocalScale().x, rest.x * 0.8f);
        }
        // Eight frames, 0.16 s in all, are enough for the movement to finish.
        player->Run(5);
        EXPECT_NEAR(t->GetLocalScale().x, rest.x * c.pressed, 1e-4f);
        EXPECT_NEAR(t->GetLocalScale().y, rest.y * c.pressed, 1e-4f);
        EXPECT_NEAR(t->GetLocalScale().z, rest.z * c.pressed, 1e-4f);
        Finger(engine::Time::FrameCount() + 1, away, engine::TouchPhase::Moved);
        // The finger slides off before it is lifted, and ten frames then leave 0.2 s for the way
        // back to the resting scale.
        Finger(engine::Time::FrameCount() + 2, away, engine::TouchPhase::Ended);
        player->Run(10);
        EXPECT_NEAR(t->GetLocalScale().x, rest.x, 1e-4f);
        EXPECT_NEAR(t->GetLocalScale().y, rest.y, 1e-4f);
        EXPECT_TRUE(GameUI::IsOpen<HallUI>());   // released off the button: no match starts
    }
}

TEST_F(ScreensTest, TheGuidesCloseWaitsForTheMatchSceneAndFromTheBattleScreenStartsNothing) {
    BootToHall(true);
    GuideSoloUI* guide = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (guide = GameUI::Get<GuideSoloUI>()) && guide->sceneObject; }));
    const RazudGameState was = State();
    // The state field is written directly so that no transition runs. The saved state goes back
    // the same way before the second try, which has to succeed on an otherwise unchanged game.
    RazudGameCtrl::I()->m_GameState = RazudGameState::Init;
    guide->ClickStart();
    EXPECT_TRUE(GameUI::IsOpen<GuideSoloUI>()) << "ignored while the match scene is not ready";
    RazudGameCtrl::I()->m_GameState = was;
    guide->ClickStart();
    EXPECT_FALSE(GameUI::IsOpen<GuideSoloUI>());
    ASSERT_TRUE(RunUntil([this] { return State() == RazudGameState::Start; }));
    // The battle screen's guide button opens it as a help page: closing it starts nothing.
    GameUI::Get<JpyStickUI>()->ClickGuide();
    // The first guide was closed, so the pointer is fetched again for the new one.
    ASSERT_TRUE(RunUntil([&] { return (guide = GameUI::Get<GuideSoloUI>()) && guide->sceneObject; }));
    EXPECT_FALSE(guide->StartedFromLaunch());
    // The state alone would not show a restart that had already come back to Start, so entries
    // into Init are counted as well.
    const int starts = journal.Count(RazudGameState::Init);
    guide->ClickStart();
    player->Run(5);
    EXPECT_EQ(journal.Count(RazudGameState::Init), starts);
    EXPECT_EQ(State(), RazudGameState::Start);
}

// The remove-ads button was bound again by each "BuyADS" (one runs at creation), so a tap sent
// its report and played the click twice.
TEST_F(ScreensTest, TheRemoveAdsButtonIsBoundOnceAndHidesOnceAdsAreRemoved) {
    BootToHall();
    HallUI* hall = GameUI::Get<HallUI>();
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(hall->sceneObject); }));
    auto* button = hall->Get<engine::Button>("removeAdsBtn");
    ASSERT_NE(button, nullptr);
    // One exactly: the message handled during creation must not have added a second listener.
    EXPECT_EQ(button->onClick.GetListenerCount(), 1);
    GameFramework::MsgDispatcher::SendMessage("BuyADS");
    GameFramework::MsgDispatcher::SendMessage("BuyADS");
    EXPECT_EQ(button->onClick.GetListenerCount(), 1);
    EXPECT_TRUE(button->GetGameObject()->ActiveSelf());
    // The flag is saved before the message, since the hall decides whether to show the button when
    // it handles "BuyADS".
    MVRModule::LocalData()->SetBoolSaved(BoolSaved::IsBuyADFree, true);
    GameFramework::MsgDispatcher::SendMessage("BuyADS");
    EXPECT_FALSE(button->GetGameObject()->ActiveSelf());
}

TEST_F(ScreensTest, AStoreOfferWhoseEndTimeHasPassedLosesItWithinASecond) {
    BootToHall();
    int goods = 0;
    // The last matching row wins; any timed offer will do, and 0 stands for none found.
    for (const auto& [id, row] : ConfigMgr::I()->dicStore)
        if (row && row->storeType == 3) goods = id;
    ASSERT_NE(goods, 0) << "the store table has a timed offer";
    StoreData* store = MVRModule::GameData()->GetStoreData();
    // Times are in milliseconds: now - 1000 lies one second back and now + 3600 * 1000 an hour
    // ahead.
    const std::int64_t now = MVR::TimeUtils::GetCurrentTimeZone();
    store->SetEndTime(goods, now - 1000);
    // Still true although the time is over: the end time is removed by a check that runs as the
    // game runs, not by asking for it.
    EXPECT_TRUE(store->IsCDTime(goods));
    // 55 frames are 1.1 s, enough for a check made once a second to come round at least once.
    player->Run(55);
    EXPECT_FALSE(store->IsCDTime(goods));
    store->SetEndTime(goods, now + 3600 * 1000);
    player->Run(55);
    EXPECT_TRUE(store->IsCDTime(goods)) << "a running offer keeps its end time";
}

TEST_F(ScreensTest, TheGameOverButtonsEndTheMatchAndLeadBackToTheHall) {
    BootToHall();
    UseScriptedInput();
    HallUI* hall = GameUI::Get<HallUI>();
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(hall->sceneObject); }));
    Tap(hall, "scrimmage_Btn");
    EXPECT_FALSE(GameUI::IsOpen<HallUI>());
    ASSERT_TRUE(RunUntil([this] { return State() == RazudGameState::Start; }));
    RoleCtrl::I()->Player()->ChangeState(StateId::Dead);
    ASSERT_TRUE(RunUntil([] { return GameUI::Get<GameOverUI>() && static_cast<bool>(GameUI::Get<GameOverUI>()->sceneObject); }));
    auto* over = GameUI::Get<GameOverUI>();
    EXPECT_EQ(over->Get<engine::Text>("killNum")->GetText(), std::to_string(over->Data().m_DeadCount));
    // The result screen takes no press while it is hidden, so a tap sent before this wait would be
    // lost and the screen would stay open.
    WaitResultShown();
    Tap(over, "close_Btn");
    EXPECT_FALSE(GameUI::IsOpen<GameOverUI>());
    // The way back to the hall goes through the Enter state, and the battle screen must be gone by
    // then.
    EXPECT_TRUE(RunUntil([this] { return State() == RazudGameState::Enter; }));
    EXPECT_FALSE(GameUI::IsOpen<JpyStickUI>());
    EXPECT_TRUE(GameUI::IsOpen<HallUI>());
}

} // namespace
} // namespace matchtest
