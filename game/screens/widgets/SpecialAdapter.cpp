#include "game/screens/widgets/SpecialAdapter.h"

#include "engine/app/Application.h"
#include "engine/ui/RectTransform.h"

namespace RQDFramework::UI {

namespace {
// Values are screen pixels of the safe area, added to the offsets unchanged.
void Top(engine::RectTransform* rt, const engine::Rect& safe) {
    engine::Vector2 max = rt->GetOffsetMax();
    max.y += safe.height + safe.y - static_cast<float>(engine::Screen::Height());
    rt->SetOffsetMax(max);
}
void Bottom(engine::RectTransform* rt, const engine::Rect& safe) {
    engine::Vector2 min = rt->GetOffsetMin();
    min.y += safe.y;  // the bottom inset: the whole safe height would lift the edge off the screen
    rt->SetOffsetMin(min);
}
} // namespace

void SpecialAdapter::Start() {
    const engine::Rect safe = engine::Screen::SafeArea();
    for (const auto& ref : _topRectTrans)
        if (auto* rt = ref.Get()) Top(rt, safe);
    for (const auto& ref : _botRectTrans)
        if (auto* rt = ref.Get()) Bottom(rt, safe);
    for (const auto& ref : _allRectTrans)
        if (auto* rt = ref.Get()) {
            Top(rt, safe);
            Bottom(rt, safe);
        }
}

} // namespace RQDFramework::UI
