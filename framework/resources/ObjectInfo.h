/*
 * Carries a copy of one pooled object's state, filled in by the constructor; it has no setters and
 * does not follow later changes in the pool.
 */
#pragma once

#include "framework/kernel/LocalClock.h"

#include <string>
#include <utility>

namespace GameFramework {

/// Snapshot of one pooled object, for tools.
class ObjectInfo {
public:
    ObjectInfo(std::string name, bool locked, int priority, LocalDateTime lastUseTime, int spawnCount)
        : m_name(std::move(name)), m_locked(locked), m_priority(priority), m_lastUseTime(lastUseTime),
          m_spawnCount(spawnCount) {}

    const std::string& Name() const { return m_name; }
    bool Locked() const { return m_locked; }
    int Priority() const { return m_priority; }
    LocalDateTime LastUseTime() const { return m_lastUseTime; }
    /// Holders that have the object now.
    int SpawnCount() const { return m_spawnCount; }
    // Derived from the count, so the two cannot disagree: 2 holders give true, 0 gives false.
    bool IsInUse() const { return m_spawnCount > 0; }

private:
    std::string m_name;
    bool m_locked;
    int m_priority;
    LocalDateTime m_lastUseTime;
    int m_spawnCount;
};

} // namespace GameFramework
