/*
 * Hands out scene objects by template name, reusing idle ones from a pool owned by the object pool
 * manager and loading new ones on a miss. Both Spawn forms ask that pool first, then
 * AppSetting::UseNewRes picks the back end. A fresh instance goes through MakeEntry, which
 * registers it as in use so that UnSpawn can find it later. A load may outlive this object, so it
 * holds a weak link to m_self and checks it before touching any member. With keepTemplates set,
 * the callback form caches loaded templates, and later misses skip the load.
 */
#include "framework/resources/NormalPool.h"

#include "framework/data/AppSetting.h"
#include "framework/data/GlobalEngineAPI.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/resources/AssetbundleModule.h"
#include "framework/resources/ObjectPoolManager.h"
#include "framework/resources/ResourcesInfo.h"
#include "framework/resources/ResourcesModule.h"
#include "framework/resources/YOResourcesModule.h"

#include <utility>

namespace GameFramework {

using platform::bundlepkg::AssetHandle;

namespace {
/// The pool object a load in flight belongs to, or null once it is gone.
NormalPool* Alive(const std::weak_ptr<NormalPool*>& self) {
    auto p = self.lock();
    return p ? *p : nullptr;
}
} // namespace

// m_self is the only lasting owner of this pointer, so the weak links held by loads expire when
// the pool object is destroyed. Freeing it frees only the pointer cell, not the pool.
NormalPool::NormalPool() : m_self(std::make_shared<NormalPool*>(this)) {}

NormalPool::~NormalPool() = default;

void NormalPool::CreateObjectPool(const std::string& name, int capacity, float expireTime, engine::Transform* poolRoot,
                                  bool keep) {
    // Without a manager nothing is changed here, so the earlier name, root and caches stay.
    auto* manager = GameFrameEntry::GetModule<ObjectPoolManager>();
    if (!manager) return;
    poolName = name;
    root = poolRoot;
    keepTemplates = keep;
    IObjectPool<NormalPoolObject>* pool = manager->CreateSingleSpawnObjectPool<NormalPoolObject>(name);
    // One value sets two things: with 60, idle objects expire after 60 s and the automatic release
    // also runs every 60 s.
    pool->SetAutoReleaseInterval(expireTime);
    pool->SetCapacity(capacity);
    pool->SetExpireTime(expireTime);
    pool->SetPriority(0);
    handleCache.clear();
    infoCache.clear();
}

// Looked up by name on each call rather than stored, so a pool the manager has already destroyed
// gives null, not a stale pointer.
IObjectPool<NormalPoolObject>* NormalPool::Pool() const {
    auto* manager = GameFrameEntry::HaveModule<ObjectPoolManager>();
    return manager ? manager->GetObjectPool<NormalPoolObject>(poolName) : nullptr;
}

// ---- Spawning ---------------------------------------------------------------------------------

void NormalPool::Spawn(const std::string& name, SpawnCallback callback) {
    if (IObjectPool<NormalPoolObject>* pool = Pool()) {
        if (NormalPoolObject* pooled = pool->Spawn(name)) {
            if (callback) callback(pooled->GameObjectTarget());
            return;
        }
    }
    if (AppSetting::UseNewRes) SpawnFromPackage(name, std::move(callback));
    else SpawnFromClassic(name, std::move(callback));
}

void NormalPool::SpawnFromPackage(const std::string& name, SpawnCallback callback) {
    if (keepTemplates) {
        if (auto it = handleCache.find(name); it != handleCache.end()) {
            Deliver(name, it->second->InstantiateSync(), callback);
            return;
        }
    }
    auto* module = GameFrameEntry::GetModule<YOResourcesModule>();
    if (!module) return;
    // Taken at the request, so a load follows the setting in force when it began.
    const bool keep = keepTemplates;
    module->LoadPrefab(name, [self = std::weak_ptr<NormalPool*>(m_self), name, keep,
                              callback = std::move(callback)](std::shared_ptr<AssetHandle> handle) {
        NormalPool* owner = Alive(self);
        if (!owner || !handle) return;
        // The instance is made before the handle is moved into the cache. emplace leaves an
        // existing entry alone, so of two overlapping loads of one name the first to finish stays
        // cached, while both deliver an instance.
        engine::GameObject* obj = handle->InstantiateSync();
        if (!obj) return;
        // Only a template that made an instance is kept: a failed load must not block later loads.
        if (keep) owner->handleCache.emplace(name, std::move(handle));
        owner->Deliver(name, obj, callback);
    });
}

void NormalPool::SpawnFromClassic(const std::string& name, SpawnCallback callback) {
    if (keepTemplates) {
        if (auto it = infoCache.find(name); it != infoCache.end()) {
            Deliver(name, it->second->Instantiate(), callback);
            return;
        }
        auto* module = GameFrameEntry::GetModule<ResourcesModule>();
        if (!module) return;
        module->LoadPrefab(name, [self = std::weak_ptr<NormalPool*>(m_self), name,
                                  callback = std::move(callback)](std::shared_ptr<ResourcesInfo> info) {
            NormalPool* owner = Alive(self);
            if (!owner || !info) return;
            engine::GameObject* obj = info->Instantiate();
            if (!obj) return;
            owner->infoCache.emplace(name, std::move(info));
            owner->Deliver(name, obj, callback);
        });
        return;
    }
    // Without kept templates this route yields a ready instance instead of a template, which is
    // why the callback below destroys it when the pool object is gone.
    auto* module = GameFrameEntry::GetModule<AssetbundleModule>();
    if (!module) return;
    module->SynLoadPrefab(name, [self = std::weak_ptr<NormalPool*>(m_self), name,
                                 callback = std::move(callback)](engine::GameObject* obj) {
        if (!obj) return;
        NormalPool* owner = Alive(self);
        if (!owner) {
            // Nobody is left to hand the new instance to.
            GlobalEngineAPI::Destroy(obj);
            return;
        }
        owner->Deliver(name, obj, callback);
    });
}

// `name` is taken by value so that the coroutine frame owns it across the await.
engine::Task<engine::GameObject*> NormalPool::Spawn(std::string name) {
    if (IObjectPool<NormalPoolObject>* pool = Pool()) {
        if (NormalPoolObject* pooled = pool->Spawn(name)) co_return pooled->GameObjectTarget();
    }
    // `this` may be gone once a load has been awaited; the weak handle tells.
    const std::weak_ptr<NormalPool*> self = m_self;
    engine::GameObject* obj = nullptr;
    if (AppSetting::UseNewRes) {
        auto* module = GameFrameEntry::GetModule<YOResourcesModule>();
        if (!module) co_return nullptr;
        std::shared_ptr<AssetHandle> handle = co_await module->LoadPrefabAsync(name, std::string());
        // No instance exists yet on this route, so a vanished pool object leaves none to destroy,
        // unlike in the branch below.
        if (handle && Alive(self)) obj = handle->InstantiateSync();
    } else {
        auto* module = GameFrameEntry::GetModule<AssetbundleModule>();
        if (!module) co_return nullptr;
        obj = co_await module->LoadPrefab(name);
        if (obj && !Alive(self)) {
            GlobalEngineAPI::Destroy(obj);
            obj = nullptr;
        }
    }
    if (!obj) co_return nullptr;
    // Not null here: both branches leave `obj` null when the pool object is gone, and nothing
    // suspends in between.
    Alive(self)->MakeEntry(name, obj);
    co_return obj;
}

void NormalPool::Deliver(const std::string& name, engine::GameObject* obj, const SpawnCallback& callback) {
    if (!obj) return;
    // Registered before the callback runs, so the callback may already give the object back
    // through UnSpawn.
    MakeEntry(name, obj);
    if (callback) callback(obj);
}

void NormalPool::MakeEntry(const std::string& name, engine::GameObject* obj) {
    if (!obj) return;
    IObjectPool<NormalPoolObject>* pool = Pool();
    if (!pool) return;
    pool->Register(std::make_unique<NormalPoolObject>(name, obj, root.Get()), true);
}

// ---- Giving back and destruction ----------------------------------------------------------------

void NormalPool::UnSpawn(engine::GameObject* obj) {
    // Matched by address: this must be the pointer that MakeEntry registered as the target.
    if (IObjectPool<NormalPoolObject>* pool = Pool()) pool->Unspawn(static_cast<const void*>(obj));
}

void NormalPool::DestroyObjectPool() {
    // The pool goes first: idle objects sit under the root, so their wrappers release them before
    // the root is destroyed along with its children.
    if (auto* manager = GameFrameEntry::HaveModule<ObjectPoolManager>()) manager->DestroyObjectPool<NormalPoolObject>(poolName);
    if (engine::Transform* r = root.Get()) GlobalEngineAPI::Destroy(r->GetGameObject());
    if (AppSetting::UseNewRes) {
        // The kept handles go first, so the package can unload their templates now.
        for (auto& [name, handle] : handleCache)
            if (handle) handle->Release();
        handleCache.clear();
        if (auto* module = GameFrameEntry::GetModule<YOResourcesModule>()) module->UnloadUnusedAssets();
    } else if (auto* module = infoCache.empty() ? nullptr : GameFrameEntry::GetModule<ResourcesModule>()) {
        for (auto& [name, info] : infoCache) module->UnloadUnusedBundle(info);
    }
    infoCache.clear();
}

} // namespace GameFramework
