#include "engine/core/RegisterTypes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void RegisterEngineTypes() {
    auto& r = TypeRegistry::Instance();
    // Scene graph
    r.Register<GameObject>();
    r.Register<Component>();
    r.Register<Transform>().Base<Component>();
    r.Register<Behaviour>().Base<Component>();
}

} // namespace engine
