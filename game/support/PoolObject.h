#pragma once

#include "engine/core/Component.h"

#include <string>

namespace Proj_ylm {

/// Marks a scene object of a template pool.
class PoolObject : public engine::Component {
    ENGINE_TYPE("Proj_ylm.PoolObject")

public:
    std::string poolName;   ///< the pool it belongs to
    bool isPooled = false;  ///< parked in its pool
};

} // namespace Proj_ylm
