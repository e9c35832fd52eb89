#include "framework/resources/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "framework/resources/AssetBundleManager.h"
#include "framework/resources/AssetbundleModule.h"
#include "framework/resources/AtlasLoader.h"
#include "framework/resources/NormalPoolObject.h"
#include "framework/resources/ObjectPoolManager.h"
#include "framework/resources/ResourcesModule.h"
#include "framework/resources/ResourcesMono.h"
#include "framework/resources/VersionMondule.h"
#include "framework/resources/YOResourcesModule.h"

namespace GameFramework {

void RegisterResourcesTypes() {
    auto& r = engine::TypeRegistry::Instance();
    // Modules
    r.Register<VersionMondule>().Base<GameFrameModule>();
    r.Register<AssetbundleModule>().Base<GameFrameModule>();
    r.Register<ResourcesModule>().Base<GameFrameModule>();
    r.Register<YOResourcesModule>().Base<GameFrameModule>();
    r.Register<ObjectPoolManager>().Base<GameFrameModule>();
    // Pooled object kinds
    r.Register<ObjectBase>();
    r.Register<NormalPoolObject>().Base<ObjectBase>();
    // Components
    r.Register<AssetBundleManager>().Base<engine::Behaviour>();
    r.Register<ResourcesMono>().Base<engine::Behaviour>();
    r.Register<AtlasLoader>().Base<engine::Behaviour>().Field("isAutoLoaderAtlas", &AtlasLoader::isAutoLoaderAtlas);
}

} // namespace GameFramework
