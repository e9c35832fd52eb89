// The pointer listeners and the long-press triggers, driven by scripted touches; the timings
// run on the engine's game clock with a frame step of 1/16 s, so times add up exactly.
#include "framework/ui/DragEventListener.h"
#include "framework/ui/EventListener.h"
#include "framework/ui/LongPressEventTrigger.h"
#include "framework/ui/LongPressOrClickEventTrigger.h"

#include "engine/ui/EventSystem.h"
#include "tests/framework/ui/PointerTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace GameFramework {
namespace {

// A power of two, so sums of it are exact in a float: 12 steps are exactly 0.75 s. A step such as
// 1/60 would round, and the check right at the threshold could go either way.
constexpr float kStep = 1.0f / 16.0f;

class PointerListenersTest : public pointertest::PointerTest {
protected:
    // Steps with the fixed kStep, which the timing checks rely on; TapCentre and DragCentre
    // advance through the player's own Run.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) player->Step(kStep);
    }
    /// A pointer up whose last movement is `moved` pixels.
    static engine::PointerEventData Moved(float moved) {
        engine::PointerEventData data;
        data.delta = {moved, 0};
        return data;
    }
    // The handlers append their names here, so comparing the list checks both which events arrived
    // and their order.
    std::vector<std::string> calls;
};

TEST_F(PointerListenersTest, EventListenerSendsEachEventToItsSlot) {
    engine::GameObject* go = Target("Panel");
    EventListener* listener = EventListener::Get(go);
    EXPECT_EQ(EventListener::Get(go->GetComponent<engine::Image>()), listener) << "one listener per object";
    // Builds a handler that appends the given name. It captures the fixture, so it must not be
    // called after the test ends.
    const auto record = [this](const char* name) { return [this, name](engine::PointerEventData&) { calls.push_back(name); }; };
    listener->onEnter = record("enter");
    listener->onExit = record("exit");
    listener->onDown = record("down");
    listener->onUp = record("up");
    listener->onClick = record("old click");
    // A slot holds one handler, so this assignment replaces the one before it, and "old click"
    // must not appear in the list.
    listener->onClick = record("click");
    listener->onSelect = [this](engine::BaseEventData&) { calls.push_back("select"); };
    listener->onUpdateSelect = [this](engine::BaseEventData&) { calls.push_back("update selected"); };
    listener->onMove = [this](engine::AxisEventData& data) { calls.push_back(data.moveDir == engine::MoveDirection::Up ? "move up" : "move"); };

    TapCentre();
    EXPECT_EQ(calls, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));

    calls.clear();
    // The three entries come from three sources: selecting raises "select", the frame step raises
    // "update selected", and the direct OnMove call raises "move up".
    engine::EventSystem::Current()->SetSelectedGameObject(go);
    player->Step();
    engine::AxisEventData move;
    move.moveDir = engine::MoveDirection::Up;
    listener->OnMove(move);
    EXPECT_EQ(calls, (std::vector<std::string>{"select", "update selected", "move up"}));

    // Empty slots ignore their events.
    calls.clear();
    engine::GameObject* bare = Target("Bare");
    EventListener::Get(bare);
    // Removed at once and not at the end of a frame, so the tap reaches the bare target and the
    // handlers of the first one cannot record anything.
    engine::Object::DestroyImmediate(go);
    TapCentre();
    EXPECT_TRUE(calls.empty());
}

TEST_F(PointerListenersTest, DragListenerDropsClicksDuringADrag) {
    engine::GameObject* go = Target("Card");
    DragEventListener* listener = DragEventListener::Get(go, Any(std::string("card")));
    EXPECT_EQ(*listener->arg.As<std::string>(), "card");
    // Get on an object that already has a listener returns the same one but still overwrites its
    // arg, so a later call without an arg loses the stored value.
    EXPECT_EQ(DragEventListener::Get(go, nullptr), listener);
    EXPECT_FALSE(listener->arg.HasValue()) << "a null arg replaces the stored one";
    const auto record = [this](const char* name) { return [this, name](engine::PointerEventData&) { calls.push_back(name); }; };
    listener->onBeginDrag = record("begin");
    listener->onEndDrag = record("end");
    listener->onClick = record("click");
    int steps = 0;
    listener->onDrag = [&](engine::PointerEventData&) { ++steps; };

    // The release of a drag over its own object raises a click while dragging: dropped.
    DragCentre({0, 40});
    // The drag ends 40 above the centre of a target 100 high, inside its half height of 50, so the
    // release is still over the object and a click is raised. It is missing from the list because
    // the listener is dragging.
    EXPECT_EQ(calls, (std::vector<std::string>{"begin", "end"}));
    EXPECT_GT(steps, 0);
    EXPECT_FALSE(listener->isDragging);
    TapCentre();
    EXPECT_EQ(calls.back(), "click") << "forwarded again after the drag";

    // A drop ends the dragging state without an end-drag.
    calls.clear();
    listener->onDrop = record("drop");
    // The handlers are called directly with empty data. The first click falls between begin and
    // drop and is swallowed; the second comes after the drop and passes, with no end-drag in
    // between.
    engine::PointerEventData data;
    listener->OnBeginDrag(data);
    listener->OnPointerClick(data);
    listener->OnDrop(data);
    listener->OnPointerClick(data);
    EXPECT_EQ(calls, (std::vector<std::string>{"begin", "drop", "click"}));
}

TEST_F(PointerListenersTest, LongPressFiresOnceOnTheFirstFrameAfterTheThreshold) {
    engine::GameObject* go = Target("Key");
    auto* trigger = go->AddComponent<LongPressEventTrigger>();
    EXPECT_FLOAT_EQ(trigger->durationThreshold, 0.7f);
    EXPECT_FLOAT_EQ(trigger->moveDisCancel, 10.0f);
    trigger->durationThreshold = 0.75f;  // 12 frames exactly
    int fired = 0;
    trigger->onLongPress.AddListener([&] { ++fired; });
    // Gives the new component a frame before the touch arrives.
    player->Step(kStep);

    Hold(40);
    Run(1);
    ASSERT_TRUE(trigger->isPointerDown);
    const float pressed = trigger->pressTime;
    // 12 frames of 1/16 s make 0.75 s, equal to the threshold, and nothing fires. The 13th brings
    // 0.8125 s and fires, so the time held must exceed the threshold.
    Run(12);
    EXPECT_FLOAT_EQ(static_cast<float>(engine::Time::TimeSinceStart()) - pressed, 0.75f);
    EXPECT_EQ(fired, 0) << "exactly at the threshold: not yet";
    Run(1);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(trigger->longPressTriggered);
    // Together with the 14 frames before, this runs past the 40 held frames and the release, so
    // neither the rest of the hold nor lifting the finger fires again.
    Run(30);
    EXPECT_EQ(fired, 1) << "once per press";

    // A new press re-arms; a short tap does not fire.
    TapCentre();
    // 20 frames are 1.25 s, longer than the threshold, so a press left armed by the tap would have
    // fired by now.
    Run(20);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(trigger->isPointerDown) << "the click disarmed it";
}

TEST_F(PointerListenersTest, ALongPressIsDisarmedByExitAndByAMovingRelease) {
    auto* trigger = Target("Key")->AddComponent<LongPressEventTrigger>();
    struct Case {
        float moved;
        bool armed;
    };
    // The limit is moveDisCancel, 10 by default: a movement of exactly 10 keeps the press armed
    // and 10.5 disarms it.
    for (const Case& c : {Case{0, true}, Case{10, true}, Case{10.5f, false}, Case{40, false}}) {
        SCOPED_TRACE(c.moved);
        engine::PointerEventData data = Moved(c.moved);
        trigger->OnPointerDown(data);
        trigger->OnPointerUp(data);
        // A release with little movement leaves the press armed; it is the click after it that
        // disarms.
        EXPECT_EQ(trigger->isPointerDown, c.armed);
    }
    engine::PointerEventData data;
    trigger->OnPointerDown(data);
    trigger->OnPointerExit(data);
    EXPECT_FALSE(trigger->isPointerDown);
    trigger->OnPointerDown(data);
    // Set by hand in place of a real long press, to reach the branch where a click changes
    // nothing.
    trigger->longPressTriggered = true;
    trigger->OnPointerClick(data);
    EXPECT_TRUE(trigger->isPointerDown) << "a click after the long press leaves the state";
}

TEST_F(PointerListenersTest, LongPressOrClickRaisesEitherTheClickOrTheLongPress) {
    auto* trigger = Target("Key")->AddComponent<LongPressOrClickEventTrigger>();
    trigger->durationThreshold = 0.75f;
    trigger->onLongPress.AddListener([&] { calls.push_back("long"); });
    trigger->onClick.AddListener([&] { calls.push_back("click"); });
    player->Step(kStep);

    // The click must come alone: the 20 frames last 1.25 s, enough for a long press to show if the
    // tap had left one armed.
    input->Tap(NextFrame(), Centre());
    Run(20);
    EXPECT_EQ(calls, (std::vector<std::string>{"click"})) << "a short tap";

    calls.clear();
    // The touch is held past 0.75 s and lifts in its 22nd frame, within the 30 that run. The
    // release is over the target and would count as a click, but the long press has already used
    // up this press.
    Hold(20);
    Run(30);
    EXPECT_EQ(calls, (std::vector<std::string>{"long"})) << "the click on release raises nothing";
}

} // namespace
} // namespace GameFramework
