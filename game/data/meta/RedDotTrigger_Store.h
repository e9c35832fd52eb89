#pragma once

#include "game/data/meta/RedDotTriggerBase.h"

namespace Proj_ylm {

/// Shows while a free store item (store type 3) has no cool-down running.
class RedDotTrigger_Store : public RedDotTriggerBase {
public:
    bool ShowRedDot(const RedDotArgsBase* args) override;
};

} // namespace Proj_ylm
