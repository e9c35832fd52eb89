/*
 * Keeps one shared list of weak references to enabled raycasters, which OnEnable and OnDisable
 * maintain and AllRaycasters filters into raw pointers.
 */
#include "engine/ui/BaseRaycaster.h"

#include <algorithm>

namespace engine {

namespace {
/// Weak, so a raycaster torn down with its scene (without OnDisable) reads empty.
std::vector<Ref<BaseRaycaster>>& Enabled() {
    static std::vector<Ref<BaseRaycaster>> enabled;
    return enabled;
}
} // namespace

void BaseRaycaster::Raycast(const PointerEventData& /*eventData*/, std::vector<RaycastResult>& /*results*/) {}

void BaseRaycaster::AllRaycasters(std::vector<BaseRaycaster*>& out) {
    auto& enabled = Enabled();
    // Must come before the loop, which calls through each reference without testing it.
    std::erase_if(enabled, [](const Ref<BaseRaycaster>& r) { return !r; });
    out.clear();
    for (const auto& r : enabled)
        if (r->IsActiveAndEnabled()) out.push_back(r.Get());
}

void BaseRaycaster::OnEnable() {
    auto& enabled = Enabled();
    // A repeated enable keeps the old place in the order; disabling first moves the raycaster to
    // the end.
    if (std::find(enabled.begin(), enabled.end(), this) == enabled.end()) enabled.emplace_back(this);
}

void BaseRaycaster::OnDisable() {
    std::erase_if(Enabled(), [this](const Ref<BaseRaycaster>& r) { return !r || r == this; });
}

} // namespace engine
