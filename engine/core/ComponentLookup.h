#pragma once
// Component lookups for per-frame paths: a component's dynamic type decides once per type
// whether, and at which offset, it is a T, so later lookups compare type ids instead of
// walking the class hierarchy as dynamic_cast does.
#include "engine/core/GameObject.h"

#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace engine {

namespace detail {
/// Offset from a component to its T part for each dynamic type seen, or kNotA: a small open
/// table of this thread, zero at the start; once it is nearly full, lookups fall back to
/// dynamic_cast.
template <class T>
struct CastCache {
    static constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;
    static constexpr std::size_t kSlots = 256;
    const std::type_info* types[kSlots];
    std::ptrdiff_t offsets[kSlots];
    std::size_t used;
};
} // namespace detail

/// `c` as a T (what dynamic_cast answers), or null.
template <class T>
T* ComponentAs(Component* c) {
    if (!c) return nullptr;
    using Cache = detail::CastCache<T>;
    thread_local Cache cache;  // trivial: zero-initialised, no guard
    const std::type_info* type = &typeid(*c);
    std::size_t slot = (reinterpret_cast<std::uintptr_t>(type) >> 4) * 0x9E3779B97F4A7C15ull >> 56;
    for (;;) {
        const std::type_info* seen = cache.types[slot];
        if (seen == type) break;
        if (!seen) {
            T* cast = dynamic_cast<T*>(c);
            if (cache.used >= Cache::kSlots / 2) return cast;
            cache.types[slot] = type;
            cache.offsets[slot] = cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(c) : Cache::kNotA;
            ++cache.used;
            break;
        }
        slot = (slot + 1) & (Cache::kSlots - 1);
    }
    if (cache.offsets[slot] == Cache::kNotA) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + cache.offsets[slot]);
}

/// The first live T on `go`, as GameObject::GetComponent finds it.
template <class T>
T* FindComponent(const GameObject* go) {
    if (!go) return nullptr;
    for (const auto& c : go->GetAllComponents())
        if (T* p = ComponentAs<T>(c.get()); p && !c->IsDestroyRequested()) return p;
    return nullptr;
}

} // namespace engine
