#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/routine/Task.h"
#include "framework/resources/IObjectPool.h"
#include "framework/resources/NormalPoolObject.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace platform::bundlepkg {
class AssetHandle;
}

namespace GameFramework {

class ResourcesInfo;

/// A named pool of scene objects by template name, over the object pool manager. A miss loads
/// the template through the active resource back end (AppSetting::UseNewRes), makes an instance,
/// registers it in use and hands it out; given-back objects wait hidden under the root. Create
/// it with CreateObjectPool before any Spawn and end it with DestroyObjectPool. Main thread.
class NormalPool {
public:
    using SpawnCallback = std::function<void(engine::GameObject*)>;

    NormalPool();
    ~NormalPool();
    NormalPool(const NormalPool&) = delete;
    NormalPool& operator=(const NormalPool&) = delete;

    /// Creates the single-spawn pool `name` of the object pool manager (an existing pool of that
    /// name throws there) with the capacity and expiry time (also the automatic release period,
    /// seconds); `root` is the parent of given-back objects and is destroyed with the pool;
    /// `keepTemplates` keeps loaded templates so that later misses make instances without loading.
    void CreateObjectPool(const std::string& name, int capacity, float expireTime, engine::Transform* root,
                          bool keepTemplates);
    /// An idle object of template `name`, else a new instance loaded on every miss (the template
    /// caches are not used); none when the load fails.
    engine::Task<engine::GameObject*> Spawn(std::string name);
    /// An idle object of template `name` handed to `callback` at once, else a new instance handed
    /// over when its load completes; a failed load never calls back. `callback` may be empty.
    void Spawn(const std::string& name, SpawnCallback callback);
    /// Gives `obj` back: hidden and moved under the root. An object the pool does not hold throws
    /// GameFrameworkException "Can not find target in object pool '...'.".
    void UnSpawn(engine::GameObject* obj);
    /// Destroys the pool (and so every pooled object), the root, and unloads the kept templates.
    void DestroyObjectPool();

    // State
    const std::string& PoolName() const { return poolName; }
    bool KeepTemplates() const { return keepTemplates; }
    /// The pool in the manager, or null before CreateObjectPool or after DestroyObjectPool.
    IObjectPool<NormalPoolObject>* Pool() const;
    /// Templates kept on the package back end and on the classic back end.
    const std::map<std::string, std::shared_ptr<platform::bundlepkg::AssetHandle>>& HandleCache() const { return handleCache; }
    const std::map<std::string, std::shared_ptr<ResourcesInfo>>& InfoCache() const { return infoCache; }

private:
    /// Registers a new instance of template `name` as in use (nothing for a missing instance).
    void MakeEntry(const std::string& name, engine::GameObject* obj);
    /// Hands a fresh instance over: registered and passed to the callback, when there is one.
    void Deliver(const std::string& name, engine::GameObject* obj, const SpawnCallback& callback);
    void SpawnFromPackage(const std::string& name, SpawnCallback callback);
    void SpawnFromClassic(const std::string& name, SpawnCallback callback);

    engine::Ref<engine::Transform> root;
    std::string poolName;
    bool keepTemplates = false;
    std::map<std::string, std::shared_ptr<platform::bundlepkg::AssetHandle>> handleCache;
    std::map<std::string, std::shared_ptr<ResourcesInfo>> infoCache;
    /// Read by loads in flight: empty once this pool object is gone.
    std::shared_ptr<NormalPool*> m_self;
};

} // namespace GameFramework
