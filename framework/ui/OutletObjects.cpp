/*
 * Copies an owner's outlet entries into a name map once, at construction, so later lookups never
 * search the components again.
 */
#include "framework/ui/OutletObjects.h"

#include "framework/kernel/CLog.h"
#include "framework/ui/IUIoutlet.h"

namespace GameFramework {

OutletObjects::OutletObjects(engine::GameObject* owner) {
    if (!owner) return;
    m_ownerName = owner->GetName();
    for (const auto& c : owner->GetAllComponents())
        if (auto* outlet = dynamic_cast<IUIoutlet*>(c.get())) {
            // For a repeated name the last entry wins. A part that is no GameObject is stored as
            // null, which GetSceneObject reports as not found.
            for (const OutletInfo& info : outlet->OutletInfos())
                m_objects[info.Name] = dynamic_cast<engine::GameObject*>(info.Object.Get());
            // Only the first outlet component is read.
            return;
        }
    CLog::Warning("[" + m_ownerName + "]对象未挂载Outlet组件");
}

engine::GameObject* OutletObjects::GetSceneObject(const std::string& name) const {
    auto it = m_objects.find(name);
    if (it == m_objects.end() || !it->second) {
        CLog::Warning("在[" + m_ownerName + "]未找到SceneObject对象,请在UIOutlet中设置:" + name);
        return nullptr;
    }
    return it->second.Get();
}

void OutletObjects::Dispose() {
    m_ownerName.clear();
    m_objects.clear();
}

} // namespace GameFramework
