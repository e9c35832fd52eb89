#include "framework/resources/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "framework/resources/VersionMondule.h"
#include "framework/resources/AssetbundleModule.h"
#include "framework/resources/ResourcesModule.h"
#include "framework/resources/YOResourcesModule.h"
#include "framework/resources/ObjectPoolManager.h"

namespace GameFramework {

void RegisterResourcesTypes() {
    auto& r = engine::TypeRegistry::Instance();
    // Modules
    r.Register<VersionMondule>().Base<GameFrameModule>();
    r.Register<AssetbundleModule>().Base<GameFrameModule>();
    r.Register<ResourcesModule>().Base<GameFrameModule>();
    r.Register<YOResourcesModule>().Base<GameFrameModule>();
    r.Register<ObjectPoolManager>().Base<GameFrameModule>();
}

} // namespace GameFramework
