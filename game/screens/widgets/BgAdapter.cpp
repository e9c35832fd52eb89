/*
 * Fits a background to its canvas when the object starts. Start scales it until the canvas is
 * covered, shifts it onto the canvas's origin, then lets AdaptBangs stretch the rect over the
 * notch band. With no CanvasScaler above it, Start changes nothing.
 */
#include "game/screens/widgets/BgAdapter.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "framework/data/AppSetting.h"
#include "framework/ui/AdaptiveBangs.h"

#include <algorithm>

namespace RQDFramework::UI {

void BgAdapter::Start() {
    engine::GameObject* go = GetGameObject();
    auto* scaler = go->GetComponentInParent<engine::CanvasScaler>();
    if (!scaler) return;
    auto* canvasRect = scaler->GetGameObject()->GetComponent<engine::RectTransform>();
    if (!canvasRect) return;
    const engine::Vector2 ref = scaler->GetReferenceResolution();
    const engine::Rect canvas = canvasRect->GetRect();
    if (ref.x > 0 && ref.y > 0) {
        // The larger ratio covers both axes: a 1080x2400 canvas over a 1080x1920 reference gives 1
        // and 1.25, so s is 1.25 and the width overflows.
        const float s = std::max(canvas.width / ref.x, canvas.height / ref.y);
        go->GetTransform()->SetLocalScale({s, s, s});
    }
    engine::Transform* t = go->GetTransform();
    const engine::Vector3 offset = canvasRect->GetGameObject()->GetTransform()->InverseTransformPoint(t->GetPosition());
    t->SetLocalPosition(t->GetLocalPosition() - offset);
    AdaptBangs();
}

void BgAdapter::AdaptBangs() {
    auto* rect = GetGameObject()->GetComponent<engine::RectTransform>();
    if (!rect) return;
    const float w = static_cast<float>(engine::Screen::Width()), h = static_cast<float>(engine::Screen::Height());
    const bool portrait = GameFramework::AppSetting::IsPortrait;
    const float ratio = portrait ? h / w : w / h;
    // Without the top flag nothing moves, even if the bottom flag is set.
    if (!isIgnoreTopAdaptiveBangs) return;
    const float band = GameFramework::AdaptiveBangs::GetBangsPixel(ratio);
    // The band is added to the present offsets, so a second call widens the rect by another band.
    engine::Vector2 max = rect->GetOffsetMax(), min = rect->GetOffsetMin();
    if (portrait) {
        max.y += band;
        if (isIgnoreBotAdaptiveBangs) min.y -= band;
    } else {
        min.x -= band;
        if (isIgnoreBotAdaptiveBangs) max.x += band;
    }
    rect->SetOffsetMax(max);
    rect->SetOffsetMin(min);
}

} // namespace RQDFramework::UI
