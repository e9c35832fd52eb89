/*
 * Lends out reusable objects of one kind by name and destroys idle ones once they expire or the
 * pool exceeds its capacity. Spawning and giving back move an entry's SpawnCount up and down, and
 * that count together with the lock flag decides what may be released. Registering, giving back
 * and changed limits all end in Release, as does Update once enough real time has passed. Release
 * lets a filter choose among the idle objects and passes the choices to DropEntry, which destroys
 * them. Shutdown skips those checks and drops everything.
 */
#pragma once
// The pool of one object kind. Sections: construction and settings; registering and spawning;
// giving back, locks and priorities; releasing (with the default filter); ticking and shutdown.
#include "framework/data/Utils.h"
#include "framework/kernel/Any.h"
#include "framework/kernel/GameFrameworkException.h"
#include "framework/kernel/TypeFullName.h"
#include "framework/resources/IObjectPool.h"
#include "framework/resources/ObjectBase.h"
#include "framework/resources/ObjectPoolBase.h"
#include "framework/resources/PoolEntry.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <list>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace GameFramework {

/// The pool of objects of kind T, kept in registration order and searched from the front.
/// Owns its objects; pointers handed out stay valid until the object is released.
template <class T>
class TypedObjectPool final : public ObjectPoolBase, public IObjectPool<T> {
    static_assert(std::is_base_of_v<ObjectBase, T>, "pooled kinds derive from ObjectBase");

public:
    /// A pool whose kind is T's full type name. Throws for a negative capacity or expiry time.
    TypedObjectPool(std::string name, bool allowMultiSpawn, int capacity, float expireTime, int priority)
        : TypedObjectPool(TypeFullName<T>(), std::move(name), allowMultiSpawn, capacity, expireTime, priority) {}
    /// As above, with the kind named explicitly (pools made from a run-time type).
    TypedObjectPool(std::string objectType, std::string name, bool allowMultiSpawn, int capacity, float expireTime,
                    int priority)
        : ObjectPoolBase(std::move(name)), m_objectType(std::move(objectType)), m_allowMultiSpawn(allowMultiSpawn) {
        // The expiry time doubles as the first auto-release interval: with 60, a quiet pool is
        // checked about once a minute until SetAutoReleaseInterval changes that. The setters below
        // reject negative values, and any Release they start finds an empty list.
        m_autoReleaseInterval = expireTime;
        SetCapacity(capacity);
        SetExpireTime(expireTime);
        m_priority = priority;
        m_autoReleaseTime = 0.0f;
    }

    // ---- Description and settings ----
    const std::string& Name() const override { return ObjectPoolBase::Name(); }
    std::string FullName() const override { return ObjectPoolBase::FullName(); }
    const std::string& ObjectType() const override { return m_objectType; }
    int Count() const override { return static_cast<int>(m_objects.size()); }
    int CanReleaseCount() const override { return static_cast<int>(GetCanReleaseObjects().size()); }
    bool AllowMultiSpawn() const override { return m_allowMultiSpawn; }

    float AutoReleaseInterval() const override { return m_autoReleaseInterval; }
    // Takes effect at the next Update and releases nothing by itself. With an interval of 0,
    // Update releases on every tick.
    void SetAutoReleaseInterval(float value) override { m_autoReleaseInterval = value; }
    int Capacity() const override { return m_capacity; }
    // Shrinking releases the surplus at once, but only from idle, unlocked objects. With 10
    // objects of which 8 are held, a new capacity of 5 asks for 5 releases and gets 2, so Count
    // can stay above the capacity.
    void SetCapacity(int value) override {
        if (value < 0) throw GameFrameworkException("Capacity is invalid.");
        if (m_capacity == value) return;
        m_capacity = value;
        Release();
    }
    float ExpireTime() const override { return m_expireTime; }
    void SetExpireTime(float value) override {
        if (value < 0.0f) throw GameFrameworkException("ExpireTime is invalid.");
        if (m_expireTime == value) return;
        m_expireTime = value;
        Release();
    }
    int Priority() const override { return m_priority; }
    void SetPriority(int value) override { m_priority = value; }

    // ---- Registering and spawning ----
    void Register(std::unique_ptr<T> obj, bool spawned) override {
        if (!obj) throw GameFrameworkException("Object is invalid.");
        T* raw = obj.get();
        m_objects.emplace_back(std::move(obj), spawned ? 1 : 0);
        if (spawned) raw->OnSpawn();
        // The new object counts towards the surplus. If it was registered unspawned in a full
        // pool, it is a candidate itself and may already be destroyed when Register returns.
        Release();
    }

    bool CanSpawn() const override { return CanSpawn(std::string()); }
    bool CanSpawn(const std::string& name) const override { return FindSpawnable(name) != m_objects.end(); }

    T* Spawn() override { return Spawn(std::string()); }
    T* Spawn(const std::string& name) override {
        auto it = FindSpawnable(name);
        if (it == m_objects.end()) return nullptr;
        T* obj = it->Peek();
        // The count goes up before OnSpawn runs, so a release started from inside that hook sees
        // the object in use and leaves it alone.
        ++it->SpawnCount;
        obj->m_lastUseTime = ObjectBase::Now();
        obj->OnSpawn();
        return obj;
    }

    // ---- Giving back, locks and priorities ----
    /// Matches the object itself, so two objects whose hashes collide are never confused.
    void Unspawn(T* obj) override {
        if (!obj) throw GameFrameworkException("Object is invalid.");
        auto it = std::find_if(m_objects.begin(), m_objects.end(), [obj](const PoolEntry<T>& e) { return e.Peek() == obj; });
        if (it == m_objects.end()) throw NotFound();
        UnspawnEntry(*it);
    }
    void Unspawn(const void* target) override {
        if (!target) throw GameFrameworkException("Target is invalid.");
        // An empty pool ignores the call, while an unknown target in a pool that has entries
        // throws from EntryOfTarget.
        if (m_objects.empty()) return;
        UnspawnEntry(EntryOfTarget(target));
    }

    void SetLocked(T* obj, bool locked) override {
        if (!obj) throw GameFrameworkException("Object is invalid.");
        // The cast selects the overload that searches by target, so an object whose Target is null
        // is rejected there.
        SetLocked(static_cast<const void*>(obj->Target()), locked);
    }
    void SetLocked(const void* target, bool locked) override {
        if (!target) throw GameFrameworkException("Target is invalid.");
        T* obj = EntryOfTarget(target).Peek();
        Log("Object pool '{0}' set locked '{1}' to '{2}.", obj->Name(), ToText(locked));
        obj->m_locked = locked;
    }
    void SetPriority(T* obj, int priority) override {
        if (!obj) throw GameFrameworkException("Object is invalid.");
        SetPriority(static_cast<const void*>(obj->Target()), priority);
    }
    // Changes which objects the default filter picks first, without running a release. Expired
    // objects go whatever their priority is.
    void SetPriority(const void* target, int priority) override {
        if (!target) throw GameFrameworkException("Target is invalid.");
        T* obj = EntryOfTarget(target).Peek();
        Log("Object pool '{0}' set priority '{1}' to '{2}.", obj->Name(), ToText(priority));
        obj->m_priority = priority;
    }

    // ---- Releasing ----
    void Release() override { Release(Count() - m_capacity, DefaultFilter()); }
    void Release(int toReleaseCount) override { Release(toReleaseCount, DefaultFilter()); }
    void Release(const ReleaseObjectFilterCallback<T>& filter) override { Release(Count() - m_capacity, filter); }
    void Release(int toReleaseCount, const ReleaseObjectFilterCallback<T>& filter) override {
        if (!filter) throw GameFrameworkException("Release object filter callback is invalid.");
        // Every pass restarts the auto-release timer, so frequent give-backs keep putting off the
        // timed release.
        m_autoReleaseTime = 0.0f;
        // A pool below its capacity yields a negative surplus: 3 objects with capacity 10 give -7.
        // Raised to 0, the request still lets the filter return expired objects.
        if (toReleaseCount < 0) toReleaseCount = 0;
        // The filter gets its own vector, which it may reorder or shrink without touching the
        // registration order in m_objects.
        std::vector<T*> candidates = GetCanReleaseObjects();
        std::vector<T*> toRelease = filter(candidates, toReleaseCount, ExpiryMoment());
        for (T* obj : toRelease) {
            if (!obj) throw GameFrameworkException("Can not release null object.");
            // A filter must not name an object twice: the first mention erases the entry, so the
            // second finds nothing and throws, with the earlier objects already released.
            auto it = std::find_if(m_objects.begin(), m_objects.end(), [obj](const PoolEntry<T>& e) { return e.Peek() == obj; });
            if (it == m_objects.end()) throw GameFrameworkException("Can not release object which is not found.");
            // A filter may only release what is idle: a held or locked object stays.
            if (it->IsInUse() || it->Locked()) continue;
            DropEntry(it);
        }
    }

    void ReleaseAllUnused() override {
        // Works from a snapshot and looks each object up again, because releasing one can run code
        // that removes, spawns or locks another; those are skipped. Capacity and expiry play no
        // part, and the auto-release timer keeps running.
        for (T* obj : GetCanReleaseObjects()) {
            auto it = std::find_if(m_objects.begin(), m_objects.end(), [obj](const PoolEntry<T>& e) { return e.Peek() == obj; });
            if (it != m_objects.end() && !it->IsInUse() && !it->Locked()) DropEntry(it);
        }
    }

    std::vector<ObjectInfo> GetAllObjectInfos() const override {
        std::vector<ObjectInfo> infos;
        infos.reserve(m_objects.size());
        for (const PoolEntry<T>& e : m_objects)
            infos.emplace_back(e.Name(), e.Locked(), e.Priority(), e.LastUseTime(), e.SpawnCount);
        return infos;
    }

    /// The default choice: every expired candidate, then the lowest priorities (earliest last
    /// use first among equals) until `toReleaseCount` is reached.
    static std::vector<T*> DefaultReleaseObjectFilterCallback(std::vector<T*>& candidates, int toReleaseCount,
                                                              LocalDateTime expireTime) {
        std::vector<T*> result;
        // ExpiryMoment returns MinValue to say that nothing can have expired, and then only the
        // requested count matters.
        if (expireTime > LocalClock::MinValue()) {
            // Live objects move to the front and expired ones to the back, each group in its old
            // order. A last use exactly at expireTime counts as expired.
            auto expired = std::stable_partition(candidates.begin(), candidates.end(),
                                                 [expireTime](T* c) { return c->LastUseTime() > expireTime; });
            result.assign(expired, candidates.end());
            // Expired objects count towards the request: 2 expired out of 3 asked for leave 1 to
            // pick, while 4 leave -1 and the loop below does not run.
            toReleaseCount -= static_cast<int>(result.size());
            candidates.erase(expired, candidates.end());
        }
        // A selection sort that stops once enough objects are picked. With priorities 5, 1, 3 and
        // a count of 2, the first round brings 1 to the front, the second brings 3 next, and the
        // object with priority 5 stays in the pool.
        for (std::size_t i = 0; toReleaseCount > 0 && i < candidates.size(); ++i) {
            for (std::size_t j = i + 1; j < candidates.size(); ++j) {
                const bool lower = candidates[i]->Priority() > candidates[j]->Priority();
                const bool olderTie = candidates[i]->Priority() == candidates[j]->Priority() &&
                                      candidates[i]->LastUseTime() > candidates[j]->LastUseTime();
                if (lower || olderTie) std::swap(candidates[i], candidates[j]);
            }
            result.push_back(candidates[i]);
            --toReleaseCount;
        }
        return result;
    }

    // ---- Ticking and shutdown ----
    void Update(float /*elapseSeconds*/, float realElapseSeconds) override {
        m_autoReleaseTime += realElapseSeconds;
        // The timer is not reset here; the Release below does that, so the next interval starts
        // from this tick.
        if (m_autoReleaseTime < m_autoReleaseInterval) return;
        Log("Object pool '{0}' auto release start.");
        Release();
        Log("Object pool '{0}' auto release complete.");
    }

    // Held and locked objects go too, so pointers handed out earlier are dead afterwards. Taking
    // the front entry anew each round keeps the loop valid even if a release changes the list.
    void Shutdown() override {
        while (!m_objects.empty()) DropEntry(m_objects.begin());
    }

private:
    using Entries = std::list<PoolEntry<T>>;

    static ReleaseObjectFilterCallback<T> DefaultFilter() { return &TypedObjectPool::DefaultReleaseObjectFilterCallback; }

    GameFrameworkException NotFound() const {
        return GameFrameworkException("Can not find target in object pool '" + FullName() + "'.");
    }

    // The earliest registered match wins. Without multi-spawn a held entry is passed over: with
    // two entries of one name, the second Spawn gets the second entry and a third gets null.
    typename Entries::const_iterator FindSpawnable(const std::string& name) const {
        return std::find_if(m_objects.begin(), m_objects.end(), [&](const PoolEntry<T>& e) {
            return e.Name() == name && (m_allowMultiSpawn || !e.IsInUse());
        });
    }
    typename Entries::iterator FindSpawnable(const std::string& name) {
        return std::find_if(m_objects.begin(), m_objects.end(), [&](const PoolEntry<T>& e) {
            return e.Name() == name && (m_allowMultiSpawn || !e.IsInUse());
        });
    }

    // Throws instead of returning null, so callers can use the reference unchecked. If several
    // entries share a target, the one registered first is taken.
    PoolEntry<T>& EntryOfTarget(const void* target) {
        auto it = std::find_if(m_objects.begin(), m_objects.end(),
                               [target](const PoolEntry<T>& e) { return e.Peek()->Target() == target; });
        if (it == m_objects.end()) throw NotFound();
        return *it;
    }

    void UnspawnEntry(PoolEntry<T>& entry) {
        T* obj = entry.Peek();
        // The hook runs while a held entry still counts as in use, so a release started inside it
        // cannot destroy the object under its own call.
        obj->OnUnspawn();
        obj->m_lastUseTime = ObjectBase::Now();
        // A give-back without a holder must not turn the count negative: the next holder would
        // then read as idle and its object could be released under it.
        if (entry.SpawnCount > 0) --entry.SpawnCount;
        // This may destroy the object just given back, for instance with an expiry time of 0, so
        // neither entry nor obj may be used after it.
        Release();
    }

    std::vector<T*> GetCanReleaseObjects() const {
        std::vector<T*> out;
        for (const PoolEntry<T>& e : m_objects)
            if (!e.IsInUse() && !e.Locked()) out.push_back(e.Peek());
        return out;
    }

    LocalDateTime ExpiryMoment() const {
        using namespace std::chrono;
        // The largest float stands for objects that do not expire.
        if (m_expireTime >= std::numeric_limits<float>::max()) return LocalClock::MinValue();
        const LocalDateTime now = ObjectBase::Now();
        // The age is compared as double seconds first, because a very large expiry time would not
        // fit the microsecond count used below. With 60 seconds at 12:00:00 the result is
        // 11:59:00, and an object last used at 11:58:30 has expired.
        const duration<double> age(m_expireTime);
        // An expiry time reaching back past the earliest date means nothing has expired yet.
        if (age >= duration<double>(now - LocalClock::MinValue())) return LocalClock::MinValue();
        return now - round<microseconds>(age);
    }

    /// Removes the entry, then releases its object and logs it.
    void DropEntry(typename Entries::iterator it) {
        // The entry is erased before the object's Release runs, so code called from there cannot
        // find an entry whose object was taken out. The local owner keeps the object alive for the
        // log line and destroys it on return.
        std::unique_ptr<T> obj = it->Take();
        m_objects.erase(it);
        obj->Release();
        Log("Object pool '{0}' release '{1}'.", obj->Name());
    }

    template <class... Texts>
    void Log(std::string_view format, const Texts&... texts) const {
        // The pool's full name fills {0}, so the texts a caller passes start at {1}.
        const std::string args[] = {FullName(), std::string(texts)...};
        Utils::LogForMat(format, args);
    }

    std::string m_objectType;
    // A list keeps references and iterators to other entries valid while hooks add or drop entries
    // in the middle of a call.
    Entries m_objects;
    bool m_allowMultiSpawn;
    float m_autoReleaseInterval = 0.0f;
    int m_capacity = 0;
    float m_expireTime = 0.0f;
    int m_priority = 0;
    float m_autoReleaseTime = 0.0f;  ///< real seconds since the last release
};

} // namespace GameFramework
