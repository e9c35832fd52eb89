#include "engine/core/HierarchyVersion.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<std::uint64_t> g_version{1};
}

std::uint64_t HierarchyVersion() { return g_version.load(std::memory_order_relaxed); }

void BumpHierarchyVersion() { g_version.fetch_add(1, std::memory_order_relaxed); }

} // namespace engine
