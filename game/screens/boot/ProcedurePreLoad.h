#pragma once

#include "framework/kernel/ProcedureBase.h"

namespace Proj_ylm {

/// First procedure of the game: marks the bundle start step and moves on to ProcedureStarGame.
class ProcedurePreLoad : public GameFramework::ProcedureBase {
    ENGINE_TYPE("Proj_ylm.ProcedurePreLoad")

protected:
    void OnEnter(ProcedureOwner* procedureOwner) override;
};

} // namespace Proj_ylm
