#pragma once

#include "game/support/Singleton.h"

namespace Proj_ylm {

/// Meta controller started and stopped by the meta hub controller.
class LimitedPackCtr : public Singleton<LimitedPackCtr> {
public:
    void Init() override {}
    void Dispose() {}
    /// Whether the limited offer is running.
    bool IsAllowOpen() const { return m_isAllowOpen; }
    /// Tries to start the limited offer after a failed purchase of its source item.
    void AllowOpenLimitedUI() {}

private:
    bool m_isAllowOpen = false;
};

} // namespace Proj_ylm
