#pragma once

#include "game/support/Singleton.h"

namespace Proj_ylm {

/// Meta controller started and stopped by the meta hub controller.
class KillRankCtr : public Singleton<KillRankCtr> {
public:
    void Init() override {}
    void Dispose() {}
};

} // namespace Proj_ylm
