#pragma once

#include "framework/resources/ObjectInfo.h"
#include "framework/resources/ReleaseObjectFilterCallback.h"

#include <memory>
#include <string>
#include <vector>

namespace GameFramework {

/// A pool of objects of kind T (derived from ObjectBase). Main thread only; every misuse throws
/// GameFrameworkException.
template <class T>
class IObjectPool {
public:
    virtual ~IObjectPool() = default;

    // Description
    virtual const std::string& Name() const = 0;
    /// The object kind, followed by "." and the name when the name is not empty.
    virtual std::string FullName() const = 0;
    /// Full name of the object kind.
    virtual const std::string& ObjectType() const = 0;
    virtual int Count() const = 0;
    virtual int CanReleaseCount() const = 0;
    virtual bool AllowMultiSpawn() const = 0;

    // Settings
    virtual float AutoReleaseInterval() const = 0;
    virtual void SetAutoReleaseInterval(float value) = 0;
    virtual int Capacity() const = 0;
    virtual void SetCapacity(int value) = 0;
    virtual float ExpireTime() const = 0;
    virtual void SetExpireTime(float value) = 0;
    virtual int Priority() const = 0;
    virtual void SetPriority(int value) = 0;

    // Objects
    /// Adds an object (the pool takes it), in use by one holder when `spawned`.
    virtual void Register(std::unique_ptr<T> obj, bool spawned) = 0;
    virtual bool CanSpawn() const = 0;
    virtual bool CanSpawn(const std::string& name) const = 0;
    /// The first object of that name that may be handed out, now in use; null when none.
    virtual T* Spawn() = 0;
    virtual T* Spawn(const std::string& name) = 0;
    /// Gives the object back.
    virtual void Unspawn(T* obj) = 0;
    /// Gives back the object whose target is `target`; nothing on an empty pool.
    virtual void Unspawn(const void* target) = 0;
    virtual void SetLocked(T* obj, bool locked) = 0;
    virtual void SetLocked(const void* target, bool locked) = 0;
    virtual void SetPriority(T* obj, int priority) = 0;
    virtual void SetPriority(const void* target, int priority) = 0;

    // Releasing
    virtual void Release() = 0;
    virtual void Release(int toReleaseCount) = 0;
    virtual void Release(const ReleaseObjectFilterCallback<T>& releaseObjectFilterCallback) = 0;
    virtual void Release(int toReleaseCount, const ReleaseObjectFilterCallback<T>& releaseObjectFilterCallback) = 0;
    virtual void ReleaseAllUnused() = 0;
    virtual std::vector<ObjectInfo> GetAllObjectInfos() const = 0;
};

} // namespace GameFramework
