// InputManager: replayed touch, mouse and key scripts turned into events, click thresholds,
// multi-touch and scale, listener lists, shutdown and the self-recreating instance.

#include "framework/kernel/InputManager.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/player/Player.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace GameFramework {
namespace {

using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;
using Journal = std::vector<std::string>;

std::string Num(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

std::string Point(const char* name, float x, float y) { return std::string(name) + " " + Num(x) + "," + Num(y); }

std::string Touches(const char* name, int count, const std::vector<MulTouchData>& touches) {
    std::string text = std::string(name) + " " + std::to_string(count) + " [";
    for (const MulTouchData& t : touches) text += " " + std::to_string(t.id) + ":" + Num(t.x) + "," + Num(t.y);
    return text + " ]";
}

std::string Keys(const std::vector<KeyCode>& keys) {
    std::string text = "hold";
    for (KeyCode k : keys) text += " " + std::to_string(static_cast<int>(k));
    return text;
}

std::string Key(const char* name, KeyCode key) { return std::string(name) + " " + std::to_string(static_cast<int>(key)); }

engine::Touch TouchAt(int finger, Vector2 position, TouchPhase phase) { return {finger, position, Vector2::Zero(), phase}; }

engine::InputFrame TouchFrame(std::vector<engine::Touch> touches) {
    engine::InputFrame frame;
    frame.touches = std::move(touches);
    return frame;
}

engine::InputFrame MouseFrame(Vector3 position, bool held, float wheel = 0.0f) {
    engine::InputFrame frame;
    frame.mousePosition = position;
    frame.mouseButtons[0] = held;
    frame.scrollWheel = wheel;
    return frame;
}

engine::InputFrame KeyFrame(std::vector<engine::KeyEvent> events) {
    engine::InputFrame frame;
    frame.keyEvents = std::move(events);
    return frame;
}

/// Writes every event of the instance into a journal.
class InputManagerTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Debug::SetEcho(false); }

    void TearDown() override {
        if (InputManager* manager = InputManager::Instance()) manager->Shutdown();
        player.reset();
        engine::Debug::SetEcho(true);
    }

    /// A player of `platform` replaying `script`, and an instance with every event journalled.
    void Start(engine::RuntimePlatform platform = engine::RuntimePlatform::Android) {
        engine::PlayerSettings settings;
        settings.platform = platform;
        player.emplace(settings);
        script = std::make_shared<engine::ScriptedInput>();
        player->SetInputSource(script);
        manager = InputManager::Instance();
        SubscribeAll();
    }

    void SubscribeAll() {
        InputManager::AddTouchBeginListener(PointListener("begin"));
        InputManager::AddTouchHoldListener(PointListener("hold"));
        InputManager::AddTouchMoveListener(PointListener("move"));
        InputManager::AddTouchEndListener(PointListener("end"));
        InputManager::AddClickListener(PointListener("click"));
        InputManager::AddMulTouchHoldListener(TouchesListener("mulHold"));
        InputManager::AddMulTouchMoveListener(TouchesListener("mulMove"));
        InputManager::AddMulTouchEndListener(OnMulTouchEndHandle::From(this, "mulEnd", [this] { journal.push_back("mulEnd"); }));
        InputManager::AddScaleListener(
            OnScaleHandle::From(this, "scale", [this](float d) { journal.push_back("scale " + Num(d)); }));
        InputManager::AddKeyDownListener(OnKeyHandle::From(this, "down", [this](KeyCode k) { journal.push_back(Key("down", k)); }));
        InputManager::AddKeyUpListener(OnKeyHandle::From(this, "up", [this](KeyCode k) { journal.push_back(Key("up", k)); }));
        InputManager::AddKeyHoldListener(
            OnKeyHoldHandle::From(this, "keyHold", [this](const std::vector<KeyCode>& keys) { journal.push_back(Keys(keys)); }));
    }

    OnTouchHandle PointListener(const char* name) {
        return OnTouchHandle::From(this, name, [this, name](float x, float y) { journal.push_back(Point(name, x, y)); });
    }
    OnMulTouchHandle TouchesListener(const char* name) {
        return OnMulTouchHandle::From(this, name, [this, name](int count, const std::vector<MulTouchData>& touches) {
            journal.push_back(Touches(name, count, touches));
        });
    }

    /// Runs one frame and answers what it raised.
    Journal Frame() {
        journal.clear();
        player->Step();
        return journal;
    }

    std::optional<engine::Player> player;
    std::shared_ptr<engine::ScriptedInput> script;
    InputManager* manager = nullptr;
    Journal journal;
};

TEST_F(InputManagerTest, UsageTapRaisesBeginThenEndAndClickThenCloses) {
    Start();
    script->Tap(1, {100, 200});

    EXPECT_EQ(Frame(), (Journal{"begin 100,200"}));
    EXPECT_EQ(manager->MulTouchLen(), 1);
    EXPECT_EQ(Frame(), (Journal{"end 100,200", "click 100,200"}));
    EXPECT_EQ(Frame(), (Journal{"mulEnd"}));
    EXPECT_EQ(manager->MulTouchLen(), 0);
    EXPECT_EQ(Frame(), Journal{});
    EXPECT_FLOAT_EQ(manager->MouseX(), 100.0f);
    EXPECT_FLOAT_EQ(manager->MouseY(), 200.0f);
}

struct ClickCase {
    engine::RuntimePlatform platform;
    float releaseOffset;  ///< pixels between press and release
    Journal release;      ///< what the release frame raises
};

class InputClickThreshold : public InputManagerTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(InputClickThreshold, ReleaseCloserThanMoveStepClicks) {
    const ClickCase& c = GetParam();
    Start(c.platform);
    const Vector2 press{100, 100};
    const Vector2 release{100 + c.releaseOffset, 100};
    if (engine::Application::IsMobilePlatform()) {
        script->At(1, TouchFrame({TouchAt(0, press, TouchPhase::Began)}));
        script->At(2, TouchFrame({TouchAt(0, release, TouchPhase::Ended)}));
    } else {
        script->At(1, MouseFrame({press.x, press.y, 0}, true));
        script->At(2, MouseFrame({release.x, release.y, 0}, false));
    }
    EXPECT_EQ(Frame(), (Journal{"begin 100,100"}));
    EXPECT_EQ(Frame(), c.release);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InputClickThreshold,
    ::testing::Values(
        // A touch ends before it clicks; the mouse clicks before it ends.
        ClickCase{engine::RuntimePlatform::Android, 49, {"end 149,100", "click 149,100"}},
        ClickCase{engine::RuntimePlatform::Android, 50, {"end 150,100"}},
        ClickCase{engine::RuntimePlatform::IPhonePlayer, 49, {"end 149,100", "click 149,100"}},
        ClickCase{engine::RuntimePlatform::LinuxPlayer, 49, {"click 149,100", "end 149,100"}},
        ClickCase{engine::RuntimePlatform::LinuxPlayer, 50, {"end 150,100"}},
        ClickCase{engine::RuntimePlatform::WindowsEditor, 0, {"click 100,100", "end 100,100"}}));

TEST_F(InputManagerTest, SingleTouchPhasesMapToTheirEvents) {
    Start();
    script->At(1, TouchFrame({TouchAt(0, {10, 10}, TouchPhase::Began)}));
    script->At(2, TouchFrame({TouchAt(0, {10, 10}, TouchPhase::Stationary)}));
    script->At(3, TouchFrame({TouchAt(0, {30, 10}, TouchPhase::Moved)}));
    script->At(4, TouchFrame({TouchAt(0, {30, 10}, TouchPhase::Canceled)}));
    script->Drag(5, {0, 0}, {90, 0}, 3);

    EXPECT_EQ(Frame(), (Journal{"begin 10,10"}));
    EXPECT_EQ(Frame(), (Journal{"hold 10,10"}));
    EXPECT_EQ(Frame(), (Journal{"move 30,10"}));
    EXPECT_EQ(Frame(), Journal{});
    EXPECT_EQ(Frame(), (Journal{"begin 0,0"}));
    EXPECT_EQ(manager->PressPosition().x, 0.0f);
    EXPECT_EQ(Frame(), (Journal{"move 30,0"}));
    EXPECT_EQ(Frame(), (Journal{"move 60,0"}));
    EXPECT_EQ(Frame(), (Journal{"move 90,0"}));
    // Dragged 90 pixels from the press: no click.
    EXPECT_EQ(Frame(), (Journal{"end 90,0"}));
    EXPECT_EQ(Frame(), (Journal{"mulEnd"}));
}

TEST_F(InputManagerTest, PinchWideningByHundredPixelsScalesByTwo) {
    Start();
    script->At(1, TouchFrame({TouchAt(0, {100, 100}, TouchPhase::Began), TouchAt(1, {200, 100}, TouchPhase::Began)}));
    script->At(2, TouchFrame({TouchAt(0, {50, 100}, TouchPhase::Moved), TouchAt(1, {250, 100}, TouchPhase::Moved)}));
    script->At(3, TouchFrame({TouchAt(0, {0, 100}, TouchPhase::Moved), TouchAt(1, {250, 100}, TouchPhase::Stationary)}));
    script->At(4, TouchFrame({TouchAt(0, {100, 100}, TouchPhase::Moved), TouchAt(1, {250, 100}, TouchPhase::Stationary)}));

    EXPECT_EQ(Frame(), (Journal{"mulHold 2 [ 0:100,100 1:200,100 ]"}));
    EXPECT_EQ(Frame(), (Journal{"mulMove 2 [ 0:50,100 1:250,100 ]", "scale 2"}));
    EXPECT_FLOAT_EQ(manager->ScaleDelta(), 2.0f);
    EXPECT_EQ(manager->MulTouchLen(), 2);
    // One finger moving is enough for a move; narrowing gives a negative scale.
    EXPECT_EQ(Frame(), (Journal{"mulMove 2 [ 0:0,100 1:250,100 ]", "scale 1"}));
    EXPECT_EQ(Frame(), (Journal{"mulMove 2 [ 0:100,100 1:250,100 ]", "scale -2"}));
    EXPECT_EQ(manager->Touches(), (std::vector<MulTouchData>{{0, 100, 100}, {1, 250, 100}}));
}

TEST_F(InputManagerTest, PinchWithoutScaleListenersComputesNoScale) {
    Start();
    manager->Shutdown();
    InputManager::AddMulTouchMoveListener(TouchesListener("mulMove"));
    script->At(1, TouchFrame({TouchAt(0, {100, 100}, TouchPhase::Began), TouchAt(1, {200, 100}, TouchPhase::Began)}));
    script->At(2, TouchFrame({TouchAt(0, {50, 100}, TouchPhase::Moved), TouchAt(1, {250, 100}, TouchPhase::Moved)}));
    Frame();
    EXPECT_EQ(Frame(), (Journal{"mulMove 2 [ 0:50,100 1:250,100 ]"}));
    EXPECT_EQ(manager->ScaleDelta(), 0.0f);
}

TEST_F(InputManagerTest, RestingFingersHoldAndLiftingRaisesOneEnd) {
    Start();
    const Vector2 a{100, 100};
    const Vector2 b{300, 100};
    script->At(1, TouchFrame({TouchAt(0, a, TouchPhase::Began), TouchAt(1, b, TouchPhase::Began)}));
    script->At(2, TouchFrame({TouchAt(0, a, TouchPhase::Stationary), TouchAt(1, b, TouchPhase::Stationary)}));
    script->At(3, TouchFrame({TouchAt(0, a, TouchPhase::Stationary), TouchAt(1, b, TouchPhase::Stationary)}));
    script->At(4, TouchFrame({TouchAt(0, a, TouchPhase::Ended), TouchAt(1, b, TouchPhase::Stationary)}));
    script->At(5, TouchFrame({TouchAt(1, b, TouchPhase::Ended)}));

    for (int frame = 1; frame <= 3; ++frame) EXPECT_EQ(Frame(), (Journal{"mulHold 2 [ 0:100,100 1:300,100 ]"}));
    // One of the two touches ended: nothing multi-touch this frame.
    EXPECT_EQ(Frame(), Journal{});
    EXPECT_EQ(manager->MulTouchLen(), 1);
    // Only a single-touch press records a press point; it is still the origin, so no click.
    EXPECT_EQ(Frame(), (Journal{"end 300,100"}));
    EXPECT_EQ(Frame(), (Journal{"mulEnd"}));
    EXPECT_EQ(Frame(), Journal{});
}

TEST_F(InputManagerTest, MouseHoldMoveReleaseAndWheel) {
    Start(engine::RuntimePlatform::WindowsPlayer);
    script->At(1, MouseFrame({10, 20, 0}, true));
    script->At(2, MouseFrame({10, 20, 0}, true));
    script->At(3, MouseFrame({15, 20, 0}, true, 0.5f));
    script->At(4, MouseFrame({70, 20, 0}, false));
    script->Scroll(5, -0.25f);

    EXPECT_EQ(Frame(), (Journal{"begin 10,20"}));
    EXPECT_EQ(Frame(), (Journal{"hold 10,20"}));
    EXPECT_EQ(Frame(), (Journal{"move 15,20", "scale 0.5"}));
    EXPECT_FLOAT_EQ(manager->LastX(), 10.0f);
    // 60 pixels from the press: an end without a click.
    EXPECT_EQ(Frame(), (Journal{"end 70,20"}));
    EXPECT_FLOAT_EQ(manager->LastX(), 70.0f);
    EXPECT_EQ(Frame(), (Journal{"scale -0.25"}));
    EXPECT_FLOAT_EQ(manager->ScaleDelta(), -0.25f);
    // The mouse path never counts touches.
    EXPECT_EQ(manager->MulTouchLen(), 0);
}

TEST_F(InputManagerTest, TouchesAreIgnoredOffThePhoneAndTheMouseOnIt) {
    Start(engine::RuntimePlatform::LinuxPlayer);
    script->Tap(1, {5, 5});
    EXPECT_EQ(Frame(), Journal{});
    EXPECT_EQ(Frame(), Journal{});

    Start(engine::RuntimePlatform::Android);
    script->MouseClick(1, {5, 5, 0});
    script->Scroll(1, 1.0f);
    EXPECT_EQ(Frame(), Journal{});
    EXPECT_EQ(Frame(), Journal{});
}

TEST_F(InputManagerTest, HeldKeyRaisesDownOnceThenHoldUntilUp) {
    Start();
    script->At(1, KeyFrame({{KeyCode::A, true}}));
    script->At(2, KeyFrame({{KeyCode::A, true}, {KeyCode::A, true}}));
    script->At(3, KeyFrame({{KeyCode::B, true}, {KeyCode::None, true}}));
    script->At(4, KeyFrame({{KeyCode::A, false}}));
    script->At(5, KeyFrame({{KeyCode::B, false}}));
    script->At(6, KeyFrame({{KeyCode::Escape, false}}));
    const std::string a = std::to_string(static_cast<int>(KeyCode::A));
    const std::string b = std::to_string(static_cast<int>(KeyCode::B));
    const std::string esc = std::to_string(static_cast<int>(KeyCode::Escape));

    EXPECT_EQ(Frame(), (Journal{"down " + a, "hold " + a}));
    // Repeats of a held key only raise hold, once per key event.
    EXPECT_EQ(Frame(), (Journal{"hold " + a, "hold " + a}));
    // An event without a key code still raises hold for the keys held.
    EXPECT_EQ(Frame(), (Journal{"down " + b, "hold " + a + " " + b, "hold " + a + " " + b}));
    EXPECT_EQ(manager->LastKey(), KeyCode::B);
    EXPECT_EQ(Frame(), (Journal{"up " + a, "hold " + b}));
    EXPECT_EQ(Frame(), (Journal{"up " + b}));
    EXPECT_TRUE(manager->HeldKeys().empty());
    // A release that was never recorded as a press still raises up.
    EXPECT_EQ(Frame(), (Journal{"up " + esc}));
    EXPECT_EQ(Frame(), Journal{});
}

TEST_F(InputManagerTest, KeysArriveOnEveryPlatform) {
    Start(engine::RuntimePlatform::OSXPlayer);
    script->Key(1, KeyCode::Space);
    const std::string space = std::to_string(static_cast<int>(KeyCode::Space));
    EXPECT_EQ(Frame(), (Journal{"down " + space, "hold " + space}));
    EXPECT_EQ(Frame(), (Journal{"up " + space}));
}

TEST_F(InputManagerTest, ShutdownSilencesEveryListenerAndNewSubscriptionsWork) {
    Start();
    script->Tap(1, {1, 1});
    script->At(3, TouchFrame({TouchAt(0, {0, 0}, TouchPhase::Began), TouchAt(1, {10, 0}, TouchPhase::Began)}));
    script->At(4, TouchFrame({TouchAt(0, {0, 0}, TouchPhase::Moved), TouchAt(1, {20, 0}, TouchPhase::Moved)}));
    script->Key(5, KeyCode::Return);
    script->Tap(7, {2, 2});

    InputManager::Instance()->Shutdown();
    for (int frame = 1; frame <= 6; ++frame) EXPECT_EQ(Frame(), Journal{}) << "frame " << frame;
    // The pointer state stays.
    EXPECT_EQ(manager->LastKey(), KeyCode::Return);

    InputManager::AddTouchBeginListener(PointListener("begin"));
    EXPECT_EQ(Frame(), (Journal{"begin 2,2"}));
}

int g_freeCalls = 0;
void CountCall(float, float) { ++g_freeCalls; }

struct Counter {
    int calls = 0;
    void OnTouch(float, float) { ++calls; }
};

TEST_F(InputManagerTest, RemoveDropsOneRegistrationOfAnEqualListener) {
    Start();
    Counter counter;
    Counter other;
    g_freeCalls = 0;
    InputManager::AddTouchBeginListener(OnTouchHandle::From(&counter, &Counter::OnTouch));
    InputManager::AddTouchBeginListener(OnTouchHandle::From(&counter, &Counter::OnTouch));
    InputManager::AddTouchBeginListener(OnTouchHandle::From(&other, &Counter::OnTouch));
    InputManager::AddTouchBeginListener(OnTouchHandle::From(&CountCall));
    // Built again from the same object and method, or the same function: equal listeners.
    InputManager::RemoveTouchBeginListener(OnTouchHandle::From(&counter, &Counter::OnTouch));
    InputManager::RemoveTouchBeginListener(OnTouchHandle::From(&CountCall));
    InputManager::RemoveTouchBeginListener(OnTouchHandle::From(&CountCall));
    InputManager::RemoveTouchBeginListener(PointListener("unknown"));
    script->Tap(1, {1, 1});
    Frame();
    EXPECT_EQ(counter.calls, 1);
    EXPECT_EQ(other.calls, 1);
    EXPECT_EQ(g_freeCalls, 0);
}

TEST_F(InputManagerTest, ListenerAddedDuringAnEventRunsFromTheNextOne) {
    Start();
    int late = 0;
    InputManager::AddClickListener(OnTouchHandle::From(this, "adder", [&late](float, float) {
        InputManager::AddClickListener(OnTouchHandle::From(&late, "late", [&late](float, float) { ++late; }));
    }));
    script->Tap(1, {1, 1});
    script->Tap(3, {1, 1});
    player->Run(2);
    EXPECT_EQ(late, 0);
    player->Run(2);
    EXPECT_EQ(late, 1);
}

TEST_F(InputManagerTest, InstanceLivesOnOneKeptObjectAndReturnsAfterDestruction) {
    engine::SceneManager::RegisterScene("InputManagerTest.Level", [](engine::Scene&) {});
    Start();
    engine::GameObject* go = manager->GetGameObject();
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->GetName(), "InputManager");
    EXPECT_EQ(go->GetScene(), engine::SceneManager::DontDestroyOnLoadScene());
    EXPECT_EQ(InputManager::Instance(), manager);

    engine::SceneManager::LoadScene("InputManagerTest.Level");
    player->Step();
    EXPECT_EQ(InputManager::Instance(), manager);

    engine::Object::Destroy(go);
    player->Step();
    InputManager* again = InputManager::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->GetGameObject(), nullptr);
    EXPECT_EQ(again->GetGameObject()->GetName(), "InputManager");
    // The new instance starts without listeners and works from the next frame.
    script->Tap(3, {3, 3});
    EXPECT_EQ(Frame(), Journal{});
    InputManager::AddTouchEndListener(PointListener("end"));
    EXPECT_EQ(Frame(), (Journal{"end 3,3"}));
}

TEST_F(InputManagerTest, InstanceAdoptsAnExistingObjectOfItsName) {
    player.emplace();
    engine::GameObject* existing = engine::GameObject::Create("InputManager");
    InputManager* instance = InputManager::Instance();
    EXPECT_EQ(instance->GetGameObject(), existing);
    EXPECT_EQ(existing->GetComponents<InputManager>().size(), 1u);
    EXPECT_EQ(existing->GetScene(), engine::SceneManager::DontDestroyOnLoadScene());
}

TEST_F(InputManagerTest, WithoutAPlayerTheInstanceKeepsListenersAndShutsDown) {
    ASSERT_EQ(engine::Player::Current(), nullptr);
    InputManager* detached = InputManager::Instance();
    ASSERT_NE(detached, nullptr);
    EXPECT_EQ(detached->GetGameObject(), nullptr);
    InputManager::AddClickListener(PointListener("click"));
    detached->Shutdown();
    EXPECT_EQ(InputManager::Instance(), detached);
}

} // namespace
} // namespace GameFramework
