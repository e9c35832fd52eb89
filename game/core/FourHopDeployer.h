#pragma once

#include "game/core/DoubleHopDeployer.h"

namespace Proj_ylm {

/// The larger passive jump boost; the same hook as the double hop.
class FourHopDeployer : public DoubleHopDeployer {
    ENGINE_TYPE("Proj_ylm.FourHopDeployer")
};

} // namespace Proj_ylm
