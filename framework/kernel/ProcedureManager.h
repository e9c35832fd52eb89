#pragma once

#include "framework/kernel/FsmBase.h"
#include "framework/kernel/GameFrameModule.h"
#include "framework/kernel/IFsm.h"
#include "framework/kernel/IProcedureManager.h"
#include "framework/kernel/ModulePriority.h"
#include "framework/kernel/ProcedureBase.h"

#include <memory>
#include <string_view>
#include <vector>

namespace GameFramework {

class FsmManager;

/// Framework module of the procedures: the game's procedures are the states of one machine
/// (no name, owned by this manager) kept by the state-machine module, which ticks it. The
/// game registers its procedures once, then starts the first; procedures move on themselves.
class ProcedureManager : public GameFrameModule, public IProcedureManager {
    ENGINE_TYPE("GameFramework.ProcedureManager")

public:
    // Module
    int Priority() const override { return ModulePriority::ProcedurePriority; }
    void Init(const ObjectArray& args) override;
    void Start() override {}
    void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) override {}
    /// Destroys the procedure machine (the current procedure leaves, every procedure's
    /// OnDestroy runs) and forgets it.
    void Shutdown() override;

    // Registration
    /// Builds the procedure machine from `procedures` through the state-machine module; each
    /// procedure's OnInit runs now. Throws "FSM manager is invalid." without that module, and
    /// "Already exist FSM 'GameFramework.IProcedureManager'." when registered already.
    void Register(const std::vector<std::shared_ptr<ProcedureBase>>& procedures);

    // Procedures
    ProcedureBase* CurrentProcedure() const override;
    float CurrentProcedureTime() const override;
    using IProcedureManager::StartProcedure;
    void StartProcedure(std::string_view procedureType) override;
    using IProcedureManager::HasProcedure;
    bool HasProcedure(std::string_view procedureType) const override;
    using IProcedureManager::GetProcedure;
    ProcedureBase* GetProcedure(std::string_view procedureType) const override;

private:
    /// The procedure machine; throws "You must initialize procedure first." when there is none.
    IFsm<IProcedureManager>& ProcedureFsm() const;

    FsmManager* fsmManager = nullptr;
    IFsm<IProcedureManager>* procedureFsm = nullptr;
    /// Tells whether `procedureFsm` still exists: the state-machine module may drop it first.
    std::weak_ptr<FsmBase> m_procedureFsmLife;
};

} // namespace GameFramework
