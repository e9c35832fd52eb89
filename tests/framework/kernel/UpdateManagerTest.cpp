/*
 * Steps an engine player frame by frame and checks when the update hub calls its registered
 * handles and when additions and removals take effect. Callbacks append to a shared journal, whose
 * order is the main evidence; the hub's index, descriptions and lists are compared beside it. The
 * static calls act on the current hub, whose ids start at 1. Removals are queued and carried out
 * after the fixed step of a frame but before its frame callbacks, so a removed fixed handle still
 * runs once more. The later tests cover pausing, exceptions, and the life of the hub's object.
 */
#include "framework/kernel/UpdateManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Debug.h"
#include "engine/player/Player.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Waits.h"
#include "framework/startup/RegisterTypes.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace GameFramework {
namespace {

using Journal = std::vector<std::string>;

/// One headless frame holding exactly one fixed step (0.02 s).
constexpr float kFrame = 0.02f;

/// Callback owner that writes "<name>.<method>" into a journal.
class Recorder {
public:
    // The journal is held by reference and the handles point at this object, so both must stay
    // alive while the hub may still call them.
    Recorder(std::string name, Journal& journal) : m_name(std::move(name)), m_journal(journal) {}
    void Tick() { m_journal.push_back(m_name + ".tick"); }
    void Fixed() { m_journal.push_back(m_name + ".fixed"); }
    // Each call builds a new handle. It equals earlier ones for the same object and method, so a
    // test can remove a registration without having kept the handle it passed in.
    UpdateHandle TickHandle() { return UpdateHandle::From(this, &Recorder::Tick); }
    UpdateHandle FixedHandle() { return UpdateHandle::From(this, &Recorder::Fixed); }

private:
    std::string m_name;
    Journal& m_journal;
};

// A std::map iterates in ascending key order, so the result can be compared directly with a sorted
// list of ids.
std::vector<int> IdsOf(const std::map<int, UpdateHandle>& table) {
    std::vector<int> ids;
    for (const auto& entry : table) ids.push_back(entry.first);
    return ids;
}

/// A player whose hub exists and has started, so every phase calls it from the next frame on.
class UpdateManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEcho(false);
        RegisterFrameworkTypes();
        // Listening starts before the hub is created, so that warnings from its creation are
        // collected as well.
        m_listener = engine::Debug::AddListener(
            [this](const std::string& text, engine::LogType type) {
                // Plain log lines are left out, so tests can demand an empty console or an exact
                // number of lines.
                if (type != engine::LogType::Log) console.push_back(text);
            },
            true);
        hub = UpdateManager::Instance();
        // This frame lets the hub start before a test registers anything; without it the first
        // Step of a test would not yet show a regular frame.
        player.Step(kFrame);
    }
    void TearDown() override {
        // The listener captures this fixture, so it must go before the fixture does; a later
        // message would otherwise call into a destroyed object.
        engine::Debug::RemoveListener(m_listener);
        engine::Debug::SetEcho(true);
    }

    engine::Player player;
    // Not owned. The pointer goes stale once the hub's object has been destroyed and the frame is
    // over.
    UpdateManager* hub = nullptr;
    Journal journal;
    Journal console;  ///< warnings, errors and exceptions
    Recorder a{"a", journal};
    Recorder b{"b", journal};
    Recorder c{"c", journal};

private:
    int m_listener = 0;
};

TEST_F(UpdateManagerTest, UsageCallbacksRunEachFrameUntilTheirIdIsRemoved) {
    const int tick = UpdateManager::AddHandle(a.TickHandle());
    const int physics = UpdateManager::AddFixedHandle(a.FixedHandle());

    player.Step(kFrame);
    // Both requests are merely queued. The second frame carries them out between its two phases,
    // so the fixed callback appears twice and the frame callback once.
    UpdateManager::RemoveHandleById(tick);
    UpdateManager::RemoveHandleById(physics);
    player.Step(kFrame);
    player.Step(kFrame);

    // The fixed step of the second frame runs before the removals are carried out.
    EXPECT_EQ(journal, (Journal{"a.fixed", "a.tick", "a.fixed"}));
    EXPECT_TRUE(hub->IndexDict().empty());
}

TEST(UpdateManagerIds, FirstIdsOfANewHubAreOneTwoThreeWhateverTheList) {
    engine::Player player;
    // Without the fixture, the first registration has to bring the hub into being itself. One
    // counter serves all three lists, so the ids run on from list to list.
    EXPECT_EQ(UpdateManager::AddFixedHandle(UpdateHandle::From(nullptr, "x", [] {})), 1);
    EXPECT_EQ(UpdateManager::AddHandle(UpdateHandle::From(nullptr, "y", [] {})), 2);
    EXPECT_EQ(UpdateManager::AddForceHandle(UpdateHandle::From(nullptr, "z", [] {})), 3);
    EXPECT_EQ(IdsOf(UpdateManager::Instance()->IndexDict()), (std::vector<int>{1, 2, 3}));
}

TEST_F(UpdateManagerTest, FixedStepsThenForceCallbacksThenFrameCallbacks) {
    UpdateManager::AddHandle(a.TickHandle());
    // Registered after a but called before it: force callbacks form a phase of their own. Within
    // the frame list, a and c keep their order of registration.
    UpdateManager::AddForceHandle(b.TickHandle());
    UpdateManager::AddFixedHandle(c.FixedHandle());
    UpdateManager::AddHandle(c.TickHandle());

    player.Step(kFrame);
    player.Step(kFrame);

    EXPECT_EQ(journal, (Journal{"c.fixed", "b.tick", "a.tick", "c.tick", "c.fixed", "b.tick", "a.tick", "c.tick"}));
}

TEST_F(UpdateManagerTest, HandleRemovingItselfRunsOutThisFrameAndLetsTheOthersRun) {
    int self = 0;
    self = UpdateManager::AddHandle(UpdateHandle::From(this, "self", [&] {
        journal.push_back("self");
        // The id is captured by reference and is set by the time a frame runs. The removal is
        // queued, so the list does not change under the running loop and a.tick still gets its
        // turn.
        UpdateManager::RemoveHandleById(self);
    }));
    UpdateManager::AddHandle(a.TickHandle());

    player.Step(kFrame);
    player.Step(kFrame);

    EXPECT_EQ(journal, (Journal{"self", "a.tick", "a.tick"}));
}

TEST_F(UpdateManagerTest, HandleAddedDuringTheLoopIsFirstCalledNextFrame) {
    bool added = false;
    UpdateManager::AddHandle(UpdateHandle::From(this, "adder", [&] {
        if (added) return;
        added = true;
        UpdateManager::AddHandle(a.TickHandle());
        // This frame's fixed step is already over, so b waits for the next frame just as a does,
        // though for a different reason.
        UpdateManager::AddFixedHandle(b.FixedHandle());
    }));

    player.Step(kFrame);
    EXPECT_TRUE(journal.empty());
    player.Step(kFrame);
    EXPECT_EQ(journal, (Journal{"b.fixed", "a.tick"}));
}

// ---- Removal by id -------------------------------------------------------------------------

/// Where a registration of the shared handle goes.
enum class Kind { Frame, Force, Fixed };

/// The same handle registered several times, then one id removed.
struct ExactIdCase {
    const char* name;
    std::vector<Kind> registrations;  ///< ids 1, 2, ... in this order
    int removedId;
    std::vector<int> remainingIds;
    // Sizes expected in the three lists after the removal; their sum is also the number of calls
    // expected in one frame.
    size_t frameEntries, forceEntries, fixedEntries;
};

// The fixture already derives from ::testing::Test, so the parameter support comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class UpdateManagerExactId : public UpdateManagerTest, public ::testing::WithParamInterface<ExactIdCase> {};

TEST_P(UpdateManagerExactId, RemovesThatRegistrationAndItsDescriptionOnly) {
    // This name hides the recorder c of the fixture inside the test body.
    const ExactIdCase& c = GetParam();
    for (Kind kind : c.registrations) {
        // The same handle goes into every list, the fixed one included, so the entries compare
        // equal and the id alone tells them apart. Removal by comparing handles could hit the
        // wrong entry.
        const int id = kind == Kind::Frame   ? UpdateManager::AddHandle(a.TickHandle())
                       : kind == Kind::Force ? UpdateManager::AddForceHandle(a.TickHandle())
                                             : UpdateManager::AddFixedHandle(a.TickHandle());
        UpdateManager::AddUpdateData(id, "action" + std::to_string(id), "Recorder.Tick");
    }

    UpdateManager::RemoveHandleById(c.removedId);
    player.Step(kFrame);
    // In the frame that carries out the removal, a removed fixed entry still runs first. Counting
    // therefore starts with the frame after it.
    journal.clear();
    player.Step(kFrame);

    EXPECT_EQ(IdsOf(hub->IndexDict()), c.remainingIds);
    std::vector<int> described;
    for (const auto& entry : hub->UpdateDataById()) described.push_back(entry.first);
    EXPECT_EQ(described, c.remainingIds) << "the descriptions agree with the index";
    EXPECT_EQ(hub->HandleList().size(), c.frameEntries);
    EXPECT_EQ(hub->ForceHandleList().size(), c.forceEntries);
    EXPECT_EQ(hub->FixedHandleList().size(), c.fixedEntries);
    EXPECT_EQ(journal.size(), c.frameEntries + c.forceEntries + c.fixedEntries) << "each remaining entry runs once a frame";
}

// In FixedBesideFrame, id 1 is a frame entry and id 2 a fixed one. Removing 2 leaves index {1},
// one frame entry and no fixed entry. UnknownId asks for 9, which was not given out, and
// everything stays.
INSTANTIATE_TEST_SUITE_P(
    UpdateManager, UpdateManagerExactId,
    ::testing::Values(ExactIdCase{"SecondOfTwoFrameRegistrations", {Kind::Frame, Kind::Frame}, 2, {1}, 1, 0, 0},
                      ExactIdCase{"FirstOfTwoFrameRegistrations", {Kind::Frame, Kind::Frame}, 1, {2}, 1, 0, 0},
                      ExactIdCase{"FixedBesideFrame", {Kind::Frame, Kind::Fixed}, 2, {1}, 1, 0, 0},
                      ExactIdCase{"FrameBesideFixed", {Kind::Fixed, Kind::Frame}, 2, {1}, 0, 0, 1},
                      ExactIdCase{"FrameBesideForce", {Kind::Force, Kind::Frame}, 2, {1}, 0, 1, 0},
                      ExactIdCase{"MiddleOfThree", {Kind::Frame, Kind::Fixed, Kind::Frame}, 2, {1, 3}, 2, 0, 0},
                      ExactIdCase{"UnknownId", {Kind::Frame}, 9, {1}, 1, 0, 0}),
    [](const ::testing::TestParamInfo<ExactIdCase>& info) { return std::string(info.param.name); });

TEST_F(UpdateManagerTest, RemovalByIdWaitsForTheNextFrameAndTheFixedStepsBeforeIt) {
    const int id = UpdateManager::AddFixedHandle(a.FixedHandle());
    UpdateManager::RemoveHandleById(id);
    UpdateManager::RemoveHandleById(id);

    // Until a frame runs, the index still lists the id although its removal has been requested
    // twice.
    EXPECT_EQ(IdsOf(hub->IndexDict()), std::vector<int>{id});
    player.Step(kFrame);
    player.Step(kFrame);

    EXPECT_EQ(journal, (Journal{"a.fixed"}));
    EXPECT_TRUE(hub->IndexDict().empty());
}

// ---- Removal by handle ---------------------------------------------------------------------

TEST_F(UpdateManagerTest, RemoveHandleTwiceInAFrameRemovesOneRegistration) {
    UpdateManager::AddHandle(a.TickHandle());
    UpdateManager::AddHandle(a.TickHandle());

    UpdateManager::RemoveHandle(a.TickHandle());
    // A second request for an equal handle in the same frame counts as the same request. The first
    // registration goes, id 2 stays, and the callback runs once.
    UpdateManager::RemoveHandle(a.TickHandle());
    player.Step(kFrame);

    EXPECT_EQ(journal, (Journal{"a.tick"}));
    EXPECT_EQ(IdsOf(hub->IndexDict()), std::vector<int>{2});
}

TEST_F(UpdateManagerTest, RemoveHandleTakesOnePerFrameEntryOneFixedEntryAndTheFirstId) {
    UpdateManager::AddForceHandle(a.TickHandle());
    UpdateManager::AddFixedHandle(a.TickHandle());
    UpdateManager::AddHandle(a.TickHandle());
    UpdateManager::AddUpdateData(2, "physics", "Recorder.Tick");

    // The registrations are force 1, fixed 2 and frame 3. One call takes the frame entry rather
    // than the force entry, and the fixed entry too. The index is searched separately and gives up
    // id 1, so the description of 2 remains.
    UpdateManager::RemoveHandle(a.TickHandle());
    player.Step(kFrame);

    EXPECT_EQ(hub->ForceHandleList().size(), 1u) << "the frame list is searched first";
    EXPECT_TRUE(hub->HandleList().empty());
    EXPECT_TRUE(hub->FixedHandleList().empty());
    EXPECT_EQ(IdsOf(hub->IndexDict()), (std::vector<int>{2, 3}));
    EXPECT_EQ(hub->UpdateDataById().size(), 1u);
}

TEST_F(UpdateManagerTest, HandlesAreEqualForTheSameMethodOnTheSameObject) {
    EXPECT_EQ(a.TickHandle(), a.TickHandle());
    EXPECT_FALSE(a.TickHandle() == a.FixedHandle());
    EXPECT_FALSE(a.TickHandle() == b.TickHandle());
    UpdateManager::AddHandle(a.TickHandle());
    UpdateManager::AddHandle(b.TickHandle());

    UpdateManager::RemoveHandle(b.TickHandle());
    player.Step(kFrame);

    EXPECT_EQ(journal, (Journal{"a.tick"}));
}

// ---- Pause, descriptions, failures ---------------------------------------------------------

TEST_F(UpdateManagerTest, PauseStopsCallbacksAndHoldsRemovals) {
    UpdateManager::AddHandle(a.TickHandle());
    const int fixed = UpdateManager::AddFixedHandle(b.FixedHandle());
    // A paused hub runs neither phase and leaves its queue alone. After the pause, the fixed
    // callback therefore gets one last call before the removal is carried out.
    hub->isPause = true;
    UpdateManager::RemoveHandleById(fixed);

    player.Step(kFrame);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(hub->FixedHandleList().size(), 1u);

    hub->isPause = false;
    player.Step(kFrame);
    EXPECT_EQ(journal, (Journal{"b.fixed", "a.tick"}));
    EXPECT_TRUE(hub->FixedHandleList().empty());
}

TEST_F(UpdateManagerTest, SecondDescriptionOfAnIdIsRefusedWithAnErrorLine) {
    // No handle is registered under 5: descriptions are stored without checking the id against the
    // index. The first one wins, and the refused second leaves one error line.
    UpdateManager::AddUpdateData(5, "move", "Ball.Move");
    UpdateManager::AddUpdateData(5, "jump", "Ball.Jump");

    ASSERT_EQ(hub->UpdateDataById().count(5), 1u);
    EXPECT_EQ(hub->UpdateDataById().at(5).actionName, "move");
    EXPECT_EQ(hub->UpdateDataById().at(5).handle, "Ball.Move");
    ASSERT_EQ(console.size(), 1u);
    EXPECT_NE(console[0].find("]重复添加：5"), std::string::npos) << console[0];
}

TEST_F(UpdateManagerTest, ThrowingCallbackEndsThatFramesRemainingCallbacks) {
    bool thrown = false;
    UpdateManager::AddHandle(UpdateHandle::From(this, "boom", [&] {
        if (thrown) return;
        thrown = true;
        // The exception leaves the hub's loop, so a.tick is not reached in this frame. The handle
        // stays registered and returns early in the next frame, where a.tick runs.
        throw std::runtime_error("boom");
    }));
    UpdateManager::AddHandle(a.TickHandle());

    player.Step(kFrame);
    player.Step(kFrame);

    EXPECT_EQ(journal, (Journal{"a.tick"}));
    EXPECT_EQ(console.size(), 1u) << "the player reports the exception";
}

TEST_F(UpdateManagerTest, EmptyHandlesAreSkipped) {
    // An empty handle has nothing to call. It must neither end the loop before a.tick nor leave a
    // line on the console.
    UpdateManager::AddHandle({});
    UpdateManager::AddFixedHandle({});
    UpdateManager::AddHandle(a.TickHandle());

    player.Step(kFrame);

    EXPECT_EQ(journal, (Journal{"a.tick"}));
    EXPECT_TRUE(console.empty());
}

// ---- The hub's object ----------------------------------------------------------------------

engine::Routine CountFrames(Journal& journal) {
    // The loop has no exit of its own; the routine ends when its host goes away.
    for (int frame = 1;; ++frame) {
        journal.push_back("frame " + std::to_string(frame));
        co_await engine::NextFrame();
    }
}

TEST_F(UpdateManagerTest, HostsRoutinesUntilItsObjectIsDestroyed) {
    // The routine runs up to its first wait at once, which writes "frame 1" before any Step. The
    // two frames after that write the other two lines.
    engine::RoutineHandle routine = hub->StartRoutine(CountFrames(journal));
    player.Step(kFrame);
    EXPECT_TRUE(routine.IsRunning());

    // Destruction takes effect at the end of the next frame, so the routine resumes once more
    // there and the last Step adds nothing.
    engine::Object::Destroy(hub->GetGameObject());
    player.Step(kFrame);
    player.Step(kFrame);

    EXPECT_EQ(journal, (Journal{"frame 1", "frame 2", "frame 3"}));
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(UpdateManagerTest, DestroyedHubIsReplacedByANewEmptyOne) {
    UpdateManager::AddHandle(a.TickHandle());
    UpdateManager::AddUpdateData(1, "tick", "Recorder.Tick");
    // A Ref turns false once its object is gone, which the raw hub pointer cannot show.
    engine::Ref<UpdateManager> old = hub;

    engine::Object::Destroy(hub->GetGameObject());
    // The old hub still exists here, so the comparison is meaningful: Instance() has already made
    // a successor under the same name.
    EXPECT_NE(UpdateManager::Instance(), hub) << "a hub about to go is not handed out";
    player.Step(kFrame);
    EXPECT_FALSE(old);

    UpdateManager* fresh = UpdateManager::Instance();
    EXPECT_EQ(fresh->GetGameObject()->GetName(), "UpdateManager");
    EXPECT_TRUE(fresh->IndexDict().empty());
    EXPECT_TRUE(fresh->UpdateDataById().empty());
    // The new hub counts from 1 again, so ids kept from the old hub must not be used with it.
    EXPECT_EQ(UpdateManager::AddHandle(b.TickHandle()), 1);
    // Drops whatever the old hub wrote in its last frame, leaving the journal to the new one.
    journal.clear();
    player.Step(kFrame);
    EXPECT_EQ(journal, (Journal{"b.tick"}));
}

TEST_F(UpdateManagerTest, HubObjectIsKeptAcrossSceneLoads) {
    engine::SceneManager::RegisterScene("UpdateManagerTest.Next", [](engine::Scene& scene) { scene.CreateGameObject("Floor"); });
    UpdateManager::AddHandle(a.TickHandle());

    engine::SceneManager::LoadScene("UpdateManagerTest.Next");
    // The load is carried out during this frame. The single a.tick shows that the hub kept its
    // registration and missed no call.
    player.Step(kFrame);

    EXPECT_EQ(UpdateManager::Instance(), hub);
    EXPECT_EQ(hub->GetGameObject()->GetScene(), engine::SceneManager::DontDestroyOnLoadScene());
    EXPECT_EQ(engine::GameObject::Find("UpdateManager"), hub->GetGameObject());
    EXPECT_EQ(journal, (Journal{"a.tick"}));
}

TEST(UpdateManagerInstance, TakesOverAnObjectOfItsName) {
    engine::Player player;
    // A plain object without the component. Instance() finds it by name, puts the hub on it and
    // moves it to the scene that survives loads, instead of creating a second object.
    engine::GameObject* go = engine::GameObject::Create("UpdateManager");

    UpdateManager* hub = UpdateManager::Instance();

    EXPECT_EQ(hub->GetGameObject(), go);
    EXPECT_EQ(go->GetScene(), engine::SceneManager::DontDestroyOnLoadScene());
    EXPECT_EQ(UpdateManager::Instance(), hub);
}

} // namespace
} // namespace GameFramework
