#pragma once

#include "framework/kernel/StackPool.h"

#include <vector>

namespace GameFramework {

/// Process-wide pool of short-lived lists of T (one pool per T, created on first use). A
/// borrowed list comes empty and keeps the capacity it grew to before. Main thread only.
template <class T>
class ListObjectPool {
public:
    /// An empty list; give it back with Release.
    static std::vector<T>* Get() { return Pool().Get(); }
    /// Empties `list` and keeps it for reuse.
    static void Release(std::vector<T>* list) { Pool().Release(list); }
    /// The pool behind Get and Release.
    static StackPool<std::vector<T>>& Pool() {
        static StackPool<std::vector<T>> pool({}, [](std::vector<T>& list) { list.clear(); });
        return pool;
    }
};

} // namespace GameFramework
