/*
 * Keeps template pools by name, where the name is also the path its template is loaded from.
 * Objects can be asked for through a task or a callback; both routes load the template with
 * RequestTemplate and create the pool in Build. Loading may outlast the manager, so code that
 * resumes afterwards checks a Ref to it before touching the pools. Returned objects find their
 * pool through the name on their PoolObject marker.
 */
#include "game/support/ResourceManager.h"

#include "engine/assets/GameObjectTemplate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "framework/data/AppSetting.h"
#include "framework/kernel/CLog.h"
#include "framework/resources/NewResLoadHelper.h"
#include "framework/resources/ResLoadHelper.h"
#include "framework/resources/ResourcesInfo.h"

#include <cctype>

namespace Proj_ylm {

using GameFramework::CLog;

// The manager is made on first use and kept across scene changes. OnDestroy clears the reference,
// so a call after that creates a new one.
ResourceManager* ResourceManager::Instance() {
    if (ResourceManager* existing = s_instance.Get()) return existing;
    engine::GameObject* go = engine::GameObject::Create("ResourceManager");
    go->GetTransform()->SetLocalPosition(engine::Vector3::Zero());
    engine::SceneManager::DontDestroyOnLoad(go);
    ResourceManager* manager = go->AddComponent<ResourceManager>();
    s_instance = manager;
    return manager;
}

void ResourceManager::OnDestroy() {
    // Only the registered manager clears the reference; the end of another instance must not
    // unregister it.
    if (s_instance.Get() == this) s_instance.Reset();
}

TemplatePool* ResourceManager::GetPool(std::string_view poolName) const {
    auto it = _pools.find(poolName);
    return it == _pools.end() ? nullptr : it->second.get();
}

// ---- Templates ------------------------------------------------------------------------------------

void ResourceManager::RequestTemplate(const std::string& path, std::function<void(PoolTemplate)> done) {
    if (GameFramework::AppSetting::UseNewRes) {
        GameFramework::NewResLoadHelper::LoadPrefab(path, [done](std::shared_ptr<GameFramework::NewResLoadHelper::AssetHandle> handle) {
            PoolTemplate loaded;
            // A failed load arrives as a null handle: the asset stays null and done still runs, so
            // callers test the asset.
            if (handle) loaded.asset = handle->GetAssetObject<engine::GameObjectTemplate>();
            // The handle is moved only after the asset has been read from it. Build passes it on
            // to the pool, which ties the loaded resource to the pool's use of it.
            loaded.keepAlive = std::move(handle);
            done(std::move(loaded));
        });
        return;
    }
    GameFramework::ResLoadHelper::LoadPrefab(path, [done](std::shared_ptr<GameFramework::ResourcesInfo> info) {
        PoolTemplate loaded;
        // A main object of another type gives null here and is then treated like a failed load.
        if (info) loaded.asset = dynamic_cast<const engine::GameObjectTemplate*>(info->mainObject());
        loaded.keepAlive = std::move(info);
        done(std::move(loaded));
    });
}

// The path is taken by value because the coroutine still needs it after the wait, when a caller's
// string could be gone. A failed load is logged and answered with a null asset, not an exception.
engine::Task<ResourceManager::PoolTemplate> ResourceManager::LoadPoolTemplate(std::string path) {
    engine::TaskCompletionSource<PoolTemplate> source;
    RequestTemplate(path, [source](PoolTemplate loaded) mutable { source.SetResult(std::move(loaded)); });
    engine::Task<PoolTemplate> pending = source.GetTask();
    PoolTemplate loaded = co_await pending;
    if (!loaded.asset) CLog::Error("加载" + path + "资源为空");
    co_return loaded;
}

void ResourceManager::LogInvalidPool(const std::string& poolName) {
    std::string lowered = poolName;
    const auto slash = lowered.rfind('/');
    // Only the part after the last slash is lowered: "UI/Panel/BigBox" is logged as
    // "UI/Panel/bigbox", and a name without a slash is lowered whole. The unsigned char cast
    // matters because tolower is undefined for negative values other than EOF.
    for (std::size_t i = slash == std::string::npos ? 0 : slash + 1; i < lowered.size(); ++i)
        lowered[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(lowered[i])));
    CLog::Error("[ResourceManager] Invalid pool name specified: " + poolName);
    CLog::Error("poolName===" + lowered);
}

// ---- Pools ----------------------------------------------------------------------------------------

TemplatePool* ResourceManager::Build(const std::string& poolName, const PoolTemplate& loaded, int size, PoolInflationType type) {
    // Two loads of the same name can overlap. The one that finishes second gets the pool already
    // built, and its own template, size and growth type are ignored.
    if (TemplatePool* existing = GetPool(poolName)) return existing;
    auto pool = std::make_unique<TemplatePool>(poolName, loaded.asset, GetTransform(), size, type, loaded.keepAlive);
    // The plain pointer is taken before the move, which leaves the unique_ptr empty.
    TemplatePool* raw = pool.get();
    _pools.emplace(poolName, std::move(pool));
    return raw;
}

engine::Task<> ResourceManager::InitPool(std::string poolName, int size, PoolInflationType type) {
    if (GetPool(poolName)) co_return;
    const engine::Ref<ResourceManager> self = this;
    engine::Task<PoolTemplate> pending = LoadPoolTemplate(poolName);
    PoolTemplate loaded = co_await pending;
    if (!self) co_return;  // the manager went while the template loaded
    if (!loaded.asset) {
        LogInvalidPool(poolName);
        co_return;
    }
    Build(poolName, loaded, size, type);
}

void ResourceManager::InitPool(const std::string& poolName, std::function<void()> callback, int size, PoolInflationType type) {
    if (GetPool(poolName)) return;
    const engine::Ref<ResourceManager> self = this;
    // The lambda holds a Ref instead of a bare this, so a load that ends after the manager is
    // destroyed does nothing.
    RequestTemplate(poolName, [self, poolName, callback, size, type](PoolTemplate loaded) {
        if (!self) return;
        if (!loaded.asset) {
            CLog::Error("加载" + poolName + "资源为空");
            LogInvalidPool(poolName);
            return;
        }
        self->Build(poolName, loaded, size, type);
        // This runs after Build, so the callback can already find the pool by name.
        if (callback) callback();
    });
}

// ---- Objects --------------------------------------------------------------------------------------

engine::Task<engine::GameObject*> ResourceManager::GetObjectFromPool(std::string poolName, bool autoActive, int autoCreate) {
    const engine::Ref<ResourceManager> self = this;
    // autoCreate both allows creation and sets the starting size: 5 builds a missing pool with
    // size 5, while 0 leaves it missing and the answer is null.
    if (!GetPool(poolName) && autoCreate > 0) {
        engine::Task<> building = InitPool(poolName, autoCreate, PoolInflationType::INCREMENT);
        co_await building;
        if (!self) co_return nullptr;
    }
    // The pool is looked up again because the load may have failed, which leaves no pool.
    TemplatePool* pool = GetPool(poolName);
    co_return pool ? pool->NextAvailableObject(autoActive) : nullptr;
}

void ResourceManager::GetObjectFromPool(const std::string& poolName, std::function<void(engine::GameObject*)> onLoaded,
                                        bool autoActive, int autoCreate) {
    // With a pool present, or creation not allowed, onLoaded runs before this call returns and
    // gets null if there is no pool.
    if (autoCreate <= 0 || GetPool(poolName)) {
        TemplatePool* pool = GetPool(poolName);
        if (onLoaded) onLoaded(pool ? pool->NextAvailableObject(autoActive) : nullptr);
        return;
    }
    const engine::Ref<ResourceManager> self = this;
    InitPool(
        poolName,
        [self, poolName, onLoaded, autoActive] {
            // The pool did not exist when the lambda was made, so it is found by name now.
            TemplatePool* pool = self ? self->GetPool(poolName) : nullptr;
            if (onLoaded) onLoaded(pool ? pool->NextAvailableObject(autoActive) : nullptr);
        },
        autoCreate, PoolInflationType::INCREMENT);
}

void ResourceManager::ReturnObjectToPool(engine::GameObject* go) {
    if (!go) return;
    // Objects without the marker, or whose pool name is unknown here, are left as they are.
    PoolObject* poolObject = go->GetComponent<PoolObject>();
    if (!poolObject) return;
    if (TemplatePool* pool = GetPool(poolObject->poolName)) pool->ReturnObjectToPool(poolObject);
}

} // namespace Proj_ylm
