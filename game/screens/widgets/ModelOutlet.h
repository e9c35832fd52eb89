#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace GameFramework {

/// One named node of a model.
struct ModelOutletInfo {
    std::string NodeName;
    engine::Ref<engine::Transform> transform;
};

/// Named access to the parts of a model.
class ModelOutlet : public engine::Behaviour {
    ENGINE_TYPE("GameFramework.ModelOutlet")

public:
    std::vector<ModelOutletInfo> OutletInfos;

    /// Name -> node, built from the list on first use; a repeated name keeps the first.
    const std::map<std::string, engine::Ref<engine::Transform>>& dicOutletInfo();
    /// The named node, or null.
    engine::Transform* GetNode(const std::string& name);
    /// A component of the named node, or null.
    template <class T>
    T* GetComponent(const std::string& name) {
        engine::Transform* node = GetNode(name);
        return node ? node->GetGameObject()->GetComponent<T>() : nullptr;
    }

private:
    std::optional<std::map<std::string, engine::Ref<engine::Transform>>> m_dic;
};

} // namespace GameFramework
