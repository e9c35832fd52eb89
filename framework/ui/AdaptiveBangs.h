#pragma once

#include "engine/core/Behaviour.h"

namespace GameFramework {

void RegisterUITypes();

/// Insets its panel by 85 pixels on screens whose long side is more than twice the short
/// side (a notch), and publishes the inset to AppSetting (BangsPixel, IsBangs) at start.
class AdaptiveBangs : public engine::Behaviour {
    ENGINE_TYPE("GameFramework.AdaptiveBangs")

public:
    bool IsNeedAdaptiveBangs = false;
    bool IsDoubleEnded = false;
    static inline float currScreenRote = 0.0f;

    /// Portrait: height / width; otherwise width / height.
    static float GetScreenRatio();
    /// 85 above a ratio of 2, else 0.
    static float GetBangsPixel(float ratio) { return ratio > 2.0f ? 85.0f : 0.0f; }

protected:
    void Start() override { AdaptBangs(); }

private:
    friend void RegisterUITypes();
    void AdaptBangs();
};

} // namespace GameFramework
