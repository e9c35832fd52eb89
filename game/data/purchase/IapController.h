#pragma once

#include "game/support/Singleton.h"

namespace Proj_ylm {

/// The game's purchase procedure; nothing is sold yet, so initialising only records the call.
class IapController : public Singleton<IapController> {
public:
    void InitIap(bool receiver, bool sdkBase) {
        m_inited = true;
        (void)receiver;
        (void)sdkBase;
    }
    bool IsInited() const { return m_inited; }
    /// Asks the store to restore earlier purchases.
    void RequestRestoreBuy() {}

private:
    bool m_inited = false;
};

} // namespace Proj_ylm
