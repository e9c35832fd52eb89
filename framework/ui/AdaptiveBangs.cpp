/*
 * Measures the screen ratio at start, publishes the resulting notch inset for other code, and
 * shrinks its own panel only if asked to.
 */
#include "framework/ui/AdaptiveBangs.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/ui/RectTransform.h"
#include "framework/data/AppSetting.h"

#include <cstdio>

namespace GameFramework {

// A zero divisor yields 0, which counts as no notch. The result is also kept in currScreenRote.
float AdaptiveBangs::GetScreenRatio() {
    const float w = static_cast<float>(engine::Screen::Width());
    const float h = static_cast<float>(engine::Screen::Height());
    float ratio = AppSetting::IsPortrait ? (w > 0 ? h / w : 0.0f) : (h > 0 ? w / h : 0.0f);
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(ratio));
    engine::Debug::Log(std::string("宽高比：") + text);
    currScreenRote = ratio;
    return ratio;
}

// A portrait screen of 1080 by 2400 has ratio 2.22 and gets an inset of 85; 1080 by 2160 is
// exactly 2 and gets 0. The AppSetting values are written before IsNeedAdaptiveBangs is tested, so
// they are published even when this panel stays as it is.
void AdaptiveBangs::AdaptBangs() {
    const float inset = GetBangsPixel(GetScreenRatio());
    engine::Debug::Log("刘海屏适配高度:" + std::to_string(static_cast<int>(inset)));
    AppSetting::BangsPixel = inset;
    AppSetting::IsBangs = inset != 0.0f;
    if (!IsNeedAdaptiveBangs) return;
    auto* rt = GetGameObject()->GetComponent<engine::RectTransform>();
    if (!rt) return;
    if (AppSetting::IsPortrait) {
        // Portrait lowers the top edge and, when double-ended, raises the bottom one; landscape
        // does the same with the left and right edges.
        rt->SetOffsetMax({rt->GetOffsetMax().x, rt->GetOffsetMax().y - inset});
        if (IsDoubleEnded) rt->SetOffsetMin({rt->GetOffsetMin().x, rt->GetOffsetMin().y + inset});
    } else {
        rt->SetOffsetMin({rt->GetOffsetMin().x + inset, rt->GetOffsetMin().y});
        if (IsDoubleEnded) rt->SetOffsetMax({rt->GetOffsetMax().x - inset, rt->GetOffsetMax().y});
    }
}

} // namespace GameFramework
