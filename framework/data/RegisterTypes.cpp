#include "framework/data/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "framework/data/CameraAdjust.h"
#include "framework/data/DataManagerBase.h"

namespace GameFramework {

void RegisterDataTypes() {
    auto& r = engine::TypeRegistry::Instance();
    // Data models: the games register theirs with Base<DataManagerBase>() and a ModelRegister.
    r.Register<DataManagerBase>();
    // Scene utilities
    r.Register<CameraAdjust>().Base<engine::Behaviour>();
}

} // namespace GameFramework
