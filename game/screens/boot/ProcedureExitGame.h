#pragma once

#include "framework/kernel/ProcedureBase.h"

namespace Proj_ylm {

/// The exit of the game: sends "ExitGame".
class ProcedureExitGame : public GameFramework::ProcedureBase {
    ENGINE_TYPE("Proj_ylm.ProcedureExitGame")

protected:
    void OnEnter(ProcedureOwner* procedureOwner) override;
};

} // namespace Proj_ylm
