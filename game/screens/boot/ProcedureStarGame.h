#pragma once

#include "framework/kernel/ProcedureBase.h"

namespace Proj_ylm {

/// The game proper: loads the map, listens for "ReadyExitGame" and keeps a 30 s loop timer
/// while it runs.
class ProcedureStarGame : public GameFramework::ProcedureBase {
    ENGINE_TYPE("Proj_ylm.ProcedureStarGame")

public:
    /// The map scene loaded on entering.
    static constexpr const char* kMapScene = "Map_03";

protected:
    void OnEnter(ProcedureOwner* procedureOwner) override;
    void OnUpdate(ProcedureOwner* procedureOwner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(ProcedureOwner* procedureOwner, bool isShutdown) override;

private:
    int m_loopTimer = -1;
};

} // namespace Proj_ylm
