#pragma once

#include "engine/core/Reflectable.h"
#include "framework/kernel/LocalClock.h"

#include <string>

namespace GameFramework {

template <class T>
class TypedObjectPool;

/// One pooled object: wraps the pooled thing (`Target`) with what the pool decides by. The
/// owner of a pool derives one class per kind of object and frees the target in `Release`.
/// The pool owns the wrapper from `Register` until it drops the object.
class ObjectBase : public engine::Reflectable {
    ENGINE_TYPE("GameFramework.ObjectBase")

public:
    /// Throws GameFrameworkException "Target '<name>' is invalid." for a null target.
    explicit ObjectBase(void* target);
    ObjectBase(std::string name, void* target);
    ObjectBase(std::string name, void* target, bool locked);
    ObjectBase(std::string name, void* target, int priority);
    ObjectBase(std::string name, void* target, bool locked, int priority);
    ~ObjectBase() override = default;
    ObjectBase(const ObjectBase&) = delete;
    ObjectBase& operator=(const ObjectBase&) = delete;

    /// The name the object is spawned under; empty when none was given.
    const std::string& Name() const { return m_name; }
    /// The pooled thing itself, compared by identity; never null.
    void* Target() const { return m_target; }
    /// A locked object is never released while the pool runs.
    bool Locked() const { return m_locked; }
    /// Lower priorities are released first.
    int Priority() const { return m_priority; }
    /// Set at construction and at every spawn and give-back (pool clock).
    LocalDateTime LastUseTime() const { return m_lastUseTime; }

    /// Hash of the target, taken on first read and kept; 0 means not taken yet.
    virtual int HashCode() const;
    virtual void SetHashCode(int hashCode) { m_hashCode = hashCode; }
    /// Called when the object is handed out.
    virtual void OnSpawn() {}
    /// Called when the object is given back.
    virtual void OnUnspawn() {}
    /// Frees the target; called once, when the pool drops the object.
    virtual void Release() = 0;

    /// The pools' clock: a local date-time that advances with the engine's real time since
    /// start, so headless runs age pooled objects frame by frame.
    static LocalDateTime Now();

private:
    template <class T>
    friend class TypedObjectPool;

    std::string m_name;
    void* m_target;
    bool m_locked;
    int m_priority;
    LocalDateTime m_lastUseTime;
    mutable int m_hashCode = 0;
};

} // namespace GameFramework
