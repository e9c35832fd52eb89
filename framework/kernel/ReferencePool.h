#pragma once

#include "framework/kernel/IReference.h"
#include "framework/kernel/ReferenceCollection.h"
#include "framework/kernel/ReferencePoolInfo.h"

#include <atomic>
#include <concepts>
#include <memory>
#include <type_traits>
#include <vector>

namespace GameFramework {

/// A class the generic pool operations accept for creation: a concrete `IReference` with a
/// default constructor. Unsuitable classes fail to compile instead of failing at run time.
template <class T>
concept PoolableReference = std::derived_from<T, IReference> && !std::is_abstract_v<T> && std::default_initializable<T>;

/// Per-class pools of released objects for reuse, with counters for the debugging pages. Safe
/// to use from several threads: the table of pools has one lock, each pool its own.
/// Failures throw `GameFrameworkException`.
class ReferencePool {
public:
    // Settings
    /// When set, classes are validated on every request and double releases are detected.
    static bool EnableStrictCheck() { return m_enableStrictCheck.load(std::memory_order_relaxed); }
    static void SetEnableStrictCheck(bool enable) { m_enableStrictCheck.store(enable, std::memory_order_relaxed); }

    // Pools
    /// Number of pools (classes seen).
    static int Count();
    /// One record per pool, in the order the pools were created.
    static std::vector<ReferencePoolInfo> GetAllReferencePoolInfos();
    /// Empties every pool and forgets them all.
    static void ClearAll();

    // Objects
    /// The oldest released T, or a new one; the caller owns it until `Release`.
    template <PoolableReference T>
    static T* Acquire() {
        return GetReferenceCollection(&ReferenceClass::Of<T>())->template Acquire<T>();
    }
    /// As above for a class given at run time.
    static IReference* Acquire(const ReferenceClass* referenceType);
    /// Clears `reference` and queues it in its class's pool, which takes ownership.
    static void Release(IReference* reference);
    /// Creates `count` new T into the pool.
    template <PoolableReference T>
    static void Add(int count) {
        GetReferenceCollection(&ReferenceClass::Of<T>())->template Add<T>(count);
    }
    static void Add(const ReferenceClass* referenceType, int count);
    /// Drops up to `count` of the oldest pooled T.
    template <std::derived_from<IReference> T>
    static void Remove(int count) {
        GetReferenceCollection(&ReferenceClass::Of<T>())->Remove(count);
    }
    static void Remove(const ReferenceClass* referenceType, int count);
    /// Drops every pooled T.
    template <std::derived_from<IReference> T>
    static void RemoveAll() {
        GetReferenceCollection(&ReferenceClass::Of<T>())->RemoveAll();
    }
    static void RemoveAll(const ReferenceClass* referenceType);

private:
    /// Throws unless `referenceType` is a concrete class implementing `IReference`; only
    /// under the strict check.
    static void InternalCheckReferenceType(const ReferenceClass* referenceType);
    /// The pool of `referenceType`, created on first use.
    static std::shared_ptr<ReferenceCollection> GetReferenceCollection(const ReferenceClass* referenceType);

    static inline std::atomic<bool> m_enableStrictCheck{false};
};

} // namespace GameFramework
