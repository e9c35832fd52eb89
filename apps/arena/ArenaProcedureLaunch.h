#pragma once

#include "framework/kernel/ProcedureBase.h"

namespace Arena {

/// The arena's first procedure: entered when the game starts, left when the game ends. It
/// adds nothing to the framework's own procedure lines.
class ArenaProcedureLaunch : public GameFramework::ProcedureBase {
    ENGINE_TYPE("Proj_ylm.ArenaProcedureLaunch")
};

} // namespace Arena
