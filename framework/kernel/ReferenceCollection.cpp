/*
 * Recycles objects of one class through a first-in, first-out queue. Acquire takes from the front
 * or creates, and Release clears an object and appends it. `m_presence` records how often each
 * object is queued and handed out, which decides when it may be deleted. Creation, Clear and
 * deletion by Remove run outside the mutex, which is not recursive, so such code may call back
 * into the collection.
 */
#include "framework/kernel/ReferenceCollection.h"

#include "framework/kernel/GameFrameworkException.h"
#include "framework/kernel/ReferencePool.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace GameFramework {

// The first two members are declared before `m_referenceType`, so they read the parameter before
// it is moved from.
ReferenceCollection::ReferenceCollection(ReferenceClass referenceType)
    : m_typeIndex(referenceType.TypeIndex()), m_canCreate(referenceType.CanCreate()),
      m_referenceType(std::move(referenceType)) {}

// Walks `m_presence` rather than the queue because an object released twice appears twice in the
// queue but has a single entry here.
ReferenceCollection::~ReferenceCollection() {
    // Each queued object once, and none that a caller still holds.
    for (auto& [reference, presence] : m_presence)
        if (presence.queued > 0 && presence.out == 0) delete reference;
}

ReferenceClass ReferenceCollection::ReferenceType() const {
    std::lock_guard lock(m_mutex);
    return m_referenceType;
}

int ReferenceCollection::UnusedReferenceCount() const {
    std::lock_guard lock(m_mutex);
    return static_cast<int>(m_references.size());
}

int ReferenceCollection::UsingReferenceCount() const {
    std::lock_guard lock(m_mutex);
    return m_usingReferenceCount;
}

int ReferenceCollection::AcquireReferenceCount() const {
    std::lock_guard lock(m_mutex);
    return m_acquireReferenceCount;
}

int ReferenceCollection::ReleaseReferenceCount() const {
    std::lock_guard lock(m_mutex);
    return m_releaseReferenceCount;
}

int ReferenceCollection::AddReferenceCount() const {
    std::lock_guard lock(m_mutex);
    return m_addReferenceCount;
}

int ReferenceCollection::RemoveReferenceCount() const {
    std::lock_guard lock(m_mutex);
    return m_removeReferenceCount;
}

// Reads the fields directly: calling the getters would lock the mutex a second time and could not
// give one consistent snapshot.
ReferencePoolInfo ReferenceCollection::Info() const {
    std::lock_guard lock(m_mutex);
    return ReferencePoolInfo(m_referenceType, static_cast<int>(m_references.size()), m_usingReferenceCount,
                             m_acquireReferenceCount, m_releaseReferenceCount, m_addReferenceCount,
                             m_removeReferenceCount);
}

IReference* ReferenceCollection::Acquire() {
    // Works on a copy taken under the lock, so Create below runs unlocked. The creation test comes
    // before TakeForAcquire, so a refused call changes no counter.
    ReferenceClass type = ReferenceType();
    if (!type.CanCreate())
        throw GameFrameworkException("Reference type '" + type.FullName() + "' cannot be created.");
    if (IReference* reused = TakeForAcquire()) return reused;
    return type.Create();
}

void ReferenceCollection::Release(IReference* reference) {
    if (reference == nullptr) throw GameFrameworkException("Reference is invalid.");
    // Compares the object's dynamic type, so an instance of a derived class is refused too.
    CheckType(typeid(*reference));
    // Runs before the strict check, so a repeated release clears the object again even when it
    // then throws.
    reference->Clear();
    const bool strict = ReferencePool::EnableStrictCheck();
    std::lock_guard lock(m_mutex);
    Presence& presence = m_presence[reference];
    if (strict && presence.queued > 0) throw GameFrameworkException("The reference has been released.");
    m_references.push_back(reference);
    ++presence.queued;
    // An object made on an empty queue gets no entry when handed out, so `out` is 0 at its first
    // release; the test keeps it from going negative.
    if (presence.out > 0) --presence.out;
    ++m_releaseReferenceCount;
    --m_usingReferenceCount;
}

void ReferenceCollection::Add(int count) {
    ReferenceClass type = ReferenceType();
    if (!type.CanCreate())
        throw GameFrameworkException("Reference type '" + type.FullName() + "' cannot be created.");
    // Holds the new objects until all exist: if one creation throws, the earlier ones are deleted
    // and nothing is queued.
    std::vector<std::unique_ptr<IReference>> created;
    for (int i = 0; i < count; ++i) created.emplace_back(type.Create());
    Enqueue(std::move(created));
}

// The returned vector is a temporary that dies at the end of this statement, after Detach has
// released the lock; that is where the objects are deleted.
void ReferenceCollection::Remove(int count) { Detach(count); }

void ReferenceCollection::RemoveAll() { DetachAll(); }

// Needs no lock because `m_typeIndex` is const.
void ReferenceCollection::CheckType(std::type_index type) const {
    if (type != m_typeIndex) throw GameFrameworkException("Type is invalid.");
}

// Counts the hand-out in both cases. On null the caller must create the object itself, which is
// why `m_addReferenceCount` rises here.
IReference* ReferenceCollection::TakeForAcquire() {
    std::lock_guard lock(m_mutex);
    ++m_usingReferenceCount;
    ++m_acquireReferenceCount;
    if (m_references.empty()) {
        ++m_addReferenceCount;
        return nullptr;
    }
    IReference* reference = m_references.front();
    m_references.pop_front();
    Presence& presence = m_presence[reference];
    --presence.queued;
    ++presence.out;
    return reference;
}

void ReferenceCollection::Enqueue(std::vector<std::unique_ptr<IReference>> created) {
    std::lock_guard lock(m_mutex);
    // Objects added in advance count as added but not as in use.
    m_addReferenceCount += static_cast<int>(created.size());
    for (auto& reference : created) {
        ++m_presence[reference.get()].queued;
        m_references.push_back(reference.release());
    }
}

std::vector<std::unique_ptr<IReference>> ReferenceCollection::Detach(int count) {
    std::vector<std::unique_ptr<IReference>> doomed;
    std::lock_guard lock(m_mutex);
    // Limits the request to the queue: with 5 queued, 8 becomes 5 and -3 becomes 0.
    const int taken = std::clamp(count, 0, static_cast<int>(m_references.size()));
    m_removeReferenceCount += taken;
    for (int i = 0; i < taken; ++i) {
        IReference* reference = m_references.front();
        m_references.pop_front();
        auto it = m_presence.find(reference);
        // Example: an object released twice, then acquired once, has queued 1 and out 1. Detaching
        // it leaves queued 0 and out 1, so it is not deleted and its entry stays until the holder
        // releases it.
        if (--it->second.queued == 0 && it->second.out == 0) {
            m_presence.erase(it);
            doomed.emplace_back(reference);
        }
    }
    return doomed;
}

std::vector<std::unique_ptr<IReference>> ReferenceCollection::DetachAll() {
    // The largest int is clamped to the queue length, so this empties the queue.
    return Detach(std::numeric_limits<int>::max());
}

void ReferenceCollection::AdoptCreator(const ReferenceClass& referenceType) {
    // The atomic flag lets the common case return without the lock. A collection that can already
    // create keeps its class.
    if (m_canCreate.load() || !referenceType.CanCreate()) return;
    std::lock_guard lock(m_mutex);
    m_referenceType = referenceType;
    // Set after `m_referenceType`, so a thread that sees true never skips a change that is still
    // pending.
    m_canCreate.store(true);
}

} // namespace GameFramework

