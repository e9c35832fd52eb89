#pragma once

#include "framework/kernel/FsmState.h"
#include "framework/kernel/IProcedureManager.h"

namespace GameFramework {

/// Base of every procedure: a state of the procedure machine, whose owner is the procedure
/// manager. Logs each entry and exit as a procedure line. Concrete procedures declare
/// ENGINE_TYPE("Namespace.Name"); the log lines carry that name.
class ProcedureBase : public FsmState<IProcedureManager> {
public:
    using ProcedureOwner = IFsm<IProcedureManager>;

protected:
    void OnInit(ProcedureOwner* procedureOwner) override;
    /// Writes "Enter '<full class name>' procedure.".
    void OnEnter(ProcedureOwner* procedureOwner) override;
    void OnUpdate(ProcedureOwner* procedureOwner, float elapseSeconds, float realElapseSeconds) override;
    /// Writes "Leave '<full class name>' procedure.", shutting down or not.
    void OnLeave(ProcedureOwner* procedureOwner, bool isShutdown) override;
    void OnDestroy(ProcedureOwner* procedureOwner) override;
};

} // namespace GameFramework
