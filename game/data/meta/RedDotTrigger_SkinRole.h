#pragma once

#include "game/data/meta/RedDotTriggerBase.h"

namespace Proj_ylm {

/// Shows while the saved badge list of `SkinRole` holds an id.
class RedDotTrigger_SkinRole : public RedDotTriggerBase {
public:
    bool ShowRedDot(const RedDotArgsBase* args) override;
};

} // namespace Proj_ylm
