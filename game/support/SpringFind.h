#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

#include <map>
#include <string>
#include <vector>

namespace Proj_Kdlb {

/// Holds the pieces of a spring-bone rig by name; finding them is not done.
class SpringFind : public engine::Behaviour {
    ENGINE_TYPE("Proj_Kdlb.SpringFind")

public:
    int ID = 0;
    std::map<std::string, engine::Ref<engine::Transform>> transforms;
    /// Spring colliders and bones and their manager are components of the spring-bone rig.
    std::map<std::string, engine::Ref<engine::Behaviour>> colliders;
    std::vector<engine::Ref<engine::Behaviour>> springBones;
    engine::Ref<engine::Behaviour> springManager;

    void Find() {}
};

} // namespace Proj_Kdlb
