#pragma once

namespace Proj_ylm {

/// How a template pool grows when it hands out its last parked object.
enum class PoolInflationType {
    INCREMENT = 0,  ///< by one object
    DOUBLE = 1,     ///< by the pool's total size
};

} // namespace Proj_ylm
