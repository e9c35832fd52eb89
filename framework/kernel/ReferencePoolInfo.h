#pragma once

#include "framework/kernel/IReference.h"

#include <utility>

namespace GameFramework {

/// Counters of one class's pool at the moment they were read.
class ReferencePoolInfo {
public:
    ReferencePoolInfo(ReferenceClass type, int unusedReferenceCount, int usingReferenceCount,
                      int acquireReferenceCount, int releaseReferenceCount, int addReferenceCount,
                      int removeReferenceCount)
        : m_type(std::move(type)), m_unusedReferenceCount(unusedReferenceCount),
          m_usingReferenceCount(usingReferenceCount), m_acquireReferenceCount(acquireReferenceCount),
          m_releaseReferenceCount(releaseReferenceCount), m_addReferenceCount(addReferenceCount),
          m_removeReferenceCount(removeReferenceCount) {}

    /// The pooled class.
    const ReferenceClass& Type() const { return m_type; }
    /// Released objects waiting for reuse.
    int UnusedReferenceCount() const { return m_unusedReferenceCount; }
    /// Handed out and not yet released.
    int UsingReferenceCount() const { return m_usingReferenceCount; }
    int AcquireReferenceCount() const { return m_acquireReferenceCount; }
    int ReleaseReferenceCount() const { return m_releaseReferenceCount; }
    /// Objects created, by hand-outs from an empty queue and by `Add`.
    int AddReferenceCount() const { return m_addReferenceCount; }
    /// Objects dropped from the queue by `Remove` and `RemoveAll`.
    int RemoveReferenceCount() const { return m_removeReferenceCount; }

private:
    ReferenceClass m_type;
    int m_unusedReferenceCount;
    int m_usingReferenceCount;
    int m_acquireReferenceCount;
    int m_releaseReferenceCount;
    int m_addReferenceCount;
    int m_removeReferenceCount;
};

} // namespace GameFramework
