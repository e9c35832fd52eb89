#pragma once

#include "engine/core/Behaviour.h"
#include "framework/ui/IUIoutlet.h"
#include "framework/ui/UIOutletEntry.h"

#include <vector>

namespace GameFramework {

void RegisterUITypes();

/// The framework's outlet component for templates: each entry names a part by its path
/// below this object, resolved when the parts are asked for.
class UIOutlet : public engine::Behaviour, public IUIoutlet {
    ENGINE_TYPE("GameFramework.UIOutlet")

public:
    /// The stored entries, in list order.
    std::vector<UIOutletEntry> entries;

    /// Adds an entry naming the part at `path`.
    void Add(std::string name, std::string path, std::string componentType = {});

    std::vector<OutletInfo> OutletInfos() const override;
    engine::GameObject* MsceneObject() const override { return GetGameObject(); }
    void CopiedFrom(const engine::Component& original) override;
};

} // namespace GameFramework
