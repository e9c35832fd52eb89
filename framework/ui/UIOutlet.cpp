/*
 * Turns stored name and path entries into live object references on each call, so the result
 * follows the hierarchy as it stands then.
 */
#include "framework/ui/UIOutlet.h"

#include "engine/core/GameObject.h"

namespace GameFramework {

void UIOutlet::Add(std::string name, std::string path, std::string componentType) {
    UIOutletEntry e;
    e.Name = std::move(name);
    e.Path = std::move(path);
    e.ComponentType = std::move(componentType);
    entries.push_back(std::move(e));
}

std::vector<OutletInfo> UIOutlet::OutletInfos() const {
    std::vector<OutletInfo> out;
    engine::Transform* self = GetTransform();
    for (const UIOutletEntry& e : entries) {
        // An unresolved path still yields an entry, with an empty reference, so the name stays
        // listed.
        engine::Transform* t = e.Path.empty() ? self : (self ? self->Find(e.Path) : nullptr);
        out.push_back({e.Name, e.ComponentType, t ? engine::Ref<engine::Object>(t->GetGameObject()) : engine::Ref<engine::Object>()});
    }
    return out;
}

void UIOutlet::CopiedFrom(const engine::Component& original) {
    // An original of another type leaves the entries untouched.
    if (const auto* o = dynamic_cast<const UIOutlet*>(&original)) entries = o->entries;
}

} // namespace GameFramework
