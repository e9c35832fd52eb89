/*
 * Keeps the object pools in one list in creation order and finds them by full name with a linear
 * search. Creation checks that the name is free before adding a pool, so a full name stands for at
 * most one. The run-time type forms build their key with GetFullName, like the templates, and
 * share Find, Add and InternalDestroy with them. The release calls walk a copy sorted by priority,
 * while ticking follows creation order.
 */
#include "framework/resources/ObjectPoolManager.h"

#include "engine/core/TypeRegistry.h"
#include "framework/kernel/GameFrameworkException.h"

#include <algorithm>

namespace GameFramework {

// Kind `A.B` with name `Enemy` gives `A.B.Enemy`; an empty name gives just `A.B`, with no trailing
// dot.
std::string ObjectPoolManager::GetFullName(std::string_view objectType, std::string_view name) {
    std::string fullName(objectType);
    if (!name.empty()) {
        fullName += '.';
        fullName += name;
    }
    return fullName;
}

void ObjectPoolManager::Update(float elapseSeconds, float realElapseSeconds) {
    // Indexed rather than iterated: a pool added during a tick may move the vector's storage, and
    // is itself ticked in this same pass.
    for (std::size_t i = 0; i < m_objectPools.size(); ++i) m_objectPools[i].second->Update(elapseSeconds, realElapseSeconds);
}

void ObjectPoolManager::Shutdown() {
    // The pools shut down while all are still listed; the list is emptied only afterwards.
    for (auto& [fullName, pool] : m_objectPools) pool->Shutdown();
    m_objectPools.clear();
    isInit = false;
}

bool ObjectPoolManager::HasObjectPool(const engine::TypeInfo* objectType, const std::string& name) const {
    return GetObjectPool(objectType, name) != nullptr;
}

ObjectPoolBase* ObjectPoolManager::GetObjectPool(const engine::TypeInfo* objectType, const std::string& name) const {
    return objectType ? Find(GetFullName(objectType->fullName, name)) : nullptr;
}

std::vector<ObjectPoolBase*> ObjectPoolManager::GetAllObjectPools(bool sort) const {
    std::vector<ObjectPoolBase*> pools;
    pools.reserve(m_objectPools.size());
    for (const auto& [fullName, pool] : m_objectPools) pools.push_back(pool.get());
    // Stable, so pools of equal priority keep creation order: priorities 5, 0, 5 come out as
    // second, first, third.
    if (sort)
        std::stable_sort(pools.begin(), pools.end(),
                         [](const ObjectPoolBase* a, const ObjectPoolBase* b) { return a->Priority() < b->Priority(); });
    return pools;
}

ObjectPoolBase* ObjectPoolManager::CreateSingleSpawnObjectPool(const engine::TypeInfo* objectType, const std::string& name,
                                                               int capacity, float expireTime, int priority) {
    return InternalCreate(objectType, name, false, capacity, expireTime, priority);
}

ObjectPoolBase* ObjectPoolManager::CreateMultiSpawnObjectPool(const engine::TypeInfo* objectType, const std::string& name,
                                                              int capacity, float expireTime, int priority) {
    return InternalCreate(objectType, name, true, capacity, expireTime, priority);
}

bool ObjectPoolManager::DestroyObjectPool(const engine::TypeInfo* objectType, const std::string& name) {
    return objectType && InternalDestroy(GetFullName(objectType->fullName, name));
}

bool ObjectPoolManager::DestroyObjectPool(ObjectPoolBase* objectPool) {
    return objectPool && InternalDestroy(objectPool->FullName());
}

void ObjectPoolManager::Release() {
    // Walks a copy made of raw pointers, so each pool must stay alive until the loop ends.
    for (ObjectPoolBase* pool : GetAllObjectPools(true)) pool->Release();
}

void ObjectPoolManager::ReleaseAllUnused() {
    for (ObjectPoolBase* pool : GetAllObjectPools(true)) pool->ReleaseAllUnused();
}

ObjectPoolBase* ObjectPoolManager::Find(const std::string& fullName) const {
    auto it = std::find_if(m_objectPools.begin(), m_objectPools.end(), [&](const auto& p) { return p.first == fullName; });
    return it == m_objectPools.end() ? nullptr : it->second.get();
}

void ObjectPoolManager::Add(std::string fullName, std::unique_ptr<ObjectPoolBase> pool) {
    m_objectPools.emplace_back(std::move(fullName), std::move(pool));
}

bool ObjectPoolManager::InternalDestroy(const std::string& fullName) {
    auto it = std::find_if(m_objectPools.begin(), m_objectPools.end(), [&](const auto& p) { return p.first == fullName; });
    if (it == m_objectPools.end()) return false;
    // Taken out of the list before Shutdown, so code run by the shutdown no longer finds the pool
    // and may change the list; the pool is freed on return.
    std::unique_ptr<ObjectPoolBase> pool = std::move(it->second);
    m_objectPools.erase(it);
    pool->Shutdown();
    return true;
}

void ObjectPoolManager::CheckFree(const std::string& fullName) const {
    if (Find(fullName)) throw GameFrameworkException("Already exist object pool '" + fullName + "'.");
}

ObjectPoolBase* ObjectPoolManager::InternalCreate(const engine::TypeInfo* objectType, const std::string& name,
                                                  bool allowMultiSpawn, int capacity, float expireTime, int priority) {
    if (!objectType) throw GameFrameworkException("Object type is invalid.");
    if (!engine::TypeRegistry::Instance().IsA(*objectType, ObjectBase::StaticTypeName()))
        throw GameFrameworkException("Object type '" + objectType->fullName + "' is invalid.");
    std::string fullName = GetFullName(objectType->fullName, name);
    CheckFree(fullName);
    // Holds ObjectBase whatever the type, so a template GetObjectPool call for the derived kind
    // gets null from its cast.
    auto pool = std::make_unique<TypedObjectPool<ObjectBase>>(objectType->fullName, name, allowMultiSpawn, capacity,
                                                              expireTime, priority);
    // Taken before the move below, which leaves `pool` empty.
    ObjectPoolBase* raw = pool.get();
    Add(std::move(fullName), std::move(pool));
    return raw;
}

} // namespace GameFramework
