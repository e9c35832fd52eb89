#pragma once

#include "framework/kernel/StackPool.h"

#include <unordered_set>

namespace GameFramework {

/// Process-wide pool of short-lived hash sets of T (one pool per T, created on first use). A
/// borrowed set comes empty and keeps the buckets it grew to before. Main thread only.
template <class T>
class HashSetObjectPool {
public:
    /// An empty set; give it back with Release.
    static std::unordered_set<T>* Get() { return Pool().Get(); }
    /// Empties `set` and keeps it for reuse.
    static void Release(std::unordered_set<T>* set) { Pool().Release(set); }
    /// The pool behind Get and Release.
    static StackPool<std::unordered_set<T>>& Pool() {
        static StackPool<std::unordered_set<T>> pool({}, [](std::unordered_set<T>& set) { set.clear(); });
        return pool;
    }
};

} // namespace GameFramework
