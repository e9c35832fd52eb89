#pragma once

#include "framework/kernel/LocalClock.h"

#include <memory>
#include <string>
#include <utility>

namespace GameFramework {

/// One registered object inside a pool: the object (owned) and how many holders have it.
template <class T>
class PoolEntry {
public:
    PoolEntry(std::unique_ptr<T> object, int spawnCount) : m_object(std::move(object)), SpawnCount(spawnCount) {}

    /// The object; the entry keeps ownership.
    T* Peek() const { return m_object.get(); }
    /// Takes the object out of the entry (when the pool drops it).
    std::unique_ptr<T> Take() { return std::move(m_object); }

    const std::string& Name() const { return m_object->Name(); }
    bool Locked() const { return m_object->Locked(); }
    int Priority() const { return m_object->Priority(); }
    LocalDateTime LastUseTime() const { return m_object->LastUseTime(); }
    bool IsInUse() const { return SpawnCount > 0; }

private:
    std::unique_ptr<T> m_object;

public:
    /// Holders that have the object now.
    int SpawnCount;
};

} // namespace GameFramework
