#pragma once

#include "game/support/Singleton.h"

#include <cstdint>

namespace Proj_ylm {

/// Offers the remove-ads prompt right after an interstitial closes, a limited number of times
/// per run with a minimum spacing; nothing is saved.
class AutoOpenRemoveAdsTipCtr : public Singleton<AutoOpenRemoveAdsTipCtr> {
public:
    static constexpr const char* PromptScreen = "RemoveADTipUI";

    void Init() override;
    void Dispose();
    /// The interstitial-closed handler.
    void OnInterstitialClosed();

    int ShownCount() const { return m_count; }

private:
    bool m_adFree = false;
    std::int64_t m_lastTime = 0;
    int m_count = 0;
    int m_callback = -1;
};

} // namespace Proj_ylm
