#pragma once

#include "game/support/Singleton.h"

namespace Proj_ylm {

/// Meta controller started by the meta hub controller.
class TipCtr : public Singleton<TipCtr> {
public:
    void Init() override {}
};

} // namespace Proj_ylm
