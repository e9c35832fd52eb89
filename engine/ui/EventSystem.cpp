#include "engine/ui/EventSystem.h"

#include "engine/ui/BaseRaycaster.h"

#include <algorithm>

namespace engine {

namespace {
/// Enabled systems, newest last; weak, so one torn down with its scene reads empty.
std::vector<Ref<EventSystem>>& Systems() {
    static std::vector<Ref<EventSystem>> systems;
    return systems;
}
} // namespace

EventSystem* EventSystem::Current() {
    auto& systems = Systems();
    std::erase_if(systems, [](const Ref<EventSystem>& s) { return !s || !s->IsActiveAndEnabled(); });
    return systems.empty() ? nullptr : systems.back().Get();
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    results.clear();
    for (BaseRaycaster* raycaster : BaseRaycaster::AllRaycasters()) raycaster->Raycast(eventData, results);
    std::stable_sort(results.begin(), results.end(),
                     [](const RaycastResult& a, const RaycastResult& b) { return a.distance < b.distance; });
}

void EventSystem::OnEnable() {
    auto& systems = Systems();
    std::erase_if(systems, [this](const Ref<EventSystem>& s) { return !s || s == this; });
    systems.emplace_back(this);
}

void EventSystem::OnDisable() {
    std::erase_if(Systems(), [this](const Ref<EventSystem>& s) { return !s || s == this; });
}

} // namespace engine
