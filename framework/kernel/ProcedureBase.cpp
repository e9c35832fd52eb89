/*
 * Forwards each state callback to FsmState and logs entry and exit. A procedure that overrides
 * OnEnter or OnLeave must call this version to keep its log line.
 */
#include "framework/kernel/ProcedureBase.h"

#include "framework/kernel/CLog.h"
#include "framework/kernel/TypeFullName.h"

namespace GameFramework {

void ProcedureBase::OnInit(ProcedureOwner* procedureOwner) { FsmState::OnInit(procedureOwner); }

void ProcedureBase::OnEnter(ProcedureOwner* procedureOwner) {
    FsmState::OnEnter(procedureOwner);
    // Passing `*this` lets the name come from the concrete procedure, and the base's OnEnter has
    // finished by then.
    CLog::LogProcedure("Enter '" + TypeFullName(*this) + "' procedure.");
}

void ProcedureBase::OnUpdate(ProcedureOwner* procedureOwner, float elapseSeconds, float realElapseSeconds) {
    FsmState::OnUpdate(procedureOwner, elapseSeconds, realElapseSeconds);
}

void ProcedureBase::OnLeave(ProcedureOwner* procedureOwner, bool isShutdown) {
    FsmState::OnLeave(procedureOwner, isShutdown);
    CLog::LogProcedure("Leave '" + TypeFullName(*this) + "' procedure.");
}

void ProcedureBase::OnDestroy(ProcedureOwner* procedureOwner) { FsmState::OnDestroy(procedureOwner); }

} // namespace GameFramework
