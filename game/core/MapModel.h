#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <string>
#include <vector>

namespace Proj_ylm {

/// The points of a map template. Each list is given in the template as the path of a child
/// object whose children are the points, in order.
class MapModel : public engine::Behaviour {
    ENGINE_TYPE("Proj_ylm.MapModel")

public:
    std::vector<engine::Ref<engine::Transform>> m_bornPoints;
    std::vector<engine::Ref<engine::Transform>> m_goldPropPoints;
    std::vector<engine::Ref<engine::Transform>> m_videoPropPoints;

    // Serialised fields
    std::string bornPoints = "BornPoints";
    std::string goldPropPoints = "GoldPoints";
    std::string videoPropPoints = "VideoPoints";

    /// Reads the three point lists from the children named by the fields.
    void CollectPoints();

protected:
    void Awake() override { CollectPoints(); }
};

} // namespace Proj_ylm
