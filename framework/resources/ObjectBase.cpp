/*
 * Builds the wrapper around a pooled target, hashes the target on demand and supplies the clock
 * that stamps its last use. The shorter constructors forward to the full one, so the null check
 * sits in one place.
 */
#include "framework/resources/ObjectBase.h"

#include "engine/time/Time.h"
#include "framework/kernel/GameFrameworkException.h"

#include <chrono>
#include <functional>
#include <utility>

namespace GameFramework {

ObjectBase::ObjectBase(void* target) : ObjectBase(std::string(), target, false, 0) {}

ObjectBase::ObjectBase(std::string name, void* target) : ObjectBase(std::move(name), target, false, 0) {}

ObjectBase::ObjectBase(std::string name, void* target, bool locked) : ObjectBase(std::move(name), target, locked, 0) {}

ObjectBase::ObjectBase(std::string name, void* target, int priority)
    : ObjectBase(std::move(name), target, false, priority) {}

ObjectBase::ObjectBase(std::string name, void* target, bool locked, int priority)
    : m_name(std::move(name)), m_target(target), m_locked(locked), m_priority(priority), m_lastUseTime(Now()) {
    if (!m_target) throw GameFrameworkException("Target '" + m_name + "' is invalid.");
}

int ObjectBase::HashCode() const {
    if (m_hashCode == 0) {
        const std::size_t h = std::hash<const void*>{}(m_target);
        // Folds the upper half into the lower before narrowing: for 0x0000000100000002, 1 ^ 2
        // gives 3.
        m_hashCode = static_cast<int>(h ^ (h >> 32));
    }
    return m_hashCode;
}

LocalDateTime ObjectBase::Now() {
    using namespace std::chrono;
    const auto sinceStart = [] { return round<microseconds>(duration<double>(engine::Time::RealtimeSinceStartup())); };
    // Anchored once to the wall clock so the dates read plausibly; afterwards only engine time moves it.
    static const LocalDateTime anchor = LocalClock::Now() - sinceStart();
    // If the first call comes 10 s after start at 12:00:00, the anchor is 11:59:50, and a call at
    // 25 s gives 12:00:15.
    return anchor + sinceStart();
}

} // namespace GameFramework
