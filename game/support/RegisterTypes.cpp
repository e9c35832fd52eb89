#include "game/support/RegisterTypes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "game/support/PoolObject.h"
#include "game/support/ResourceManager.h"

namespace Proj_ylm {

void RegisterSupportTypes() {
    auto& r = engine::TypeRegistry::Instance();
    // Template pools
    r.Register<PoolObject>().Base<engine::Component>().Field("poolName", &PoolObject::poolName).Field("isPooled", &PoolObject::isPooled);
    r.Register<ResourceManager>().Base<engine::Behaviour>();
}

} // namespace Proj_ylm
