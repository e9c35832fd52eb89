// The run's services object: controllers, singletons and the dispatcher of one run, torn down
// in reverse order of creation once the player's scenes are gone, and fresh for the next run.
#include "framework/kernel/IControl.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/kernel/RunServices.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/player/Player.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace GameFramework {
namespace {

std::vector<std::string> g_journal;

/// Writes its name into the journal when it dies.
template <int N>
struct Piece {
    ~Piece() { g_journal.push_back("~Piece" + std::to_string(N)); }
};

class CountCtrl : public ControlBase<CountCtrl> {
public:
    int count = 0;
    ~CountCtrl() override {
        // Made before every controller, the dispatcher is still there.
        MsgDispatcher::SendMessage("CountCtrl.Dying");
        g_journal.push_back("~CountCtrl");
    }
    void OnInit() override {}
    void Updata(float, float) override {}
    void OnDispose() override {}
};

/// Asks for another instance while it is being made: that one is older, so it dies later.
struct Outer {
    Outer() { RunServices::Current().Get<Piece<9>>([] { return new Piece<9>(); }); }
    ~Outer() { g_journal.push_back("~Outer"); }
};

/// A scene object that, as it is destroyed with its scene, sends a message and reaches a controller.
class Listener : public engine::Behaviour {
    ENGINE_TYPE("GameFramework.RunServicesTestListener")
protected:
    void OnDestroy() override {
        MsgDispatcher::SendMessage("Listener.Destroyed");
        g_journal.push_back("Listener.OnDestroy count=" + std::to_string(CountCtrl::I()->count));
    }
};

class RunServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        RunServices::End();
        g_journal.clear();
    }
    void TearDown() override { RunServices::End(); }
};

TEST_F(RunServicesTest, UsageOneInstancePerRunTornDownLastMadeFirst) {
    RunServices& services = RunServices::Current();
    Piece<1>* first = services.Get<Piece<1>>([] { return new Piece<1>(); });
    EXPECT_EQ(services.Get<Piece<1>>([] { return new Piece<1>(); }), first);  // one per run
    services.Get<Piece<2>>([] { return new Piece<2>(); });
    services.Get<Outer>([] { return new Outer(); });
    RunServices::End();
    EXPECT_EQ(g_journal, (std::vector<std::string>{"~Outer", "~Piece9", "~Piece2", "~Piece1"}));
    // The next run starts without them.
    EXPECT_EQ(RunServices::Current().Find<Piece<1>>(), nullptr);
}

TEST_F(RunServicesTest, AControllerIsFreshInTheNextRunAndMayStillSendWhileItDies) {
    CountCtrl::I()->count = 5;
    EXPECT_EQ(CountCtrl::I()->count, 5);
    int heard = 0;
    MsgDispatcher::AddEventListener("CountCtrl.Dying", EventHandler::From(this, "dying", [&heard](const ObjectArray*) { ++heard; }));
    RunServices::End();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(g_journal, std::vector<std::string>{"~CountCtrl"});
    EXPECT_EQ(CountCtrl::I()->count, 0);
    EXPECT_FALSE(MsgDispatcher::HasEventListener("CountCtrl.Dying"));
}

TEST_F(RunServicesTest, ARetiredInstanceStaysValidUntilTheRunEnds) {
    RunServices& services = RunServices::Current();
    Piece<1>* old = services.Get<Piece<1>>([] { return new Piece<1>(); });
    services.Retire<Piece<1>>();
    Piece<1>* fresh = services.Get<Piece<1>>([] { return new Piece<1>(); });
    EXPECT_NE(fresh, old);
    EXPECT_TRUE(g_journal.empty());  // the old one is still alive
    EXPECT_EQ(services.Count(), 2u);
    RunServices::End();
    EXPECT_EQ(g_journal, (std::vector<std::string>{"~Piece1", "~Piece1"}));
}

TEST_F(RunServicesTest, ThePlayerEndsTheRunItBeganAfterItsScenesAreGone) {
    std::optional<engine::Player> player;
    player.emplace(engine::PlayerSettings{});
    RunServices::Begin();
    const std::uint64_t run = RunServices::CurrentId();
    CountCtrl::I()->count = 3;
    MsgDispatcher::AddEventListener("Listener.Destroyed",
                                    EventHandler::From(this, "destroyed", [](const ObjectArray*) { g_journal.push_back("heard"); }));
    engine::GameObject::Create("listener")->AddComponent<Listener>();
    player->Step();
    player.reset();
    EXPECT_EQ(g_journal, (std::vector<std::string>{"heard", "Listener.OnDestroy count=3", "~CountCtrl"}));
    EXPECT_FALSE(RunServices::HasCurrent());
    EXPECT_NE(RunServices::CurrentId(), run);
}

TEST_F(RunServicesTest, StateResetAtTheEndOfTheRunThatSetIt) {
    static int value = 0;
    static RunValue<bool> flag{false};
    value = 4;
    flag = true;
    RunServices::ResetAtEnd<RunServicesTest>(+[] { value = 0; });
    RunServices::ResetAtEnd<RunServicesTest>(+[] { value = -1; });  // once per run: this one is not kept
    EXPECT_TRUE(flag);
    RunServices::End();
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(flag);
    flag = true;
    EXPECT_TRUE(flag);
}

} // namespace
} // namespace GameFramework
