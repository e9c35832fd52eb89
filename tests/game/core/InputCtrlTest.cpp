// Touch and mouse controllers from replayed input: click one frame late, begin drag, drag with
// direction, end drag, zoom; each pinch measured from its own start.
#include "engine/core/GameObject.h"
#include "engine/player/Player.h"
#include "game/core/MobileInputCtrl.h"
#include "game/core/StandardInputCtrl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Proj_ylm;
using engine::InputFrame;
using engine::Touch;
using engine::TouchPhase;
using engine::Vector2;

/// A controller of type C whose callbacks write into a journal; stepped once per frame by a
/// behaviour's LateUpdate, as the camera manager does.
template <class C>
struct Rig {
    // The player, input and journal are declared before `ctrl`, so they exist before the
    // controller whose callbacks write to the journal, and they outlive it.
    engine::Player player;
    // Shared with the player, so a test can go on scripting frames through this handle after the
    // constructor has passed it over.
    std::shared_ptr<engine::ScriptedInput> input = std::make_shared<engine::ScriptedInput>();
    std::vector<std::string> journal;
    std::vector<TouchEventData> dragData;
    C ctrl{[this](TouchEventData&) { Note("click"); }, [this](TouchEventData&) { Note("begin"); },
           [this](TouchEventData&) { Note("end"); },
           [this](TouchDirection d, TouchEventData& data) {
               // The direction is logged as its enum number: drag0 is no direction, drag1 is up
               // and drag4 is right. The event data arrives by reference, so a copy is stored to
               // keep the values of that frame.
               Note("drag" + std::to_string(static_cast<int>(d)));
               dragData.push_back(data);
           },
           [this](ZoomType z, Vector2, Vector2) { Note(z == ZoomType::In ? "in" : "out"); }};

    Rig() { player.SetInputSource(input); }
    // The frame number in front lets one comparison check both the order of the calls and their
    // timing.
    void Note(std::string what) { journal.push_back("f" + std::to_string(engine::Time::FrameCount()) + ":" + what); }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            // The player steps first, so the controller reads the input of the frame just begun.
            player.Step();
            ctrl.OnUpdate();
        }
    }
    // Scripts the complete set of fingers for one frame; a finger left out of the list is no
    // longer touching.
    void Touches(int frame, std::vector<Touch> touches) {
        InputFrame f;
        f.touches = std::move(touches);
        input->At(frame, f);
    }
    void Mouse(int frame, Vector2 at, bool held, float wheel = 0.0f) {
        InputFrame f;
        f.mousePosition = {at.x, at.y, 0};
        f.mouseButtons[0] = held;
        f.scrollWheel = wheel;
        input->At(frame, f);
    }
};

using Strings = std::vector<std::string>;

TEST(InputCtrlBase, DirectionOfAMovement) {
    struct Case {
        Vector2 delta;
        TouchDirection expected;
    };
    // The axis with the larger absolute movement decides and a tie gives no direction: (3, 2) is
    // right, (-2, 3) is up, (3, 3) is none.
    for (Case c : {Case{{3, 3}, TouchDirection::MoveNone}, Case{{3, 2}, TouchDirection::MoveRight},
                   Case{{-2, 3}, TouchDirection::MoveUp}, Case{{1, -4}, TouchDirection::MoveDown},
                   Case{{-5, 1}, TouchDirection::MoveLeft}, Case{{0, 0}, TouchDirection::MoveNone}})
        EXPECT_EQ(InputCtrlBase::DirectionOf(c.delta), c.expected) << c.delta.x << "," << c.delta.y;
}

TEST(MobileInputCtrl, ATapIsAClickOneFrameAfterTheRelease) {
    Rig<MobileInputCtrl> rig;
    rig.input->Tap(1, {100, 100});
    rig.Run(4);
    // Frame 2 holds the lifting finger (phase ended): no drag call; frame 3 has no touch.
    EXPECT_EQ(rig.journal, (Strings{"f1:begin", "f3:end", "f4:click"}));
}

TEST(MobileInputCtrl, AMovedPressDragsEveryFrameAndGivesNoClick) {
    Rig<MobileInputCtrl> rig;
    rig.input->Drag(1, {100, 100}, {100, 160}, 2);  // frames 2 and 3 move up, 4 lifts
    // Frames 3 to 5 are scripted anew over the plain drag, putting a rest at y = 130 between two
    // moves and delaying the lift to frame 5.
    rig.Touches(3, {{0, {100, 130}, {0, 0}, TouchPhase::Stationary}});
    rig.Touches(4, {{0, {100, 160}, {0, 30}, TouchPhase::Moved}});
    rig.Touches(5, {{0, {100, 160}, {0, 0}, TouchPhase::Ended}});
    rig.Run(7);
    // The resting frame 3 still reports a drag, without direction. Running to frame 7 leaves room
    // for a late click, which must not come after a move.
    EXPECT_EQ(rig.journal, (Strings{"f1:begin", "f2:drag1", "f3:drag0", "f4:drag1", "f6:end"}));
    ASSERT_EQ(rig.dragData.size(), 3u);
    EXPECT_EQ(rig.dragData[0].TotalDelta, Vector2::Zero());  // the first drag frame
    // The total counts from the first drag frame, where the finger was already at y = 130, so 160
    // gives 30 and not 60.
    EXPECT_EQ(rig.dragData[2].TotalDelta, Vector2(0, 30));
    EXPECT_EQ(rig.ctrl.TouchData().LastPosition, Vector2(100, 160));
}

TEST(MobileInputCtrl, TheRemainingFingerGoesOnFromItsOwnPosition) {
    Rig<MobileInputCtrl> rig;
    rig.Touches(1, {{0, {100, 100}, {}, TouchPhase::Began}});
    rig.Touches(2, {{0, {100, 100}, {}, TouchPhase::Stationary}, {1, {300, 100}, {}, TouchPhase::Began}});
    rig.Touches(3, {{1, {310, 100}, {10, 0}, TouchPhase::Moved}});  // finger 0 lifted
    rig.Touches(4, {{1, {320, 100}, {10, 0}, TouchPhase::Moved}});
    rig.Run(4);
    ASSERT_EQ(rig.dragData.size(), 3u);
    // The entries belong to frames 2, 3 and 4. In frame 3 the tracked finger changes from x = 100
    // to x = 310; a delta taken across the two would be 210, so tracking restarts at the new
    // finger and frame 4 gives 10.
    EXPECT_EQ(rig.dragData[1].Delta, Vector2::Zero());  // no jump to the other finger
    EXPECT_EQ(rig.dragData[2].Delta, Vector2(10, 0));
    EXPECT_EQ(rig.ctrl.m_FingerId, 1);
}

TEST(MobileInputCtrl, PinchesZoomByTheirOwnDistances) {
    Rig<MobileInputCtrl> rig;
    // The fingers sit `gap` to either side of x = 500, so they are twice `gap` apart: 100 in frame
    // 1, 160 in frame 2.
    auto pair = [&](int frame, float gap, TouchPhase phase) {
        rig.Touches(frame, {{0, {500 - gap, 500}, {}, phase}, {1, {500 + gap, 500}, {}, phase}});
    };
    pair(1, 50, TouchPhase::Began);
    pair(2, 80, TouchPhase::Moved);       // spreading: in
    pair(3, 80, TouchPhase::Stationary);  // at rest: nothing
    pair(4, 60, TouchPhase::Moved);       // closing: out
    pair(5, 60, TouchPhase::Moved);       // equal: out
    // frame 6 lifts both; a new, small pinch that spreads must zoom in from its first frame
    pair(7, 10, TouchPhase::Began);
    // The new pinch grows from 20 to 40 apart. Compared with the 120 left over from the first
    // pinch it would count as closing, so the distance has to start afresh.
    pair(8, 20, TouchPhase::Moved);
    rig.Run(8);
    Strings zooms;
    // The journal also holds begin, drag and end entries, which this test leaves aside.
    for (const auto& line : rig.journal)
        if (line.ends_with(":in") || line.ends_with(":out")) zooms.push_back(line);
    EXPECT_EQ(zooms, (Strings{"f2:in", "f4:out", "f5:out", "f8:in"}));
}

TEST(MobileInputCtrl, ARefusedPositionSkipsTheFrame) {
    Rig<MobileInputCtrl> rig;
    // The tap at x = 100 is refused in each frame it touches, so not even a begin is reported, and
    // without one there is no end or click either.
    rig.ctrl.screenValid = [](Vector2 p) { return p.x > 200; };
    rig.input->Tap(1, {100, 100});
    rig.Run(4);
    EXPECT_TRUE(rig.journal.empty());
}

TEST(StandardInputCtrl, AClickInTheReleaseFrameAndNoneAfterAMove) {
    Rig<StandardInputCtrl> rig;
    rig.Mouse(1, {10, 10}, true);
    rig.Mouse(2, {10, 10}, false);
    rig.Mouse(4, {50, 50}, true);
    // A move of a single unit to the right is enough to make the press a drag and cancel its
    // click.
    rig.Mouse(5, {51, 50}, true);
    rig.Mouse(6, {51, 50}, false);
    rig.Run(6);
    // With the mouse the click comes in the release frame and before the end, whereas a tap
    // reports its end first and the click a frame later.
    EXPECT_EQ(rig.journal, (Strings{"f1:begin", "f2:click", "f2:end", "f4:begin", "f5:drag4", "f6:end"}));
}

TEST(StandardInputCtrl, TheWheelZooms) {
    Rig<StandardInputCtrl> rig;
    rig.Mouse(1, {0, 0}, false, 0.1f);
    rig.Mouse(2, {0, 0}, false, -0.1f);
    // Frame 3 has no wheel movement scripted and must add nothing to the journal. Zooming needs no
    // button held.
    rig.Run(3);
    EXPECT_EQ(rig.journal, (Strings{"f1:in", "f2:out"}));
}

} // namespace
