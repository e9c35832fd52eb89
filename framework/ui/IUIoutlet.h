#pragma once

#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace GameFramework {

/// One named part of a template.
struct OutletInfo {
    std::string Name;           ///< the key the code uses
    std::string ComponentType;  ///< informative only
    engine::Ref<engine::Object> Object;  ///< the part; only scene objects count
};

/// What a screen or item template carries to name its parts.
class IUIoutlet {
public:
    virtual ~IUIoutlet() = default;
    /// The named parts, in list order.
    virtual std::vector<OutletInfo> OutletInfos() const = 0;
    /// The scene object the outlet sits on.
    virtual engine::GameObject* MsceneObject() const = 0;
};

} // namespace GameFramework
