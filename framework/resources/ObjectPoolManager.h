#pragma once

#include "framework/kernel/GameFrameModule.h"
#include "framework/kernel/ModulePriority.h"
#include "framework/kernel/TypeFullName.h"
#include "framework/resources/IObjectPool.h"
#include "framework/resources/ObjectPoolBase.h"
#include "framework/resources/TypedObjectPool.h"

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
struct TypeInfo;
}

namespace GameFramework {

/// Framework module that owns every object pool, keyed by full name (the object kind's full
/// name, then "." and the pool name when there is one), and ticks them each frame.
/// An object kind is a class derived from ObjectBase, given as a template argument or, for the
/// run-time forms, as its registered type; pools made from a registered type hold ObjectBase
/// objects and are reached through those forms or as IObjectPool<ObjectBase>.
class ObjectPoolManager : public GameFrameModule {
    ENGINE_TYPE("GameFramework.ObjectPoolManager")

public:
    static constexpr int DefaultCapacity = std::numeric_limits<int>::max();
    static constexpr float DefaultExpireTime = std::numeric_limits<float>::max();
    static constexpr int DefaultPriority = 0;

    /// The full name of a pool of kind `objectType` named `name`.
    static std::string GetFullName(std::string_view objectType, std::string_view name);

    // Module contract
    int Priority() const override { return ModulePriority::ObjectPoolPriority; }
    void Init(const ObjectArray& /*args*/) override { FinishInit(); }
    void Start() override {}
    /// Ticks every pool in the order they were made.
    void Update(float elapseSeconds, float realElapseSeconds) override;
    /// Shuts every pool down and forgets them all.
    void Shutdown() override;

    // Lookup
    int Count() const { return static_cast<int>(m_objectPools.size()); }
    template <class T>
    bool HasObjectPool(const std::string& name = {}) const {
        return Find(GetFullName(TypeFullName<T>(), name)) != nullptr;
    }
    bool HasObjectPool(const engine::TypeInfo* objectType, const std::string& name = {}) const;
    template <class T>
    IObjectPool<T>* GetObjectPool(const std::string& name = {}) const {
        return dynamic_cast<IObjectPool<T>*>(Find(GetFullName(TypeFullName<T>(), name)));
    }
    ObjectPoolBase* GetObjectPool(const engine::TypeInfo* objectType, const std::string& name = {}) const;
    /// Every pool; by ascending priority when `sort` is set.
    std::vector<ObjectPoolBase*> GetAllObjectPools(bool sort = false) const;

    // Creation: throws GameFrameworkException when a pool of that full name exists, or for a
    // negative capacity or expiry time.
    template <class T>
    IObjectPool<T>* CreateSingleSpawnObjectPool(const std::string& name = {}, int capacity = DefaultCapacity,
                                                float expireTime = DefaultExpireTime, int priority = DefaultPriority) {
        return InternalCreate<T>(name, false, capacity, expireTime, priority);
    }
    template <class T>
    IObjectPool<T>* CreateMultiSpawnObjectPool(const std::string& name = {}, int capacity = DefaultCapacity,
                                               float expireTime = DefaultExpireTime, int priority = DefaultPriority) {
        return InternalCreate<T>(name, true, capacity, expireTime, priority);
    }
    /// Also throws for a null type and for a type not derived from ObjectBase.
    ObjectPoolBase* CreateSingleSpawnObjectPool(const engine::TypeInfo* objectType, const std::string& name = {},
                                                int capacity = DefaultCapacity, float expireTime = DefaultExpireTime,
                                                int priority = DefaultPriority);
    ObjectPoolBase* CreateMultiSpawnObjectPool(const engine::TypeInfo* objectType, const std::string& name = {},
                                               int capacity = DefaultCapacity, float expireTime = DefaultExpireTime,
                                               int priority = DefaultPriority);

    // Destruction: shuts the pool down and forgets it; false when there is none.
    template <class T>
    bool DestroyObjectPool(const std::string& name = {}) {
        return InternalDestroy(GetFullName(TypeFullName<T>(), name));
    }
    bool DestroyObjectPool(const engine::TypeInfo* objectType, const std::string& name = {});
    template <class T>
    bool DestroyObjectPool(IObjectPool<T>* objectPool) {
        return objectPool && InternalDestroy(objectPool->FullName());
    }
    bool DestroyObjectPool(ObjectPoolBase* objectPool);

    // Releasing, pools by ascending priority
    void Release();
    void ReleaseAllUnused();

private:
    using Pools = std::vector<std::pair<std::string, std::unique_ptr<ObjectPoolBase>>>;

    ObjectPoolBase* Find(const std::string& fullName) const;
    void Add(std::string fullName, std::unique_ptr<ObjectPoolBase> pool);
    bool InternalDestroy(const std::string& fullName);
    /// Throws unless the full name is free.
    void CheckFree(const std::string& fullName) const;
    ObjectPoolBase* InternalCreate(const engine::TypeInfo* objectType, const std::string& name, bool allowMultiSpawn,
                                   int capacity, float expireTime, int priority);

    template <class T>
    IObjectPool<T>* InternalCreate(const std::string& name, bool allowMultiSpawn, int capacity, float expireTime,
                                   int priority) {
        std::string fullName = GetFullName(TypeFullName<T>(), name);
        CheckFree(fullName);
        auto pool = std::make_unique<TypedObjectPool<T>>(name, allowMultiSpawn, capacity, expireTime, priority);
        TypedObjectPool<T>* raw = pool.get();
        Add(std::move(fullName), std::move(pool));
        return raw;
    }

    Pools m_objectPools;  ///< in the order they were made
};

} // namespace GameFramework
