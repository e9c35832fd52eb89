#include "framework/data/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "framework/data/CameraAdjust.h"
#include "framework/data/DataManagerBase.h"
#include "framework/data/ReleaseVerSwitch.h"

namespace GameFramework {

void RegisterDataTypes() {
    auto& r = engine::TypeRegistry::Instance();
    // Data models: the games register theirs with Base<DataManagerBase>() and a ModelRegister.
    r.Register<DataManagerBase>();
    // Scene utilities
    r.Register<CameraAdjust>().Base<engine::Behaviour>();
    // Logging
    r.Register<ReleaseVerSwitch>().Base<engine::Behaviour>();
}

} // namespace GameFramework
