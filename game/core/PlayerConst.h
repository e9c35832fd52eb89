#pragma once

#include "framework/kernel/RunServices.h"

namespace Proj_ylm {

/// The hero's invincibility flag; each run starts without it.
struct PlayerConst {
    static inline GameFramework::RunValue<bool> wudi{false};
};

} // namespace Proj_ylm
