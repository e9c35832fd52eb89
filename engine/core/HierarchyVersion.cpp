#include "engine/core/HierarchyVersion.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <atomic>
#include <unordered_map>

namespace engine {

namespace {
std::atomic<std::uint64_t> g_version{1};
/// Per transform that has been read, the number of the last change below it. A transform
/// without an entry was never read: its first read takes the current number, so a change
/// needs to mark only the transforms that have entries.
std::unordered_map<const Transform*, std::uint64_t> g_subtrees;
} // namespace

std::uint64_t HierarchyVersion() { return g_version.load(std::memory_order_relaxed); }

void BumpHierarchyVersion() { g_version.fetch_add(1, std::memory_order_relaxed); }

void BumpHierarchyVersion(const Transform* changed) {
    const std::uint64_t version = g_version.fetch_add(1, std::memory_order_relaxed) + 1;
    if (g_subtrees.empty()) return;
    for (const Transform* t = changed; t; t = t->GetParent())
        if (const auto it = g_subtrees.find(t); it != g_subtrees.end()) it->second = version;
}

void BumpHierarchyVersionAt(const Object* obj) {
    const Transform* at = nullptr;
    if (const auto* go = dynamic_cast<const GameObject*>(obj)) at = go->GetTransform();
    else if (const auto* c = dynamic_cast<const Component*>(obj)) at = c->GetGameObject() ? c->GetGameObject()->GetTransform() : nullptr;
    BumpHierarchyVersion(at);
}

std::uint64_t SubtreeVersion(const Transform* t) {
    return g_subtrees.try_emplace(t, g_version.load(std::memory_order_relaxed)).first->second;
}

void ForgetSubtreeVersion(const Transform* t) { g_subtrees.erase(t); }

} // namespace engine
