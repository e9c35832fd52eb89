#pragma once

#include "framework/kernel/IReference.h"
#include "framework/kernel/ReferencePoolInfo.h"

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace GameFramework {

/// The pool of one class: a queue of released objects for reuse, and its counters. Every
/// operation takes the queue's lock, counters included, so the counters stay exact under
/// concurrent use.
///
/// Ownership: the collection owns the objects in its queue and deletes those it drops (or
/// still holds when it is destroyed); an acquired object belongs to the caller until it is
/// released. An object released twice without the strict check sits in the queue twice; it is
/// deleted only once no copy is queued and none is handed out.
class ReferenceCollection {
public:
    explicit ReferenceCollection(ReferenceClass referenceType);
    ~ReferenceCollection();
    ReferenceCollection(const ReferenceCollection&) = delete;
    ReferenceCollection& operator=(const ReferenceCollection&) = delete;

    // Counters
    /// The class of this collection.
    ReferenceClass ReferenceType() const;
    /// Length of the queue.
    int UnusedReferenceCount() const;
    int UsingReferenceCount() const;
    int AcquireReferenceCount() const;
    int ReleaseReferenceCount() const;
    int AddReferenceCount() const;
    int RemoveReferenceCount() const;
    /// All counters read at one moment.
    ReferencePoolInfo Info() const;

    // Objects
    /// The oldest released object, or a new T when the queue is empty.
    template <class T>
    T* Acquire() {
        CheckType(typeid(T));
        if (IReference* reused = TakeForAcquire()) return static_cast<T*>(reused);
        return new T();
    }
    /// As above, creating through the collection's class.
    IReference* Acquire();
    /// Clears `reference` and queues it; throws "The reference has been released." under the
    /// strict check when it is queued already.
    void Release(IReference* reference);
    /// Creates `count` new T and queues them; a count below 1 does nothing.
    template <class T>
    void Add(int count) {
        CheckType(typeid(T));
        std::vector<std::unique_ptr<IReference>> created;
        for (int i = 0; i < count; ++i) created.push_back(std::make_unique<T>());
        Enqueue(std::move(created));
    }
    /// As above, creating through the collection's class.
    void Add(int count);
    /// Drops the oldest min(count, queue length) objects; a count below 1 does nothing.
    void Remove(int count);
    /// Drops every queued object.
    void RemoveAll();

private:
    friend class ReferencePool;

    /// How often an object is queued and how many of its copies are handed out.
    struct Presence {
        int queued = 0;
        int out = 0;
    };

    void CheckType(std::type_index type) const;
    /// Counts one hand-out and takes the oldest queued object, or null after counting a creation.
    IReference* TakeForAcquire();
    void Enqueue(std::vector<std::unique_ptr<IReference>> created);
    /// Takes up to `count` objects off the queue (counted as removed) and answers those that
    /// may be deleted now; the caller deletes them outside any lock.
    std::vector<std::unique_ptr<IReference>> Detach(int count);
    std::vector<std::unique_ptr<IReference>> DetachAll();
    /// Gives a collection created from a released object the means to create instances.
    void AdoptCreator(const ReferenceClass& referenceType);

    const std::type_index m_typeIndex;
    std::atomic<bool> m_canCreate;  ///< mirrors m_referenceType.CanCreate() for a lock-free test
    mutable std::mutex m_mutex;  ///< guards everything below
    ReferenceClass m_referenceType;
    std::deque<IReference*> m_references;
    std::unordered_map<const IReference*, Presence> m_presence;
    int m_usingReferenceCount = 0;
    int m_acquireReferenceCount = 0;
    int m_releaseReferenceCount = 0;
    int m_addReferenceCount = 0;
    int m_removeReferenceCount = 0;
};

} // namespace GameFramework
