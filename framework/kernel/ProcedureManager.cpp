/*
 * Builds one state machine from the game's procedures and answers queries by forwarding to it.
 * Register must come before any query or StartProcedure, since these go through ProcedureFsm(),
 * which throws without a live machine.
 */
#include "framework/kernel/ProcedureManager.h"

#include "framework/kernel/FsmManager.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/kernel/GameFrameworkException.h"

#include <exception>

namespace GameFramework {

void ProcedureManager::Init(const ObjectArray& /*args*/) { FinishInit(); }

void ProcedureManager::Shutdown() {
    if (fsmManager) {
        // The host may have dropped the state-machine module, and with it the machine, first.
        std::shared_ptr<FsmBase> fsm = m_procedureFsmLife.lock();
        // `fsmManager` is a raw pointer, so it is compared with the module now present before it
        // is used. The locked `fsm` keeps the machine alive throughout DestroyFsm.
        if (fsm && GameFrameEntry::HaveModule<FsmManager>() == fsmManager) fsmManager->DestroyFsm(fsm.get());
        procedureFsm = nullptr;
        m_procedureFsmLife.reset();
        fsmManager = nullptr;
    }
    isInit = false;
}

void ProcedureManager::Register(const std::vector<std::shared_ptr<ProcedureBase>>& procedures) {
    FsmManager* manager = nullptr;
    try {
        manager = GameFrameEntry::GetModule<FsmManager>();
    } catch (const std::exception&) {
        // A failed lookup is turned into null so that both cases end in the one exception below.
        manager = nullptr;
    }
    if (!manager) throw GameFrameworkException("FSM manager is invalid.");
    fsmManager = manager;

    Fsm<IProcedureManager>::StateList states(procedures.begin(), procedures.end());
    // When this throws because a machine exists already, `procedureFsm` and its weak pointer still
    // refer to the earlier one.
    IFsm<IProcedureManager>* fsm = fsmManager->CreateFsm<IProcedureManager>(this, states);
    procedureFsm = fsm;
    // The cast crosses from the typed interface to FsmBase, which supplies the weak pointer that
    // tracks the machine's life.
    m_procedureFsmLife = dynamic_cast<FsmBase*>(fsm)->weak_from_this();
}

IFsm<IProcedureManager>& ProcedureManager::ProcedureFsm() const {
    // The raw pointer alone is not enough: it stays non-null after the state-machine module has
    // dropped the machine.
    if (!procedureFsm || m_procedureFsmLife.expired()) throw GameFrameworkException("You must initialize procedure first.");
    return *procedureFsm;
}

// Null when the machine has no current state, since a dynamic_cast of null gives null.
ProcedureBase* ProcedureManager::CurrentProcedure() const {
    return dynamic_cast<ProcedureBase*>(ProcedureFsm().CurrentState());
}

float ProcedureManager::CurrentProcedureTime() const { return ProcedureFsm().CurrentStateTime(); }

void ProcedureManager::StartProcedure(std::string_view procedureType) { ProcedureFsm().Start(procedureType); }

bool ProcedureManager::HasProcedure(std::string_view procedureType) const { return ProcedureFsm().HasState(procedureType); }

ProcedureBase* ProcedureManager::GetProcedure(std::string_view procedureType) const {
    return dynamic_cast<ProcedureBase*>(ProcedureFsm().GetState(procedureType));
}

} // namespace GameFramework
