/*
 * Finds model nodes by name through a map built once from OutletInfos, so entries added to the
 * list after the first lookup are not seen.
 */
#include "game/screens/widgets/ModelOutlet.h"

#include "engine/log/Debug.h"

namespace GameFramework {

const std::map<std::string, engine::Ref<engine::Transform>>& ModelOutlet::dicOutletInfo() {
    if (!m_dic) {
        m_dic.emplace();
        for (const ModelOutletInfo& info : OutletInfos)
            if (!m_dic->emplace(info.NodeName, info.transform).second)
                engine::Debug::LogError("ModelOutlet: repeated node name " + info.NodeName);
    }
    return *m_dic;
}

engine::Transform* ModelOutlet::GetNode(const std::string& name) {
    const auto& dic = dicOutletInfo();
    auto it = dic.find(name);
    // Null also when the name is known but its reference holds no node.
    return it == dic.end() ? nullptr : it->second.Get();
}

} // namespace GameFramework
