#pragma once

#include "framework/resources/ObjectInfo.h"

#include <string>
#include <vector>

namespace GameFramework {

/// Base of every object pool: what the manager and tools need without knowing the object kind.
class ObjectPoolBase {
public:
    explicit ObjectPoolBase(std::string name);
    virtual ~ObjectPoolBase() = default;
    ObjectPoolBase(const ObjectPoolBase&) = delete;
    ObjectPoolBase& operator=(const ObjectPoolBase&) = delete;

    /// The pool's name; empty when none was given.
    virtual const std::string& Name() const { return m_name; }
    /// Full name of the object kind.
    virtual const std::string& ObjectType() const = 0;
    /// Number of registered objects.
    virtual int Count() const = 0;
    /// Objects neither in use nor locked.
    virtual int CanReleaseCount() const = 0;
    /// Whether an object may be handed to several holders at once.
    virtual bool AllowMultiSpawn() const = 0;
    /// Period of the automatic release, seconds of real time.
    virtual float AutoReleaseInterval() const = 0;
    virtual void SetAutoReleaseInterval(float value) = 0;
    /// Objects beyond this count are released when possible; throws below 0.
    virtual int Capacity() const = 0;
    virtual void SetCapacity(int value) = 0;
    /// Idle objects older than this (seconds) are released; the largest float means never. Throws below 0.
    virtual float ExpireTime() const = 0;
    virtual void SetExpireTime(float value) = 0;
    /// Order of the pools in the manager's release, lower first.
    virtual int Priority() const = 0;
    virtual void SetPriority(int value) = 0;
    /// Releases what exceeds the capacity, and every expired idle object.
    virtual void Release() = 0;
    /// Releases up to `toReleaseCount` idle objects, and every expired one.
    virtual void Release(int toReleaseCount) = 0;
    /// Releases every object neither in use nor locked.
    virtual void ReleaseAllUnused() = 0;
    /// One record per object, in registration order.
    virtual std::vector<ObjectInfo> GetAllObjectInfos() const = 0;
    /// Per-frame tick with the scaled and real frame time in seconds.
    virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
    /// Releases every object, in use or locked or not.
    virtual void Shutdown() = 0;

    /// The object kind, followed by "." and the name when the name is not empty.
    std::string FullName() const;

private:
    std::string m_name;
};

} // namespace GameFramework
