#pragma once

#include "game/data/meta/RedDotArgsBase.h"

namespace Proj_ylm {

/// The condition of one badge type.
class RedDotTriggerBase {
public:
    virtual ~RedDotTriggerBase() = default;
    virtual bool ShowRedDot(const RedDotArgsBase* /*args*/) { return false; }
};

} // namespace Proj_ylm
