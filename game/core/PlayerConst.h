#pragma once

namespace Proj_ylm {

/// The hero's invincibility flag.
struct PlayerConst {
    static inline bool wudi = false;
};

} // namespace Proj_ylm
