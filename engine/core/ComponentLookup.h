#pragma once
// Component lookups for per-frame paths: a component's dynamic type decides once per type
// whether, and at which offset, it is a T, so later lookups compare type ids instead of
// walking the class hierarchy as dynamic_cast does.
#include "engine/core/GameObject.h"

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

namespace engine {

namespace detail {
/// Offset from a component to its T part for each dynamic type seen, or kNotA.
template <class T>
struct CastCache {
    static constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;
    std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
};
} // namespace detail

/// `c` as a T (what dynamic_cast answers), or null.
template <class T>
T* ComponentAs(Component* c) {
    if (!c) return nullptr;
    thread_local detail::CastCache<T> cache;
    const std::type_info* type = &typeid(*c);
    auto it = cache.offsets.find(type);
    if (it == cache.offsets.end()) {
        T* cast = dynamic_cast<T*>(c);
        const std::ptrdiff_t offset = cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(c)
                                           : detail::CastCache<T>::kNotA;
        it = cache.offsets.emplace(type, offset).first;
    }
    if (it->second == detail::CastCache<T>::kNotA) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + it->second);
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
