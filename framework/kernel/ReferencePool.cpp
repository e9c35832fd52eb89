/*
 * Keeps one pool of released objects per class and routes each request to the right one. Acquire,
 * Add, Remove and RemoveAll check the class, look up its collection and let that collection do the
 * work; Release does the same with the class read from the object. The table's mutex covers only
 * lookup and bookkeeping, and the collection's own operation runs after it is released. ClearAll
 * instead empties the collections while holding it.
 */
#include "framework/kernel/ReferencePool.h"

#include "framework/kernel/GameFrameworkException.h"

#include <mutex>
#include <typeindex>
#include <unordered_map>
#include <utility>

namespace GameFramework {

namespace {

/// The pools, in creation order, plus a lookup by class.
struct Table {
    std::mutex mutex;
    // Mirrors byType: both change under the same lock, so the two hold the same collections.
    std::vector<std::shared_ptr<ReferenceCollection>> ordered;
    std::unordered_map<std::type_index, std::shared_ptr<ReferenceCollection>> byType;
};

Table& TheTable() {
    // Built on first call, which the language makes thread-safe, so static initializers elsewhere
    // may use the pool.
    static Table table;
    return table;
}

} // namespace

int ReferencePool::Count() {
    Table& table = TheTable();
    std::lock_guard lock(table.mutex);
    // Counts classes, not objects: two classes with five pooled objects each give 2.
    return static_cast<int>(table.ordered.size());
}

std::vector<ReferencePoolInfo> ReferencePool::GetAllReferencePoolInfos() {
    Table& table = TheTable();
    std::lock_guard lock(table.mutex);
    std::vector<ReferencePoolInfo> infos;
    infos.reserve(table.ordered.size());
    for (const auto& collection : table.ordered) infos.push_back(collection->Info());
    return infos;
}

void ReferencePool::ClearAll() {
    // Objects are deleted after the lock is released: a destructor may release into the pool.
    std::vector<std::unique_ptr<IReference>> doomed;
    std::vector<std::shared_ptr<ReferenceCollection>> forgotten;
    {
        Table& table = TheTable();
        std::lock_guard lock(table.mutex);
        for (const auto& collection : table.ordered) {
            auto dropped = collection->DetachAll();
            for (auto& reference : dropped) doomed.push_back(std::move(reference));
        }
        // Swapping leaves the table empty at once; a later request for a class builds a new
        // collection.
        forgotten.swap(table.ordered);
        table.byType.clear();
    }
}

IReference* ReferencePool::Acquire(const ReferenceClass* referenceType) {
    InternalCheckReferenceType(referenceType);
    return GetReferenceCollection(referenceType)->Acquire();
}

void ReferencePool::Release(IReference* reference) {
    if (reference == nullptr) throw GameFrameworkException("Reference is invalid.");
    // The caller passes no class, so the object supplies it; this must happen before the
    // collection takes the object over.
    const ReferenceClass type = ReferenceClass::OfObject(*reference);
    InternalCheckReferenceType(&type);
    GetReferenceCollection(&type)->Release(reference);
}

void ReferencePool::Add(const ReferenceClass* referenceType, int count) {
    InternalCheckReferenceType(referenceType);
    GetReferenceCollection(referenceType)->Add(count);
}

// A class without a pool gets an empty one first, so Count() can grow even here.
void ReferencePool::Remove(const ReferenceClass* referenceType, int count) {
    InternalCheckReferenceType(referenceType);
    GetReferenceCollection(referenceType)->Remove(count);
}

void ReferencePool::RemoveAll(const ReferenceClass* referenceType) {
    InternalCheckReferenceType(referenceType);
    GetReferenceCollection(referenceType)->RemoveAll();
}

void ReferencePool::InternalCheckReferenceType(const ReferenceClass* referenceType) {
    // With the check off a null class passes here and is caught in GetReferenceCollection.
    if (!EnableStrictCheck()) return;
    if (referenceType == nullptr) throw GameFrameworkException("Reference type is invalid.");
    if (!referenceType->IsClass() || referenceType->IsAbstract())
        throw GameFrameworkException("Reference type is not a non-abstract class type.");
    if (!referenceType->IsReference())
        throw GameFrameworkException("Reference type '" + referenceType->FullName() + "' is invalid.");
}

// Returns shared ownership, so a collection in use outlives a ClearAll on another thread.
std::shared_ptr<ReferenceCollection> ReferencePool::GetReferenceCollection(const ReferenceClass* referenceType) {
    if (referenceType == nullptr) throw GameFrameworkException("ReferenceType is invalid.");
    Table& table = TheTable();
    std::lock_guard lock(table.mutex);
    auto it = table.byType.find(referenceType->TypeIndex());
    if (it != table.byType.end()) {
        // The pool may have been created by Release from an object's descriptor, so later requests
        // offer theirs too.
        it->second->AdoptCreator(*referenceType);
        return it->second;
    }
    auto collection = std::make_shared<ReferenceCollection>(*referenceType);
    table.byType.emplace(referenceType->TypeIndex(), collection);
    table.ordered.push_back(collection);
    return collection;
}

} // namespace GameFramework
