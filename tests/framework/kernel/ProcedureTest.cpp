/*
 * Checks the procedure manager, which runs procedures as the states of one state machine held by
 * the FSM module. The fixture initialises the FSM module and then the manager; a test then
 * registers procedures, starts one, and ticks or changes it. Results are read from two records:
 * the journal, which the procedures fill on init and destroy, and the captured log, which holds
 * the enter and leave lines. Later parts cover calls made before registration and the listing of
 * procedure types by attribute.
 */
#include "framework/kernel/ProcedureManager.h"

#include "engine/core/TypeRegistry.h"
#include "framework/kernel/FsmManager.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/kernel/GameFrameworkException.h"
#include "framework/kernel/ProcedureAttribute.h"
#include "framework/kernel/ProcedureBase.h"
#include "framework/kernel/RegisterTypes.h"
#include "tests/framework/kernel/FrameworkTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace GameFramework {
namespace {

using frameworktest::Journal;

/// A procedure that writes "<ShortName>.<hook>" into a journal and may run a reaction on
/// each tick; its state change is opened up for the tests.
class JournaledProcedure : public ProcedureBase {
public:
    explicit JournaledProcedure(Journal* journal) : m_journal(journal) {}

    // May stay empty, in which case a tick does nothing beyond the base class update.
    std::function<void(ProcedureOwner*)> onUpdate;

    template <class P>
    void Go(ProcedureOwner* procedureOwner) {
        ChangeState<P>(procedureOwner);
    }

protected:
    // Enter and leave are not journaled; tests read those from the captured log through
    // ProcedureLines.
    void OnInit(ProcedureOwner* procedureOwner) override {
        ProcedureBase::OnInit(procedureOwner);
        Note("init");
    }
    void OnUpdate(ProcedureOwner* procedureOwner, float elapseSeconds, float realElapseSeconds) override {
        ProcedureBase::OnUpdate(procedureOwner, elapseSeconds, realElapseSeconds);
        if (onUpdate) onUpdate(procedureOwner);
    }
    void OnDestroy(ProcedureOwner* procedureOwner) override {
        ProcedureBase::OnDestroy(procedureOwner);
        Note("destroy");
    }

private:
    // The short name drops the qualifier, so ProcedureTest.ProcedureLoad is noted as
    // "ProcedureLoad.init".
    void Note(const char* hook) { m_journal->push_back(std::string(engine::ShortTypeName(GetTypeName())) + "." + hook); }
    // Not owned; the journal must outlive the procedure, which still writes to it on destroy.
    Journal* m_journal;
};

class ProcedureLoad : public JournaledProcedure {
    // This string is the key for lookups by name and the name that appears in log lines and
    // exception messages.
    ENGINE_TYPE("ProcedureTest.ProcedureLoad")
public:
    using JournaledProcedure::JournaledProcedure;
};
class ProcedurePlay : public JournaledProcedure {
    ENGINE_TYPE("ProcedureTest.ProcedurePlay")
public:
    using JournaledProcedure::JournaledProcedure;
};
class ProcedureExit : public JournaledProcedure {
    ENGINE_TYPE("ProcedureTest.ProcedureExit")
public:
    using JournaledProcedure::JournaledProcedure;
};
/// Never registered with the manager.
class ProcedureExtra : public ProcedureBase {
    ENGINE_TYPE("ProcedureTest.ProcedureExtra")
};

/// The procedure line CLog writes for `text`.
std::string ProcedureLine(const std::string& text) { return "<color=#4688BC>[Fsm:]" + text + "</color>"; }

class ProcedureTest : public frameworktest::FrameworkTest {
protected:
    // The FSM module comes first because registering procedures needs it. Clearing the journal
    // last lets each test start from an empty record.
    void SetUp() override {
        FrameworkTest::SetUp();
        GameFrameEntry::Initialize(GameFrameEntry::GetModule<FsmManager>(), nullptr);
        procedures = GameFrameEntry::GetModule<ProcedureManager>();
        GameFrameEntry::Initialize(procedures, nullptr);
        journal.clear();
    }

    // The order of this list is the order in which the tests expect the init and destroy entries.
    void RegisterAll() { procedures->Register({load, play, exit}); }

    /// The procedure lines written so far, in order.
    std::vector<std::string> ProcedureLines() const {
        std::vector<std::string> lines;
        // The colour tag and prefix single out procedure lines, so other log output cannot disturb
        // the exact comparisons.
        for (const auto& line : capture->Lines())
            if (line.text.starts_with("<color=#4688BC>[Fsm:]")) lines.push_back(line.text);
        return lines;
    }

    ProcedureManager* procedures = nullptr;
    // The fixture shares ownership of the procedures, so their addresses stay valid for comparison
    // after the manager lets go of them. The initialisers take the address of journal, which
    // therefore has to exist before these members.
    std::shared_ptr<ProcedureLoad> load = std::make_shared<ProcedureLoad>(&journal);
    std::shared_ptr<ProcedurePlay> play = std::make_shared<ProcedurePlay>(&journal);
    std::shared_ptr<ProcedureExit> exit = std::make_shared<ProcedureExit>(&journal);
};

TEST_F(ProcedureTest, UsageTheGameRegistersStartsAndMovesThroughItsProcedures) {
    // Loading hands over to playing after a second; the state-machine module ticks the procedures.
    load->onUpdate = [this](ProcedureBase::ProcedureOwner* owner) {
        // With ticks of 0.5 the state time reaches 1.0 on the second tick and the change happens
        // there. The remaining two ticks go to ProcedurePlay, which gives the 1.0 expected below.
        if (owner->CurrentStateTime() >= 1.0f) load->Go<ProcedurePlay>(owner);
    };
    RegisterAll();
    procedures->StartProcedure<ProcedureLoad>();
    GameFrameEntry::Start();

    for (int frame = 0; frame < 4; ++frame) GameFrameEntry::Update(0.5f, 0.5f);

    EXPECT_EQ(procedures->CurrentProcedure(), play.get());
    EXPECT_FLOAT_EQ(procedures->CurrentProcedureTime(), 1.0f);
    EXPECT_EQ(ProcedureLines(), (std::vector<std::string>{ProcedureLine("Enter 'ProcedureTest.ProcedureLoad' procedure."),
                                                         ProcedureLine("Leave 'ProcedureTest.ProcedureLoad' procedure."),
                                                         ProcedureLine("Enter 'ProcedureTest.ProcedurePlay' procedure.")}));
}

TEST_F(ProcedureTest, RegisterInitialisesEveryProcedureOnceAndStartsNone) {
    RegisterAll();

    EXPECT_EQ(journal, (Journal{"ProcedureLoad.init", "ProcedurePlay.init", "ProcedureExit.init"}));
    // Once procedures are registered, asking for the current one is legal and gives null until a
    // start; before registration the same call throws.
    EXPECT_EQ(procedures->CurrentProcedure(), nullptr);
    EXPECT_EQ(procedures->CurrentProcedureTime(), 0.0f);
    EXPECT_TRUE(procedures->HasProcedure<ProcedurePlay>());
    EXPECT_TRUE(procedures->HasProcedure("ProcedureTest.ProcedureExit"));
    EXPECT_FALSE(procedures->HasProcedure<ProcedureExtra>());
    EXPECT_EQ(procedures->GetProcedure<ProcedureExit>(), exit.get());
    EXPECT_EQ(procedures->GetProcedure("ProcedureTest.ProcedureLoad"), load.get());
    EXPECT_EQ(procedures->GetProcedure<ProcedureExtra>(), nullptr);
    EXPECT_TRUE(ProcedureLines().empty());

    // The machine is found by its owner type alone, with no extra name, so its full name is just
    // the interface's type name.
    IFsm<IProcedureManager>* fsm = GameFrameEntry::GetModule<FsmManager>()->GetFsm<IProcedureManager>();
    ASSERT_NE(fsm, nullptr);
    EXPECT_EQ(fsm->FullName(), "GameFramework.IProcedureManager");
    // The machine stores its owner as the interface, so the manager pointer is converted to that
    // type before comparing.
    EXPECT_EQ(fsm->Owner(), static_cast<IProcedureManager*>(procedures));
    EXPECT_EQ(fsm->FsmStateCount(), 3);
}

TEST_F(ProcedureTest, SecondRegistrationIsRefusedAndKeepsTheFirst) {
    RegisterAll();
    procedures->StartProcedure<ProcedureLoad>();

    try {
        // A new ProcedureExit object rather than the fixture's, so the last check can tell which
        // registration survived.
        procedures->Register({std::make_shared<ProcedureExit>(&journal)});
        // FAIL leaves the test at once, which is acceptable here because nothing has to be
        // restored afterwards.
        FAIL() << "no exception";
    } catch (const GameFrameworkException& e) {
        EXPECT_STREQ(e.what(), "Already exist FSM 'GameFramework.IProcedureManager'.");
    }
    EXPECT_EQ(procedures->CurrentProcedure(), load.get());
    EXPECT_EQ(procedures->GetProcedure<ProcedureExit>(), exit.get());
}

TEST_F(ProcedureTest, RegisterWithoutAStateMachineModuleIsRefused) {
    // The registry is shared by the whole process, so this change reaches beyond the test until
    // the types are registered again below.
    engine::TypeRegistry::Instance().Unregister(FsmManager::StaticTypeName());
    GameFrameEntry::ShutdownModule<ProcedureManager>();
    // The earlier manager has been shut down, so the test works through this pointer and leaves
    // the fixture's procedures pointer alone.
    auto* fresh = GameFrameEntry::GetModule<ProcedureManager>();
    try {
        fresh->Register({load});
        // ADD_FAILURE lets the test run on, where FAIL would return and skip the registration that
        // restores the module type.
        ADD_FAILURE() << "no exception";
    } catch (const GameFrameworkException& e) {
        EXPECT_STREQ(e.what(), "FSM manager is invalid.");
    }
    RegisterKernelTypes();
    // A refused Register must leave the manager as if it had never been called, so queries still
    // throw.
    EXPECT_THROW(fresh->CurrentProcedure(), GameFrameworkException);
}

TEST_F(ProcedureTest, ChangeWritesTheLeaveLineBeforeTheEnterLine) {
    RegisterAll();
    procedures->StartProcedure<ProcedureLoad>();
    // Two seconds pass in ProcedureLoad so that the zero time checked at the end can only come
    // from the change.
    GameFrameEntry::GetModule<FsmManager>()->Update(2.0f, 2.0f);
    // Drops the enter line of ProcedureLoad, leaving just the lines of the change itself.
    capture->Clear();

    // The change is requested outside a tick, with the machine fetched from its module and passed
    // as the owner.
    load->Go<ProcedureExit>(GameFrameEntry::GetModule<FsmManager>()->GetFsm<IProcedureManager>());

    EXPECT_EQ(ProcedureLines(), (std::vector<std::string>{ProcedureLine("Leave 'ProcedureTest.ProcedureLoad' procedure."),
                                                         ProcedureLine("Enter 'ProcedureTest.ProcedureExit' procedure.")}));
    EXPECT_EQ(procedures->CurrentProcedure(), exit.get());
    EXPECT_EQ(procedures->CurrentProcedureTime(), 0.0f);
}

TEST_F(ProcedureTest, ShutdownLeavesTheCurrentProcedureAndForgetsTheMachine) {
    RegisterAll();
    procedures->StartProcedure<ProcedurePlay>();
    capture->Clear();
    journal.clear();

    procedures->Shutdown();

    EXPECT_EQ(ProcedureLines(), (std::vector<std::string>{ProcedureLine("Leave 'ProcedureTest.ProcedurePlay' procedure.")}));
    // Each registered procedure is destroyed, in registration order, even those that were never
    // entered; the leave line above belongs to the current one alone.
    EXPECT_EQ(journal, (Journal{"ProcedureLoad.destroy", "ProcedurePlay.destroy", "ProcedureExit.destroy"}));
    EXPECT_FALSE(procedures->isInit);
    // The manager must also remove its machine from the FSM module, or a later registration would
    // meet the "Already exist" refusal.
    EXPECT_FALSE(GameFrameEntry::GetModule<FsmManager>()->HasFsm<IProcedureManager>());
    try {
        procedures->CurrentProcedure();
        FAIL() << "no exception";
    } catch (const GameFrameworkException& e) {
        EXPECT_STREQ(e.what(), "You must initialize procedure first.");
    }
}

TEST_F(ProcedureTest, HostShutdownEndsTheProceduresOnce) {
    RegisterAll();
    procedures->StartProcedure<ProcedureLoad>();
    capture->Clear();

    GameFrameEntry::Shutdown();

    // Both the manager and the FSM module are shut down here and either could end the machine. The
    // exact comparison fails if the leave line is written twice.
    EXPECT_EQ(ProcedureLines(), (std::vector<std::string>{ProcedureLine("Leave 'ProcedureTest.ProcedureLoad' procedure.")}));
}

TEST_F(ProcedureTest, ProceduresReadAsUninitialisedOnceTheStateMachineModuleIsGone) {
    RegisterAll();
    procedures->StartProcedure<ProcedureLoad>();

    // This takes away the machine the manager was using, so the manager has to notice that instead
    // of following its old pointer.
    GameFrameEntry::ShutdownModule<FsmManager>();

    EXPECT_THROW(procedures->CurrentProcedure(), GameFrameworkException);
    // Shutting down must still succeed with no machine left to destroy.
    procedures->Shutdown();
    EXPECT_FALSE(procedures->isInit);
}

TEST_F(ProcedureTest, StartingAnUnregisteredProcedurePassesTheMachineRefusalOn) {
    RegisterAll();
    try {
        procedures->StartProcedure<ProcedureExtra>();
        FAIL() << "no exception";
    } catch (const GameFrameworkException& e) {
        // The text comes from the state machine and names both the machine and the state; the
        // manager does not replace it with a message of its own.
        EXPECT_STREQ(e.what(),
                     "FSM 'GameFramework.IProcedureManager' can not start state 'ProcedureTest.ProcedureExtra' which is not exist.");
    }
    // A refused start leaves no procedure current, and the registered ones remain.
    EXPECT_EQ(procedures->CurrentProcedure(), nullptr);
}

/// An operation of the procedure manager that needs the procedures registered.
struct BeforeRegisterCase {
    // Becomes part of the test's name, so it must be unique and made of characters GoogleTest
    // accepts there, such as letters and digits.
    const char* name;
    // Results are discarded, because the exception is the outcome being checked.
    std::function<void(ProcedureManager&)> act;
};

// The fixture already derives from the GoogleTest base class, so the parameter is mixed in through
// WithParamInterface rather than TestWithParam, which would bring in that base a second time.
class ProcedureBeforeRegister : public ProcedureTest, public ::testing::WithParamInterface<BeforeRegisterCase> {};

TEST_P(ProcedureBeforeRegister, ThrowsYouMustInitialize) {
    try {
        // The manager has been initialised by the fixture at this point, but nothing is
        // registered.
        GetParam().act(*procedures);
        FAIL() << "no exception";
    } catch (const GameFrameworkException& e) {
        EXPECT_STREQ(e.what(), "You must initialize procedure first.");
    }
    // No procedure hook may have run on the way to the exception.
    EXPECT_TRUE(journal.empty());
}

// Every operation is tried in its generic form and, where it has one, by name. Even HasProcedure
// throws instead of answering false, so callers cannot use it to probe whether registration has
// happened.
INSTANTIATE_TEST_SUITE_P(
    Procedure, ProcedureBeforeRegister,
    ::testing::Values(BeforeRegisterCase{"CurrentProcedure", [](ProcedureManager& m) { m.CurrentProcedure(); }},
                      BeforeRegisterCase{"CurrentProcedureTime", [](ProcedureManager& m) { m.CurrentProcedureTime(); }},
                      BeforeRegisterCase{"StartProcedureGeneric", [](ProcedureManager& m) { m.StartProcedure<ProcedureLoad>(); }},
                      BeforeRegisterCase{"StartProcedureByName",
                                         [](ProcedureManager& m) { m.StartProcedure("ProcedureTest.ProcedureLoad"); }},
                      BeforeRegisterCase{"HasProcedureGeneric", [](ProcedureManager& m) { m.HasProcedure<ProcedureLoad>(); }},
                      BeforeRegisterCase{"HasProcedureByName", [](ProcedureManager& m) { m.HasProcedure("ProcedureTest.ProcedureLoad"); }},
                      BeforeRegisterCase{"GetProcedureGeneric", [](ProcedureManager& m) { m.GetProcedure<ProcedureLoad>(); }},
                      BeforeRegisterCase{"GetProcedureByName", [](ProcedureManager& m) { m.GetProcedure("ProcedureTest.ProcedureLoad"); }}),
    [](const ::testing::TestParamInfo<BeforeRegisterCase>& info) { return std::string(info.param.name); });

// ---- Listing by attribute ------------------------------------------------------------------

class LoadMarker : public engine::Reflectable {
    ENGINE_TYPE("ProcedureTest.LoadMarker")
};
class PlayMarker : public engine::Reflectable {
    ENGINE_TYPE("ProcedureTest.PlayMarker")
};
/// Derives from a marked class without a mark of its own.
class UnmarkedChild : public LoadMarker {
    ENGINE_TYPE("ProcedureTest.UnmarkedChild")
};

TEST(ProcedureAttributeListing, OnlyTypesCarryingTheMarkThemselvesCountInRegistrationOrder) {
    auto& r = engine::TypeRegistry::Instance();
    // Play is registered before Load on purpose: a listing sorted by name would put Load first and
    // fail the comparison. The listing returns the string given to the attribute, not the marked
    // type's own name.
    r.Register<PlayMarker>().WithAttribute<ProcedureAttribute>("ProcedureTest.ProcedurePlay");
    r.Register<LoadMarker>().WithAttribute<ProcedureAttribute>("ProcedureTest.ProcedureLoad");
    // Its base is marked, so this type would show up as an extra entry if the attribute were
    // inherited.
    r.Register<UnmarkedChild>().Base<LoadMarker>();

    std::vector<std::string> ours;
    // The registry is process-wide and may hold procedures registered elsewhere, so only names
    // with this prefix are compared.
    for (const auto& type : ProcedureAttribute::GetProcedureTypes())
        if (type.starts_with("ProcedureTest.")) ours.push_back(type);

    EXPECT_EQ(ours, (std::vector<std::string>{"ProcedureTest.ProcedurePlay", "ProcedureTest.ProcedureLoad"}));
}

} // namespace
} // namespace GameFramework
