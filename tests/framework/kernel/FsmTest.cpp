/*
 * Exercises finite state machines through scripted states that log each hook into a shared
 * journal, which the tests then compare entry by entry with the expected order. A small world
 * object holds a manager, a Hero owner and one two-state machine; the plain fixture and both
 * parameterised suites inherit it, so each test starts from the same fresh setup. Control usually
 * runs from the manager or machine into a state's hook, from there into the test's reaction, and
 * often back into the machine or manager. The tables near the end of their sections drive that
 * same world through changes made inside hooks and through misuse, where the exception text has to
 * match exactly.
 */
#include "framework/kernel/FsmManager.h"

#include "engine/core/Reflectable.h"
#include "framework/kernel/Fsm.h"
#include "framework/kernel/FsmState.h"
#include "framework/kernel/GameFrameworkException.h"
#include "framework/kernel/GenericVariable.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Test types live in a named namespace: the owner types without a registered or declared name
// are named after their C++ name.
namespace GameFramework::fsmtest {

using Journal = std::vector<std::string>;

// ---- Owner types ---------------------------------------------------------------------------

/// Owner named by a plain static, as non-reflectable interfaces are.
class Hero {
public:
    static constexpr std::string_view StaticTypeName() { return "FsmTest.Hero"; }
    int gold = 0;
};

/// Owner named by ENGINE_TYPE.
class Knight : public engine::Reflectable {
    ENGINE_TYPE("FsmTest.Knight")
};

/// Inherits Knight's ENGINE_TYPE without declaring its own.
class Squire : public Knight {};

/// No name at all.
struct Peasant {};

// ---- States --------------------------------------------------------------------------------

/// A state of Hero machines that writes "<ShortName>.<hook>" into a journal and runs optional
/// scripted reactions; its protected helpers are opened up for the tests.
class Journaled : public FsmState<Hero> {
public:
    // The journal is borrowed, not owned. It has to outlive every machine that holds the state,
    // because the destroy hook still writes to it.
    explicit Journaled(Journal* journal) : m_journal(journal) {}

    // Each hook writes its journal entry first and then runs its reaction, so a nested change
    // shows up after the hook that caused it. An empty function is skipped, which lets a test
    // script only the hooks it cares about.
    std::function<void(IFsm<Hero>*)> onEnter;
    std::function<void(IFsm<Hero>*, float)> onUpdate;
    std::function<void(IFsm<Hero>*, bool)> onLeave;
    IFsm<Hero>* initFsm = nullptr;
    // Stays at -1 until the init hook runs, so a state that was never initialised can't be
    // mistaken for one that saw an empty machine.
    int statesSeenAtInit = -1;
    float lastElapse = -1.0f;
    float lastRealElapse = -1.0f;

    // Forwards to the protected ChangeState with a machine chosen by the caller. Tests can
    // therefore request a change from inside a hook, from outside any hook, on a machine that
    // hasn't started, or with a null machine.
    template <class S>
    void Go(IFsm<Hero>* fsm) {
        ChangeState<S>(fsm);
    }
    void GoTo(IFsm<Hero>* fsm, std::string_view stateType) { ChangeState(fsm, stateType); }
    void Subscribe(int eventId, FsmEventHandler<Hero> handler) { SubscribeEvent(eventId, std::move(handler)); }
    void Unsubscribe(int eventId, const FsmEventHandler<Hero>& handler) { UnsubscribeEvent(eventId, handler); }

protected:
    void OnInit(IFsm<Hero>* fsm) override {
        Note("init");
        initFsm = fsm;
        statesSeenAtInit = fsm->FsmStateCount();
    }
    void OnEnter(IFsm<Hero>* fsm) override {
        Note("enter");
        if (onEnter) onEnter(fsm);
    }
    void OnUpdate(IFsm<Hero>* fsm, float elapseSeconds, float realElapseSeconds) override {
        Note("update");
        lastElapse = elapseSeconds;
        lastRealElapse = realElapseSeconds;
        // The reaction comes last because it may destroy the machine. Nothing after it touches
        // `fsm`.
        if (onUpdate) onUpdate(fsm, elapseSeconds);
    }
    void OnLeave(IFsm<Hero>* fsm, bool isShutdown) override {
        Note(isShutdown ? "leave(shutdown)" : "leave");
        if (onLeave) onLeave(fsm, isShutdown);
    }
    void OnDestroy(IFsm<Hero>* fsm) override {
        Note("destroy");
        // The override has to pass the call on, or the base class's own handling of destruction
        // would be skipped. DestroyedStateDropsItsSubscriptions expects a destroyed state to come
        // back with no handlers.
        FsmState::OnDestroy(fsm);
    }

private:
    /// "StateA" writes as "A".
    void Note(const char* hook) {
        std::string_view name = engine::ShortTypeName(GetTypeName());
        // 5 is the length of "State", so the prefix and the number have to change together. For
        // example, "FsmTest.StateA" is shortened to "StateA" and then to "A", which gives entries
        // such as "A.enter". A name without the prefix is written whole.
        if (name.starts_with("State")) name.remove_prefix(5);
        m_journal->push_back(std::string(name) + "." + hook);
    }
    Journal* m_journal;
};

class StateA : public Journaled {
    // The full declared name is the key for lookups by text and also appears in exception
    // messages. It has to differ between the state classes that share a machine, as a second state
    // under the same name is refused.
    ENGINE_TYPE("FsmTest.StateA")
public:
    using Journaled::Journaled;
};
class StateB : public Journaled {
    ENGINE_TYPE("FsmTest.StateB")
public:
    using Journaled::Journaled;
};
class StateC : public Journaled {
    ENGINE_TYPE("FsmTest.StateC")
public:
    using Journaled::Journaled;
};
/// Another class under StateA's name: lookups by that name find StateA's state.
class Impostor : public FsmState<Hero> {
    ENGINE_TYPE("FsmTest.StateA")
};

/// The one state of the owner-type tests.
template <class O>
class Idle : public FsmState<O> {
    // Every instantiation has the same name. That causes no clash here, since each machine in the
    // owner-type test holds just one Idle.
    ENGINE_TYPE("FsmTest.Idle")
};

/// Handler object with methods of the event handler shape.
class Listener {
public:
    // Handlers are built from this object's address, so no event may be fired at them after the
    // listener is gone.
    explicit Listener(Journal* journal) : m_journal(journal) {}
    void OnHit(IFsm<Hero>* fsm, const Any& sender, const Any& userData) {
        // Writes machine name, sender and data, as in "hit:Main:goblin:30". An event without data
        // ends in "none", while a null sender leaves its place empty, as in "hit:Main::5".
        m_journal->push_back("hit:" + fsm->Name() + ":" + sender.ToString() + ":" + (userData.HasValue() ? userData.ToString() : "none"));
    }
    void OnHeal(IFsm<Hero>*, const Any&, const Any&) { m_journal->push_back("heal"); }

private:
    Journal* m_journal;
};

// ---- Fixture -------------------------------------------------------------------------------

/// A manager with one Hero machine "Main" holding states A and B.
class FsmWorld {
public:
    // The member initialisers below have already run when this body starts, so the states exist
    // and point at the journal. State C is left out of the machine on purpose: tests use it as the
    // state "Main" doesn't have, or put it into a second machine.
    FsmWorld() {
        manager.Init({});
        fsm = manager.CreateFsm<Hero>("Main", &hero, {a, b});
        // Creating the machine logs "A.init" and "B.init". Clearing them lets each test list only
        // the hooks it triggers itself.
        journal.clear();
    }

    // Declared first and so destroyed last: the states and the manager's machines hold its address
    // and go away before it. Moving it below them would break that order.
    Journal journal;
    Hero hero;
    FsmManager manager;
    std::shared_ptr<StateA> a = std::make_shared<StateA>(&journal);
    std::shared_ptr<StateB> b = std::make_shared<StateB>(&journal);
    std::shared_ptr<StateC> c = std::make_shared<StateC>(&journal);
    IFsm<Hero>* fsm = nullptr;
};

class FsmTest : public ::testing::Test, public FsmWorld {};

TEST_F(FsmTest, UsageStatesMoveTheMachineOnFromInside) {
    // A waits two seconds, then hands over to B; B pays the hero when the "Reward" event comes.
    constexpr int kReward = 7;
    // The first update brings the state time to 1.0, which is too early; the second brings it to
    // 2.0 and triggers the change. This relies on the elapsed time being added before the update
    // hook runs. B gets no update, because the change happens inside A's.
    a->onUpdate = [this](IFsm<Hero>* machine, float) {
        if (machine->CurrentStateTime() >= 2.0f) a->Go<StateB>(machine);
    };
    // The handler is subscribed before the machine starts and while B isn't current. It belongs to
    // the state, so it simply waits until B is the one receiving events. The 50 sent below then
    // raises the gold from 0 to 50.
    b->Subscribe(kReward, FsmEventHandler<Hero>::From(&hero, "pay", [](IFsm<Hero>* machine, const Any&, const Any& amount) {
        machine->Owner()->gold += amount.Get<int>();
    }));
    fsm->SetData("Level", 3);

    fsm->Start<StateA>();
    manager.Update(1.0f, 1.0f);
    manager.Update(1.0f, 1.0f);
    fsm->FireEvent(this, kReward, 50);

    EXPECT_EQ(fsm->CurrentState(), b.get());
    EXPECT_EQ(hero.gold, 50);
    EXPECT_EQ(fsm->GetData<int>("Level")->Value(), 3);
    EXPECT_EQ(journal, (Journal{"A.enter", "A.update", "A.update", "A.leave", "B.enter"}));
}

// ---- Creation and lookup -------------------------------------------------------------------

TEST(FsmNames, FullNameIsTheOwnerTypeNameAndTheMachineName) {
    FsmManager manager;
    Hero hero;
    Knight knight;
    Squire squire;
    Peasant peasant;
    struct Case {
        FsmBase* fsm;
        std::string expected;
    };
    // The machines have different owner types, so their interfaces share no common template
    // instance and the table keeps them as FsmBase. The cast goes sideways through the concrete
    // machine and gives null if that isn't an FsmBase, hence the ASSERT_NE. Squire shows that an
    // inherited type name isn't used: its machine gets the C++ name, not "FsmTest.Knight".
    const std::vector<Case> cases{
        {dynamic_cast<FsmBase*>(manager.CreateFsm<Hero>(&hero, {std::make_shared<Idle<Hero>>()})), "FsmTest.Hero"},
        {dynamic_cast<FsmBase*>(manager.CreateFsm<Hero>("Left", &hero, {std::make_shared<Idle<Hero>>()})), "FsmTest.Hero.Left"},
        {dynamic_cast<FsmBase*>(manager.CreateFsm<Knight>("Guard", &knight, {std::make_shared<Idle<Knight>>()})),
         "FsmTest.Knight.Guard"},
        {dynamic_cast<FsmBase*>(manager.CreateFsm<Squire>(&squire, {std::make_shared<Idle<Squire>>()})),
         "GameFramework.fsmtest.Squire"},
        {dynamic_cast<FsmBase*>(manager.CreateFsm<Peasant>("Farm", &peasant, {std::make_shared<Idle<Peasant>>()})),
         "GameFramework.fsmtest.Peasant.Farm"},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.fsm, nullptr);
        EXPECT_EQ(c.fsm->FullName(), c.expected);
    }
    EXPECT_EQ(cases[0].fsm->Name(), "");
    EXPECT_EQ(cases[1].fsm->Name(), "Left");
    EXPECT_EQ(cases[2].fsm->OwnerType(), typeid(Knight));
    EXPECT_TRUE(manager.HasFsm<Hero>());
    EXPECT_TRUE(manager.HasFsm<Hero>("Left"));
    EXPECT_TRUE(manager.HasFsm<Squire>());
    EXPECT_FALSE(manager.HasFsm<Knight>()) << "the knight's machine has a name";
    EXPECT_EQ(dynamic_cast<FsmBase*>(manager.GetFsm<Knight>("Guard")), cases[2].fsm);
    // The elements of a braced list are evaluated left to right, so the table's order is the
    // creation order, and the manager has to report its machines in that same order.
    EXPECT_EQ(manager.GetAllFsms(), (std::vector<FsmBase*>{cases[0].fsm, cases[1].fsm, cases[2].fsm, cases[3].fsm, cases[4].fsm}));
    EXPECT_EQ(manager.Count(), 5);
}

TEST_F(FsmTest, NewMachineIsStoppedAndHasInitialisedEveryStateInOrder) {
    // Passes the world's own C, whose recorded fields can be read directly, but new A and B
    // objects, since the world's pair already belongs to "Main". With three states added one by
    // one, C sees a count of 1 and B, the last, sees 3.
    auto* created = manager.CreateFsm<Hero>("Second", &hero, {c, std::make_shared<StateA>(&journal), std::make_shared<StateB>(&journal)});

    EXPECT_EQ(journal, (Journal{"C.init", "A.init", "B.init"}));
    EXPECT_EQ(c->statesSeenAtInit, 1) << "each state is initialised as it is added";
    EXPECT_EQ(created->GetState<StateB>()->statesSeenAtInit, 3);
    EXPECT_EQ(c->initFsm, created);
    EXPECT_EQ(created->Owner(), &hero);
    EXPECT_EQ(created->FsmStateCount(), 3);
    EXPECT_FALSE(created->IsRunning());
    EXPECT_FALSE(created->IsDestroyed());
    EXPECT_EQ(created->CurrentState(), nullptr);
    EXPECT_EQ(dynamic_cast<FsmBase*>(created)->CurrentStateName(), "");
    EXPECT_EQ(created->CurrentStateTime(), 0.0f);
}

TEST_F(FsmTest, UnknownNamesFindNothingAndDestroyNothing) {
    // Both the owner type and the machine name are part of the key: "Main" exists for Hero, but
    // neither the unnamed Hero lookup nor a Knight lookup of "Main" may find it.
    EXPECT_EQ(manager.GetFsm<Hero>("Nobody"), nullptr);
    EXPECT_EQ(manager.GetFsm<Hero>(), nullptr);
    EXPECT_EQ(manager.GetFsm<Knight>("Main"), nullptr);
    EXPECT_FALSE(manager.DestroyFsm<Hero>("Nobody"));
    EXPECT_FALSE(manager.DestroyFsm<Hero>());
    EXPECT_EQ(manager.Count(), 1);
    EXPECT_FALSE(fsm->IsDestroyed());
}

TEST_F(FsmTest, StatesAreFoundByClassAndTheGenericFormsCheckTheClass) {
    EXPECT_EQ(fsm->GetState<StateA>(), a.get());
    EXPECT_TRUE(fsm->HasState<StateB>());
    EXPECT_FALSE(fsm->HasState<StateC>());
    EXPECT_EQ(fsm->GetState("FsmTest.StateB"), b.get());
    EXPECT_TRUE(fsm->HasState("FsmTest.StateA"));
    EXPECT_FALSE(fsm->HasState("StateA")) << "the full name is the key";
    // The lookup by name does reach StateA's object, but that object isn't an Impostor, so the
    // typed form has to answer null instead of a wrongly typed pointer.
    EXPECT_EQ(fsm->GetState<Impostor>(), nullptr) << "the state under that name is of another class";
    EXPECT_FALSE(fsm->HasState<Impostor>());
}

// ---- Running -------------------------------------------------------------------------------

TEST_F(FsmTest, ChangeStateLeavesBeforeEnteringAndRestartsTheClock) {
    fsm->Start<StateA>();
    manager.Update(0.5f, 0.25f);
    manager.Update(0.5f, 0.25f);
    // Two updates of 0.5 game seconds add up to 1.0. Real time would give only 0.5, so this also
    // shows which of the two clocks drives the state time.
    EXPECT_FLOAT_EQ(fsm->CurrentStateTime(), 1.0f);
    EXPECT_FLOAT_EQ(a->lastElapse, 0.5f);
    EXPECT_FLOAT_EQ(a->lastRealElapse, 0.25f);
    // Starts at -1 so that reading 0 proves two things: the enter hook ran, and the state time had
    // already been reset when it did.
    float timeSeenInEnter = -1.0f;
    b->onEnter = [&](IFsm<Hero>* machine) { timeSeenInEnter = machine->CurrentStateTime(); };

    a->Go<StateB>(fsm);

    EXPECT_EQ(journal, (Journal{"A.enter", "A.update", "A.update", "A.leave", "B.enter"}));
    EXPECT_EQ(timeSeenInEnter, 0.0f);
    EXPECT_EQ(fsm->CurrentState(), b.get());
    EXPECT_EQ(dynamic_cast<FsmBase*>(fsm)->CurrentStateName(), "FsmTest.StateB");
    EXPECT_EQ(fsm->CurrentStateTime(), 0.0f);
}

TEST_F(FsmTest, ChangingToTheCurrentClassLeavesAndReentersIt) {
    fsm->Start<StateA>();
    manager.Update(1.0f, 1.0f);

    // A change to the state that is already current isn't a no-op: it runs the leave and enter
    // hooks again and sets the state time back to 0.
    a->GoTo(fsm, "FsmTest.StateA");

    EXPECT_EQ(journal, (Journal{"A.enter", "A.update", "A.leave", "A.enter"}));
    EXPECT_EQ(fsm->CurrentStateTime(), 0.0f);
}

/// A state change requested from inside a hook, and the hooks it must produce.
struct ReentryCase {
    const char* name;
    // Takes the world as an argument because the table is built outside any fixture. The outer
    // lambdas capture nothing and receive a fresh world for each case.
    std::function<void(FsmWorld&)> script;  ///< sets the hooks, then drives the machine
    Journal expected;
    const char* finalState;  ///< full name, "" for none
};

class FsmReentry : public ::testing::TestWithParam<ReentryCase>, public FsmWorld {};

TEST_P(FsmReentry, ChangesFromInsideHooksRunInOrder) {
    FsmWorld& world = *this;
    GetParam().script(world);
    EXPECT_EQ(journal, GetParam().expected);
    // Scripts that destroy the machine forget it.
    if (fsm) {
        EXPECT_EQ(dynamic_cast<FsmBase*>(fsm)->CurrentStateName(), GetParam().finalState);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fsm, FsmReentry,
    ::testing::Values(
        ReentryCase{"ChangeInEnter",
                    [](FsmWorld& w) {
                        // The change is nested inside Start, so A must already be current when its
                        // enter hook runs; otherwise the request would fail with "Current state is
                        // invalid." When Start returns it must not put A back over B.
                        w.a->onEnter = [&w](IFsm<Hero>* f) { w.a->Go<StateB>(f); };
                        w.fsm->Start<StateA>();
                    },
                    {"A.enter", "A.leave", "B.enter"},
                    "FsmTest.StateB"},
        ReentryCase{"ChangeInUpdate",
                    [](FsmWorld& w) {
                        // The first update moves from A to B without also updating B in the same
                        // pass. Only the second update reaches B, which gives the single
                        // "B.update" at the end.
                        w.a->onUpdate = [&w](IFsm<Hero>* f, float) { w.a->Go<StateB>(f); };
                        w.fsm->Start<StateA>();
                        w.manager.Update(1.0f, 1.0f);
                        w.manager.Update(1.0f, 1.0f);
                    },
                    {"A.enter", "A.update", "A.leave", "B.enter", "B.update"},
                    "FsmTest.StateB"},
        ReentryCase{"ChangeInEventHandler",
                    [](FsmWorld& w) {
                        w.a->Subscribe(1, FsmEventHandler<Hero>::From(w.a.get(), "go", [&w](IFsm<Hero>* f, const Any&, const Any&) {
                                           w.a->Go<StateB>(f);
                                       }));
                        w.fsm->Start<StateA>();
                        w.fsm->FireEvent(nullptr, 1);
                        // By now B is current and has no handler for event 1. The second event is
                        // dropped without an error and leaves no entry.
                        w.fsm->FireEvent(nullptr, 1);
                    },
                    {"A.enter", "A.leave", "B.enter"},
                    "FsmTest.StateB"},
        ReentryCase{"ChangeTwiceInOneUpdate",
                    [](FsmWorld& w) {
                        w.a->onUpdate = [&w](IFsm<Hero>* f, float) { w.a->Go<StateB>(f); };
                        w.b->onEnter = [&w](IFsm<Hero>* f) {
                            w.b->onEnter = nullptr;
                            w.b->GoTo(f, "FsmTest.StateA");
                        };
                        w.fsm->Start<StateA>();
                        w.a->onUpdate = [&w](IFsm<Hero>* f, float) {
                            w.a->onUpdate = nullptr;
                            w.a->Go<StateB>(f);
                        };
                        w.manager.Update(1.0f, 1.0f);
                    },
                    {"A.enter", "A.update", "A.leave", "B.enter", "B.leave", "A.enter"},
                    "FsmTest.StateA"},
        ReentryCase{"MachineDestroyedInUpdate",
                    [](FsmWorld& w) {
                        // The machine is destroyed while its own update is still on the stack. The
                        // world's shared pointers keep both state objects alive, so the running
                        // reaction isn't freed along with the machine.
                        w.a->onUpdate = [&w](IFsm<Hero>* f, float) { EXPECT_TRUE(w.manager.DestroyFsm(f)); };
                        w.fsm->Start<StateA>();
                        w.manager.Update(1.0f, 1.0f);
                        // The pointer must not be used after the destruction, and a null tells the
                        // test body to skip its check of the final state. The extra update then
                        // shows that the manager no longer ticks the machine.
                        w.fsm = nullptr;
                        w.manager.Update(1.0f, 1.0f);
                        EXPECT_EQ(w.manager.Count(), 0);
                    },
                    {"A.enter", "A.update", "A.leave(shutdown)", "A.destroy", "B.destroy"},
                    ""},
        ReentryCase{"MachineDestroyedWhileLeaving",
                    [](FsmWorld& w) {
                        // This reaction runs twice: once for the ordinary leave and again, nested,
                        // for the shutdown leave that its own DestroyFsm call causes. The nested
                        // request must not start a second shutdown. The interrupted change then
                        // has to notice that the machine is gone and not enter B.
                        w.a->onLeave = [&w](IFsm<Hero>* f, bool) { w.manager.DestroyFsm(f); };
                        w.fsm->Start<StateA>();
                        w.a->Go<StateB>(w.fsm);
                        w.fsm = nullptr;
                        EXPECT_EQ(w.manager.Count(), 0);
                    },
                    // A is still current while it leaves, so the shutdown leaves it too; B is never entered.
                    {"A.enter", "A.leave", "A.leave(shutdown)", "A.destroy", "B.destroy"},
                    ""}),
    [](const ::testing::TestParamInfo<ReentryCase>& info) { return std::string(info.param.name); });

TEST_F(FsmTest, ShutdownLeavesOnceThenDestroysEveryState) {
    fsm->SetData("Level", 2);
    fsm->Start<StateB>();
    manager.Update(1.0f, 1.0f);
    journal.clear();

    EXPECT_TRUE(manager.DestroyFsm(fsm));

    // Only the current state, B, gets the leave hook, while every state gets the destroy hook in
    // the order the states were added. That is why A's entry comes before B's here.
    EXPECT_EQ(journal, (Journal{"B.leave(shutdown)", "A.destroy", "B.destroy"}));
    EXPECT_EQ(manager.Count(), 0);
    EXPECT_FALSE(manager.HasFsm<Hero>("Main"));
}

TEST(FsmShutdown, ShutMachineStaysDestroyedAndEmpty) {
    Journal journal;
    Hero hero;
    // Created without a manager, so the test itself holds the machine and can still inspect it
    // after the shutdown.
    auto machine = Fsm<Hero>::Create("Alone", &hero, {std::make_shared<StateA>(&journal), std::make_shared<StateB>(&journal)});
    machine->SetData("Level", 2);
    machine->Start<StateA>();

    machine->Shutdown();
    // A second shutdown and a later update both have to be harmless. The journal below has one set
    // of leave and destroy entries and no update.
    machine->Shutdown();
    machine->Update(1.0f, 1.0f);

    EXPECT_EQ(journal, (Journal{"A.init", "B.init", "A.enter", "A.leave(shutdown)", "A.destroy", "B.destroy"}));
    EXPECT_TRUE(machine->IsDestroyed());
    EXPECT_FALSE(machine->IsRunning());
    EXPECT_EQ(machine->FsmStateCount(), 0);
    EXPECT_FALSE(machine->HasData("Level"));
    EXPECT_EQ(machine->CurrentStateTime(), 0.0f);
}

TEST_F(FsmTest, ManagerTicksLiveMachinesInCreationOrderFromTheNextPassOn) {
    Hero other;
    auto* second = manager.CreateFsm<Hero>("Second", &other, {std::make_shared<StateC>(&journal)});
    IFsm<Hero>* third = nullptr;
    fsm->Start<StateA>();
    second->Start<StateC>();
    a->onUpdate = [&](IFsm<Hero>*, float) {
        // Adds a machine while the manager is in the middle of its pass, so "B.init" lands between
        // "A.update" and "C.update", and the pass still has to reach the second machine. The null
        // check matters on the next pass, where creating "Third" again would throw because the
        // name is taken.
        if (!third) third = manager.CreateFsm<Hero>("Third", &other, {std::make_shared<StateB>(&journal)});
    };
    journal.clear();

    manager.Update(1.0f, 1.0f);
    third->Start<StateB>();
    manager.Update(1.0f, 1.0f);

    EXPECT_EQ(journal, (Journal{"A.update", "B.init", "C.update", "B.enter", "A.update", "C.update", "B.update"}));
}

TEST_F(FsmTest, ManagerShutdownEndsEveryMachine) {
    Hero other;
    // This machine is never started, so it has no current state to leave. Shutdown therefore logs
    // "C.destroy" without a leave entry before it.
    manager.CreateFsm<Hero>(&other, {c});
    fsm->Start<StateA>();
    journal.clear();

    manager.Shutdown();

    EXPECT_EQ(journal, (Journal{"A.leave(shutdown)", "A.destroy", "B.destroy", "C.destroy"}));
    EXPECT_EQ(manager.Count(), 0);
    EXPECT_TRUE(manager.GetAllFsms().empty());
    EXPECT_FALSE(manager.isInit);
}

// ---- Events --------------------------------------------------------------------------------

TEST_F(FsmTest, EventsReachTheCurrentStatesHandlersInSubscriptionOrder) {
    Listener listener(&journal);
    a->Subscribe(1, FsmEventHandler<Hero>::From(&listener, &Listener::OnHit));
    a->Subscribe(1, FsmEventHandler<Hero>::From(&listener, &Listener::OnHeal));
    // Subscribing the same method twice is allowed and delivers twice, which gives the order hit,
    // heal, hit for each event 1. B's handler stays silent because B isn't current, and event 2,
    // which has no handler at all, passes without an error.
    a->Subscribe(1, FsmEventHandler<Hero>::From(&listener, &Listener::OnHit));
    b->Subscribe(1, FsmEventHandler<Hero>::From(&listener, &Listener::OnHeal));
    fsm->Start<StateA>();
    journal.clear();

    fsm->FireEvent(std::string("goblin"), 1, 30);
    fsm->FireEvent(std::string("trap"), 1);
    fsm->FireEvent(std::string("nobody"), 2);

    EXPECT_EQ(journal, (Journal{"hit:Main:goblin:30", "heal", "hit:Main:goblin:30", "hit:Main:trap:none", "heal",
                                "hit:Main:trap:none"}));
}

TEST_F(FsmTest, UnsubscribeRemovesTheLastOccurrenceOnly) {
    Listener listener(&journal);
    auto hit = FsmEventHandler<Hero>::From(&listener, &Listener::OnHit);
    auto heal = FsmEventHandler<Hero>::From(&listener, &Listener::OnHeal);
    a->Subscribe(1, hit);
    a->Subscribe(1, heal);
    a->Subscribe(1, hit);
    a->Subscribe(1, heal);
    fsm->Start<StateA>();

    // Builds a new handler from the same object and method, so handlers must compare by what they
    // refer to. The list hit, heal, hit, heal becomes hit, heal, heal; removing the first match
    // instead would leave heal, hit, heal.
    a->Unsubscribe(1, FsmEventHandler<Hero>::From(&listener, &Listener::OnHit));
    // This handler is subscribed to event 1, not 2. Removing something that isn't there must
    // neither throw nor affect the other event.
    a->Unsubscribe(2, heal);
    journal.clear();
    fsm->FireEvent(nullptr, 1, 5);

    EXPECT_EQ(journal, (Journal{"hit:Main::5", "heal", "heal"}));
}

TEST_F(FsmTest, HandlerSubscribedDuringDeliveryWaitsForTheNextEvent) {
    Listener listener(&journal);
    a->Subscribe(1, FsmEventHandler<Hero>::From(a.get(), "late", [&](IFsm<Hero>*, const Any&, const Any&) {
        journal.push_back("first");
        // Grows the handler list while it is being delivered. Each delivery adds one more heal:
        // the first event logs only "first", and the second logs "first" and the one heal added
        // before it. The heal added during the second event isn't called.
        a->Subscribe(1, FsmEventHandler<Hero>::From(&listener, &Listener::OnHeal));
    }));
    fsm->Start<StateA>();
    journal.clear();

    fsm->FireEvent(nullptr, 1);
    EXPECT_EQ(journal, (Journal{"first"}));
    fsm->FireEvent(nullptr, 1);
    EXPECT_EQ(journal, (Journal{"first", "first", "heal"}));
}

TEST_F(FsmTest, DestroyedStateDropsItsSubscriptions) {
    Listener listener(&journal);
    auto machine = Fsm<Hero>::Create("Alone", &hero, {c});
    c->Subscribe(1, FsmEventHandler<Hero>::From(&listener, &Listener::OnHeal));
    machine->Shutdown();
    journal.clear();

    // Reuses the same state object in a new machine. Had its old subscription survived the
    // shutdown, the event would add "heal" after "C.enter".
    auto again = Fsm<Hero>::Create("Again", &hero, {c});
    again->Start<StateC>();
    again->FireEvent(nullptr, 1);

    EXPECT_EQ(journal, (Journal{"C.init", "C.enter"}));
}

// ---- Named data ----------------------------------------------------------------------------

TEST_F(FsmTest, DataIsStoredReplacedReadByTypeAndRemoved) {
    auto level = GenericVariable<int>::Create(4);
    fsm->SetData("Level", level);
    // Text given as a literal is stored as a std::string, which is the type it has to be read back
    // with.
    fsm->SetData("Title", "knight");
    fsm->SetData("Speed", 2.5f);

    EXPECT_TRUE(fsm->HasData("Level"));
    EXPECT_EQ(fsm->GetData("Level"), level);
    EXPECT_EQ(fsm->GetData<int>("Level"), level);
    EXPECT_EQ(fsm->GetData<GenericVariable<int>>("Level"), level);
    EXPECT_EQ(fsm->GetData<std::string>("Title")->Value(), "knight");
    EXPECT_EQ(fsm->GetData<float>("Speed")->Value(), 2.5f);
    EXPECT_EQ(fsm->GetData<float>("Level"), nullptr) << "a value of another type reads as none";
    EXPECT_EQ(fsm->GetData("Missing"), nullptr);
    EXPECT_FALSE(fsm->HasData("Missing"));

    fsm->SetData("Level", 9);
    // Setting a plain value puts a new variable under the name rather than writing into the old
    // one. A caller still holding `level` therefore keeps seeing 4.
    EXPECT_EQ(fsm->GetData<int>("Level")->Value(), 9);
    EXPECT_EQ(level->Value(), 4) << "replacing stores a new value object";

    EXPECT_TRUE(fsm->RemoveData("Level"));
    EXPECT_FALSE(fsm->RemoveData("Level"));
    EXPECT_FALSE(fsm->HasData("Level"));
}

TEST(FsmVariable, BoxedAccessChecksTheValueType) {
    GenericVariable<int> variable(3);
    EXPECT_EQ(variable.Type(), typeid(int));
    EXPECT_EQ(variable.GetValue().Get<int>(), 3);

    variable.SetValue(Any(8));
    EXPECT_EQ(variable.Value(), 8);
    // A value of the wrong type has to be refused before anything is written, so the 8 from the
    // previous call is still there.
    EXPECT_THROW(variable.SetValue(Any(std::string("eight"))), GameFrameworkException);
    EXPECT_EQ(variable.Value(), 8);

    variable.Reset();
    // Reset goes back to the default of the value type, 0 for int, not to the 3 given at
    // construction.
    EXPECT_EQ(variable.Value(), 0);
}

// ---- Misuse --------------------------------------------------------------------------------

/// A misuse, the exception text it must raise, and what must not have changed.
struct MisuseCase {
    const char* name;
    // May set up whatever it needs, but has to leave the world with one live machine of two
    // states, and `fsm` pointing at it, when the exception escapes.
    std::function<void(FsmWorld&)> act;
    std::string message;
};

class FsmMisuse : public ::testing::TestWithParam<MisuseCase>, public FsmWorld {};

TEST_P(FsmMisuse, ThrowsTheFrameworkExceptionAndChangesNothing) {
    FsmWorld& world = *this;
    // A try block rather than EXPECT_THROW, because the message itself is compared. Only the
    // framework's exception is caught; one of another type leaves the body and fails the test.
    try {
        GetParam().act(world);
        FAIL() << "no exception";
    } catch (const GameFrameworkException& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().message);
    }
    EXPECT_EQ(manager.Count(), 1);
    EXPECT_FALSE(fsm->IsDestroyed());
    EXPECT_EQ(fsm->FsmStateCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Fsm, FsmMisuse,
    ::testing::Values(
        MisuseCase{"SameOwnerTypeWithoutName",
                   [](FsmWorld& w) {
                       w.manager.DestroyFsm<Hero>("Main");
                       // The unnamed machine replaces "Main", so the shared checks still find one
                       // machine with two states. `fsm` has to be pointed at it, as the old
                       // machine has just been destroyed. The next line then asks for a second
                       // unnamed Hero machine and throws.
                       w.fsm = w.manager.CreateFsm<Hero>(&w.hero, {w.a, w.b});
                       w.manager.CreateFsm<Hero>(&w.hero, {w.c});
                   },
                   "Already exist FSM 'FsmTest.Hero'."},
        MisuseCase{"SameName", [](FsmWorld& w) { w.manager.CreateFsm<Hero>("Main", &w.hero, {w.c}); },
                   "Already exist FSM 'FsmTest.Hero.Main'."},
        MisuseCase{"MissingOwner", [](FsmWorld& w) { w.manager.CreateFsm<Hero>("X", nullptr, {w.c}); }, "FSM owner is invalid."},
        MisuseCase{"NoStates", [](FsmWorld& w) { w.manager.CreateFsm<Hero>("X", &w.hero, {}); }, "FSM states is invalid."},
        MisuseCase{"MissingState", [](FsmWorld& w) { w.manager.CreateFsm<Hero>("X", &w.hero, {w.c, nullptr}); },
                   "FSM states is invalid."},
        MisuseCase{"SameStateClassTwice",
                   [](FsmWorld& w) { w.manager.CreateFsm<Hero>("X", &w.hero, {w.c, std::make_shared<StateC>(&w.journal)}); },
                   "FSM 'FsmTest.Hero.X' state 'FsmTest.StateC' is already exist."},
        MisuseCase{"StartTwice",
                   [](FsmWorld& w) {
                       w.fsm->Start<StateA>();
                       try {
                           w.fsm->Start<StateB>();
                       } catch (...) {
                           EXPECT_EQ(w.fsm->CurrentState(), w.a.get());
                           // Rethrows the same exception so that the test body can still compare
                           // its text. The inner catch exists only to check that the failed start
                           // left A current.
                           throw;
                       }
                   },
                   "FSM is running, can not start again."},
        MisuseCase{"StartStateOfNoState", [](FsmWorld& w) { w.fsm->Start<StateC>(); },
                   "FSM 'FsmTest.Hero.Main' can not start state 'FsmTest.StateC' which is not exist."},
        MisuseCase{"StartUnknownName", [](FsmWorld& w) { w.fsm->Start("Nope"); },
                   "FSM 'FsmTest.Hero.Main' can not start state 'Nope' which is not exist."},
        MisuseCase{"ChangeBeforeStart", [](FsmWorld& w) { w.a->Go<StateB>(w.fsm); }, "Current state is invalid."},
        MisuseCase{"ChangeToStateOfNoState",
                   [](FsmWorld& w) {
                       w.fsm->Start<StateA>();
                       // Removes "A.enter", so an empty journal after the failure proves that the
                       // target state is looked up before the current one is told to leave.
                       w.journal.clear();
                       try {
                           w.a->Go<StateC>(w.fsm);
                       } catch (...) {
                           EXPECT_TRUE(w.journal.empty()) << "nothing left";
                           EXPECT_EQ(w.fsm->CurrentState(), w.a.get());
                           throw;
                       }
                   },
                   "FSM 'FsmTest.Hero.Main' can not change state to 'FsmTest.StateC' which is not exist."},
        MisuseCase{"ChangeWithoutMachine", [](FsmWorld& w) { w.a->Go<StateB>(nullptr); }, "FSM is invalid."},
        MisuseCase{"ChangeByNameWithoutMachine", [](FsmWorld& w) { w.a->GoTo(nullptr, "FsmTest.StateB"); }, "FSM is invalid."},
        MisuseCase{"FireBeforeStart", [](FsmWorld& w) { w.fsm->FireEvent(nullptr, 1); }, "Current state is invalid."},
        MisuseCase{"FireWithDataBeforeStart", [](FsmWorld& w) { w.fsm->FireEvent(nullptr, 1, 2); }, "Current state is invalid."},
        MisuseCase{"HasDataEmptyName", [](FsmWorld& w) { w.fsm->HasData(""); }, "Data name is invalid."},
        MisuseCase{"GetDataEmptyName", [](FsmWorld& w) { w.fsm->GetData(""); }, "Data name is invalid."},
        MisuseCase{"GetTypedDataEmptyName", [](FsmWorld& w) { w.fsm->GetData<int>(""); }, "Data name is invalid."},
        MisuseCase{"SetDataEmptyName", [](FsmWorld& w) { w.fsm->SetData("", 1); }, "Data name is invalid."},
        MisuseCase{"RemoveDataEmptyName", [](FsmWorld& w) { w.fsm->RemoveData(""); }, "Data name is invalid."},
        MisuseCase{"DestroyMissingMachine", [](FsmWorld& w) { w.manager.DestroyFsm<Hero>(nullptr); }, "FSM is invalid."},
        MisuseCase{"DestroyMissingBaseMachine", [](FsmWorld& w) { w.manager.DestroyFsm(static_cast<FsmBase*>(nullptr)); },
                   "FSM is invalid."},
        MisuseCase{"SubscribeEmptyHandler", [](FsmWorld& w) { w.a->Subscribe(1, {}); }, "Event handler is invalid."},
        MisuseCase{"UnsubscribeEmptyHandler", [](FsmWorld& w) { w.a->Unsubscribe(1, {}); }, "Event handler is invalid."}),
    [](const ::testing::TestParamInfo<MisuseCase>& info) { return std::string(info.param.name); });

} // namespace GameFramework::fsmtest
