/*
 * Checks how a source of input becomes what the static Input queries answer. A source is polled
 * once per player step with the frame number; the frame it returns becomes the current state and
 * the one before it the previous, and comparing the two yields the down and up answers. Most tests
 * write into a ScriptedInput first and then step the player to the frame they look at, since a
 * step polls its frame once. The rest call Input::Advance by hand, use a source of their own, or
 * have no source at all.
 */
#include "engine/input/Input.h"

#include "engine/log/Debug.h"
#include "engine/player/Player.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

// Just builds a path below the system's temp folder and creates nothing. The players made here all
// get the same one.
std::string TempFolder() { return (std::filesystem::temp_directory_path() / "input_test_persistent").string(); }

/// A player fed by a script, stepped to a chosen frame number.
class InputTest : public ::testing::Test {
protected:
    // The player and the test hold the same script object, so entries a test adds after this are
    // still seen, provided their frame has not been stepped yet.
    void SetUp() override { m_player.SetInputSource(m_script); }

    /// Steps until the current frame is `frame` (frames count from 1).
    void StepTo(int frame) {
        while (Time::FrameCount() < frame) m_player.Step();
        // The loop only goes forward. Asking for a frame already passed steps nothing and fails
        // here, instead of letting the test read the wrong frame.
        ASSERT_EQ(Time::FrameCount(), frame);
    }

    // GoogleTest builds a new fixture for each test, so each one starts with its own player and an
    // empty script.
    Player m_player{PlayerSettings{.persistentDataPath = TempFolder()}};
    std::shared_ptr<ScriptedInput> m_script = std::make_shared<ScriptedInput>();
};

/// What one query answers in one frame.
struct Pressed {
    bool down;
    bool held;
    bool up;
    // EXPECT_EQ compares whole patterns through this, so a wrong answer in one of the three flags
    // fails the frame.
    bool operator==(const Pressed&) const = default;
};

// Found by GoogleTest through the namespace of Pressed; a failure then prints the three flags by
// name rather than as raw bytes.
std::ostream& operator<<(std::ostream& os, const Pressed& p) {
    return os << "{down " << p.down << ", held " << p.held << ", up " << p.up << "}";
}

TEST_F(InputTest, UsageExample) {
    // A tap or key at frame 3 takes up two frames: it begins in 3, ends in 4 and is gone in 5.
    m_script->Tap(3, {100, 200});
    m_script->Key(3, KeyCode::Space);

    StepTo(3);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 200));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));

    StepTo(4);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));

    StepTo(5);
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST(InputAdvance, ShiftsCurrentToPreviousAndPollsTheGivenFrame) {
    auto script = std::make_shared<ScriptedInput>();
    InputFrame seven;
    seven.keysHeld = {KeyCode::A};
    script->At(7, seven);

    // The state is built by hand, so shift and poll are tested without a player or a clock.
    Input::State state;
    state.source = script;
    Input::Advance(state, 7);
    EXPECT_EQ(state.current.keysHeld, std::vector<KeyCode>{KeyCode::A});
    // Nothing is scripted for frame 8, so the poll returns an empty frame, while the A of frame 7
    // moves to `previous`.
    Input::Advance(state, 8);
    EXPECT_EQ(state.previous.keysHeld, std::vector<KeyCode>{KeyCode::A});
    EXPECT_TRUE(state.current.keysHeld.empty());

    state.source = nullptr;
    // Planted directly, as there is no source to supply it. Advance must still shift it and clear
    // `current`; otherwise a key held when the source goes away would stay held.
    state.current.keysHeld = {KeyCode::B};
    Input::Advance(state, 9);
    EXPECT_EQ(state.previous.keysHeld, std::vector<KeyCode>{KeyCode::B});
    EXPECT_TRUE(state.current.keysHeld.empty());
}

TEST(InputPlayer, PollsTheSourceOncePerStepWithTheFrameCount) {
    struct Recorder : InputSource {
        std::vector<int> frames;
        // Notes the number it was asked for and returns an empty frame.
        InputFrame Poll(int frame) override {
            frames.push_back(frame);
            return {};
        }
    };
    auto recorder = std::make_shared<Recorder>();
    Player player(PlayerSettings{.persistentDataPath = TempFolder()});
    player.SetInputSource(recorder);
    std::vector<int> seen;
    for (int i = 0; i < 3; ++i) {
        player.Step();
        seen.push_back(Time::FrameCount());
    }
    // Equal lists mean one poll per step, each with the number that Time shows after that step. A
    // second poll in a step would make `frames` longer.
    EXPECT_EQ(recorder->frames, seen);
}

// Each channel is held in frames 3 and 4 of frames 2..5; every channel must show the same
// down / held / up pattern.
struct HeldChannel {
    const char* name;
    // `hold` writes the channel's held state into a raw frame, and `read` asks Input for the same
    // channel. The test body needs to know nothing else about it.
    std::function<void(InputFrame&)> hold;
    std::function<Pressed()> read;
};

// Joins the stepping fixture with GetParam, so the one test body runs once for each channel.
class InputHeldTransitions : public InputTest, public ::testing::WithParamInterface<HeldChannel> {};

TEST_P(InputHeldTransitions, DownOnFirstHeldFrameUpOnFirstReleasedFrame) {
    // The same state in two neighbouring frames: frame 4 must read as held but not as a new press.
    for (int frame : {3, 4}) {
        InputFrame input;
        GetParam().hold(input);
        m_script->At(frame, input);
    }
    const Pressed expected[] = {
        {false, false, false},  // frame 2
        {true, true, false},    // frame 3
        {false, true, false},   // frame 4
        {false, false, true},   // frame 5
        {false, false, false},  // frame 6
    };
    // Steps one frame at a time, from the empty frame before the press to the one after the
    // release, so the pattern also shows that down and up last one frame each. Frame 2 is entry 0.
    for (int frame = 2; frame <= 6; ++frame) {
        StepTo(frame);
        EXPECT_EQ(GetParam().read(), expected[frame - 2]) << "frame " << frame;
    }
}

// The first argument, a name prefix, is left empty. The last one names each test after its
// channel, so the names must be unique and made of letters and digits. MouseRightAsKeyCode writes
// button 1 but reads it through KeyCode::Mouse1, which shows that the key queries cover mouse
// buttons too.
INSTANTIATE_TEST_SUITE_P(
    , InputHeldTransitions,
    ::testing::Values(
        HeldChannel{"Key",
                    [](InputFrame& f) { f.keysHeld = {KeyCode::W, KeyCode::LeftShift}; },
                    [] { return Pressed{Input::GetKeyDown(KeyCode::W), Input::GetKey(KeyCode::W), Input::GetKeyUp(KeyCode::W)}; }},
        HeldChannel{"MouseLeft",
                    [](InputFrame& f) { f.mouseButtons[0] = true; },
                    [] { return Pressed{Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0)}; }},
        HeldChannel{"MouseMiddle",
                    [](InputFrame& f) { f.mouseButtons[2] = true; },
                    [] { return Pressed{Input::GetMouseButtonDown(2), Input::GetMouseButton(2), Input::GetMouseButtonUp(2)}; }},
        HeldChannel{"MouseRightAsKeyCode",
                    [](InputFrame& f) { f.mouseButtons[1] = true; },
                    [] { return Pressed{Input::GetKeyDown(KeyCode::Mouse1), Input::GetKey(KeyCode::Mouse1), Input::GetKeyUp(KeyCode::Mouse1)}; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputTest, OtherKeysAndButtonsStayQuietWhileOneIsHeld) {
    InputFrame input;
    input.keysHeld = {KeyCode::W};
    input.mouseButtons[0] = true;
    m_script->At(3, input);
    StepTo(3);
    EXPECT_FALSE(Input::GetKey(KeyCode::S));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::S));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
    // Buttons this engine does not track read false instead of reading out of bounds.
    for (int button : {-1, 3, 100}) {
        EXPECT_FALSE(Input::GetMouseButton(button)) << button;
        EXPECT_FALSE(Input::GetMouseButtonDown(button)) << button;
        EXPECT_FALSE(Input::GetMouseButtonUp(button)) << button;
    }
    EXPECT_FALSE(Input::GetKey(KeyCode::None));
}

TEST_F(InputTest, KeyEventsReportPressesShorterThanAFrame) {
    InputFrame input;
    // Both events lie in one frame and `keysHeld` stays empty, so comparing held keys between
    // frames would miss this press. Down and up must both come from the events, while GetKey stays
    // false.
    input.keyEvents = {{KeyCode::Return, true}, {KeyCode::Return, false}};
    m_script->At(3, input);
    StepTo(3);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Return));
    EXPECT_FALSE(Input::GetKey(KeyCode::Return));
    ASSERT_EQ(Input::KeyEvents().size(), 2u);
    EXPECT_TRUE(Input::KeyEvents()[0].down);
    EXPECT_FALSE(Input::KeyEvents()[1].down);

    // The events belong to their frame alone: one step later the list is empty and neither query
    // repeats them.
    StepTo(4);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Return));
    EXPECT_TRUE(Input::KeyEvents().empty());
}

TEST_F(InputTest, ScriptedKeyGoesDownHeldThenUp) {
    m_script->Key(3, KeyCode::Escape);
    // Entry 0 is frame 3: pressed and held, then released in frame 4, then quiet.
    const Pressed expected[] = {{true, true, false}, {false, false, true}, {false, false, false}};
    for (int frame = 3; frame <= 5; ++frame) {
        StepTo(frame);
        Pressed got{Input::GetKeyDown(KeyCode::Escape), Input::GetKey(KeyCode::Escape), Input::GetKeyUp(KeyCode::Escape)};
        EXPECT_EQ(got, expected[frame - 3]) << "frame " << frame;
    }
}

TEST_F(InputTest, ScriptedTapBeginsAndEndsAtTheSamePlace) {
    m_script->Tap(3, {10, 20});
    StepTo(2);
    EXPECT_EQ(Input::TouchCount(), 0);
    StepTo(3);
    ASSERT_EQ(Input::TouchCount(), 1);
    // Kept as a copy, because the step to frame 4 replaces the touches and the finger id is
    // compared after it.
    Touch began = Input::GetTouch(0);
    EXPECT_EQ(began.phase, TouchPhase::Began);
    StepTo(4);
    ASSERT_EQ(Input::TouchCount(), 1);
    Touch ended = Input::GetTouch(0);
    EXPECT_EQ(ended.phase, TouchPhase::Ended);
    EXPECT_EQ(ended.fingerId, began.fingerId);
    EXPECT_EQ(ended.position, Vector2(10, 20));
    StepTo(5);
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, ForgottenFramesAreGoneAndTheFramesAheadStay) {
    m_script->Tap(2, {1, 1});
    m_script->Tap(6, {10, 20});
    // The first tap fills frames 2 and 3, the second 6 and 7, so the bound 4 falls between them.
    // The script is polled directly here, without stepping the player.
    m_script->ForgetBefore(4);
    EXPECT_TRUE(m_script->Poll(2).touches.empty()) << "a frame before the bound is dropped";
    ASSERT_EQ(m_script->Poll(6).touches.size(), 1u);
    EXPECT_EQ(m_script->Poll(6).touches[0].position, Vector2(10, 20));
    ASSERT_EQ(m_script->Poll(7).touches.size(), 1u) << "the lift of the tap ahead stays";
}

TEST_F(InputTest, ScriptedDragMovesInEvenStepsAndEndsOnTarget) {
    const Vector2 from{0, 0};
    const Vector2 to{90, -30};
    // Takes five frames: Began in 3, Moved in 4, 5 and 6, Ended in 7. Each of the three moves
    // covers (90 / 3, -30 / 3) = (30, -10).
    m_script->Drag(3, from, to, 3);

    std::vector<Touch> seen;
    for (int frame = 3; frame <= 8; ++frame) {
        StepTo(frame);
        for (int i = 0; i < Input::TouchCount(); ++i) seen.push_back(Input::GetTouch(i));
    }
    ASSERT_EQ(seen.size(), 5u);  // Began, 3 x Moved, Ended; nothing at frame 8
    EXPECT_EQ(seen[0].phase, TouchPhase::Began);
    EXPECT_EQ(seen[0].position, from);
    Vector2 previous = from;
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(seen[i].phase, TouchPhase::Moved) << i;
        EXPECT_NEAR(seen[i].deltaPosition.x, 30.0f, 1e-4f) << i;
        EXPECT_NEAR(seen[i].deltaPosition.y, -10.0f, 1e-4f) << i;
        EXPECT_EQ(seen[i].position, previous + seen[i].deltaPosition) << i;
        previous = seen[i].position;
    }
    // The last move already reaches the target, and the lift in the next frame repeats that
    // position. The finger id stays the same throughout, so the five entries read as one touch.
    EXPECT_EQ(seen[3].position, to);
    EXPECT_EQ(seen[4].phase, TouchPhase::Ended);
    EXPECT_EQ(seen[4].position, to);
    for (const Touch& t : seen) EXPECT_EQ(t.fingerId, seen[0].fingerId);
}

TEST_F(InputTest, InputsOnOneFrameMerge) {
    // With two moves this drag runs from frame 2 to 5, so in frame 3 it is in progress while
    // everything below begins.
    m_script->Drag(2, {0, 0}, {50, 0}, 2);  // Moved at frame 3
    m_script->Tap(3, {5, 5});
    m_script->Tap(3, {6, 6});
    m_script->Key(3, KeyCode::A);
    m_script->Key(3, KeyCode::B);
    m_script->Scroll(3, 1.5f);
    m_script->Scroll(3, -0.5f);
    m_script->MouseClick(3, {7, 8, 0});

    StepTo(3);
    // One touch from the drag and one from each tap; the mouse click adds none. The three ids must
    // differ, or the touches could not be told apart.
    ASSERT_EQ(Input::TouchCount(), 3);
    std::vector<int> ids;
    for (int i = 0; i < 3; ++i) ids.push_back(Input::GetTouch(i).fingerId);
    EXPECT_NE(ids[0], ids[1]);
    EXPECT_NE(ids[0], ids[2]);
    EXPECT_NE(ids[1], ids[2]);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::B));
    // Two scrolls on one frame add up: 1.5 - 0.5 = 1.0.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 1.0f);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), Vector3(7, 8, 0));
}

TEST_F(InputTest, MouseClickPressesThenReleasesInPlace) {
    m_script->MouseClick(3, {40, 60, 0});
    StepTo(3);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::MousePosition(), Vector3(40, 60, 0));
    StepTo(4);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    // The release frame carries the position as well, so a reader that acts on button up still
    // finds the place of the click.
    EXPECT_EQ(Input::MousePosition(), Vector3(40, 60, 0));
}

TEST_F(InputTest, ScrollLastsOneFrameAndOnlyOnItsAxis) {
    m_script->Scroll(3, -2.0f);
    StepTo(3);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), -2.0f);
    // An axis without a value reads 0 and does not throw. The name is matched with its case, so
    // the lower-case spelling is another axis.
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_EQ(Input::GetAxis("mouse scrollwheel"), 0.0f);
    StepTo(4);
    EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.0f);
}

TEST_F(InputTest, WithMultiTouchOffOnlyTheFirstTouchIsReported) {
    m_script->Tap(3, {1, 1});
    m_script->Tap(3, {2, 2});
    StepTo(3);
    ASSERT_TRUE(Input::MultiTouchEnabled());
    EXPECT_EQ(Input::TouchCount(), 2);

    // Takes effect on the frame already polled, with no step between. The second touch is hidden
    // rather than dropped: switching back on brings it out again below.
    Input::SetMultiTouchEnabled(false);
    EXPECT_FALSE(Input::MultiTouchEnabled());
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(1, 1));
    EXPECT_THROW(Input::GetTouch(1), std::out_of_range);

    Input::SetMultiTouchEnabled(true);
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(2, 2));
}

TEST_F(InputTest, GetTouchOutsideTheFrameThrows) {
    m_script->Tap(3, {1, 1});
    StepTo(3);
    // Below zero, one past the single touch, and far beyond. Index 0 still works afterwards.
    for (int index : {-1, 1, 1000}) EXPECT_THROW(Input::GetTouch(index), std::out_of_range) << index;
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(1, 1));
    // The tap ended in frame 4, so in frame 5 even index 0 is out of range. Callers have to check
    // TouchCount first.
    StepTo(5);
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

TEST_F(InputTest, BadBuilderArgumentsThrowAndChangeNothing) {
    // The bad values are zero steps for a drag, a negative frame for a tap and a scroll, and no
    // key for a key press.
    EXPECT_THROW(m_script->Drag(3, {0, 0}, {1, 1}, 0), std::invalid_argument);
    EXPECT_THROW(m_script->Tap(-1, {0, 0}), std::invalid_argument);
    EXPECT_THROW(m_script->Key(3, KeyCode::None), std::invalid_argument);
    EXPECT_THROW(m_script->Scroll(-5, 1.0f), std::invalid_argument);
    // Steps through frame 3, which two of the rejected calls named, and the frames around it. A
    // builder that stored part of its input before throwing would show up here.
    for (int frame = 1; frame <= 4; ++frame) {
        StepTo(frame);
        EXPECT_EQ(Input::TouchCount(), 0);
        EXPECT_TRUE(Input::KeyEvents().empty());
        EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.0f);
    }
}

TEST_F(InputTest, AFailingSourceIsLoggedAndReadsEmpty) {
    struct Failing : InputSource {
        InputFrame Poll(int frame) override {
            // Fails in frame 3 alone and holds A in the others, so the loss of one poll can be
            // told from the frames beside it.
            if (frame == 3) throw std::runtime_error("device lost");
            InputFrame f;
            f.keysHeld = {KeyCode::A};
            return f;
        }
    };
    std::vector<std::string> errors;
    int listener = Debug::AddListener(
        [&](const std::string& message, LogType type) {
            // Other log types are passed over, so unrelated messages do not disturb the count of
            // errors.
            if (type == LogType::Error) errors.push_back(message);
        },
        false);
    m_player.SetInputSource(std::make_shared<Failing>());
    StepTo(2);
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    StepTo(3);
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    // The failed poll counts as an empty frame, so A goes up although the source never released
    // it. In frame 4 polling goes on and A is held again.
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
    StepTo(4);
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    // Removed before the ASSERT below, which can return early: the listener refers to the local
    // `errors` and must not outlive it.
    Debug::RemoveListener(listener);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("device lost"), std::string::npos);
}

// Shared by both halves of the test below. Counts, flags and positions read as zero or false, but
// GetTouch has no empty value to give and throws.
void ExpectNoInput() {
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
    EXPECT_EQ(Input::MousePosition(), Vector3::Zero());
    for (int button = 0; button < 3; ++button) {
        EXPECT_FALSE(Input::GetMouseButton(button));
        EXPECT_FALSE(Input::GetMouseButtonDown(button));
        EXPECT_FALSE(Input::GetMouseButtonUp(button));
    }
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_TRUE(Input::KeyEvents().empty());
    EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.0f);
}

TEST(InputWithoutSource, EverythingReadsEmpty) {
    {
        SCOPED_TRACE("no player");
        // Holds only if the players of earlier tests are gone. Without this check a leftover
        // player could answer the queries and hide the case meant here.
        ASSERT_EQ(Player::Current(), nullptr);
        ExpectNoInput();
    }
    {
        SCOPED_TRACE("player without a source");
        Player player(PlayerSettings{.persistentDataPath = TempFolder()});
        // Two steps, so that the current and the previous state both come from a step without a
        // source.
        player.Step();
        player.Step();
        ExpectNoInput();
    }
}

} // namespace
} // namespace engine
