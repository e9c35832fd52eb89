/*
 * Holds the table of registered types and answers lookups by name or C++ type. The list owns the
 * entries, while a name index beside it points into them, so both must change together under the
 * registry's mutex. Each addition or removal also advances a process-wide counter that caches can
 * compare.
 */
#include "engine/core/TypeRegistry.h"
#include "engine/core/TypeRegistryGeneration.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <string_view>
#include <unordered_map>

namespace engine {

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    for (const auto& f : fields)
        if (f.name == name) return &f;
    return nullptr;
}

namespace {
// The transparent tag, with std::equal_to<>, lets a string_view be looked up without building a
// std::string.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
/// Each registry's entries by full name (kept beside its list; lookups by name are per frame).
using NameIndex = std::unordered_map<std::string, TypeInfo*, NameHash, std::equal_to<>>;
NameIndex& IndexOf(const TypeRegistry* registry) {
    static auto* indexes = new std::unordered_map<const TypeRegistry*, NameIndex>();  // outlives every registry
    return (*indexes)[registry];
}
std::atomic<std::uint64_t>& Generation() {
    static std::atomic<std::uint64_t> generation{0};
    return generation;
}
} // namespace

std::uint64_t TypeRegistryGeneration() { return Generation().load(std::memory_order_acquire); }

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

// Takes no lock itself; Register holds the mutex around the call. A name already present returns
// its entry unchanged, keeping the first cppType.
TypeInfo& TypeRegistry::Emplace(std::string fullName, std::type_index cppType, bool& created) {
    created = false;
    NameIndex& index = IndexOf(this);
    if (auto it = index.find(std::string_view(fullName)); it != index.end()) return *it->second;
    created = true;
    auto info = std::make_unique<TypeInfo>();
    info->shortName = std::string(ShortTypeName(fullName));
    info->namespaceName = std::string(TypeNamespace(fullName));
    // Moved only after the short name and namespace have been derived from it.
    info->fullName = std::move(fullName);
    info->cppType = cppType;
    m_types.push_back(std::move(info));
    // The index can keep raw pointers because growth of m_types moves the unique_ptrs, not the
    // TypeInfo objects they own.
    index.emplace(m_types.back()->fullName, m_types.back().get());
    Generation().fetch_add(1, std::memory_order_acq_rel);
    return *m_types.back();
}

const TypeInfo* TypeRegistry::Find(std::string_view fullName) const {
    std::lock_guard lock(m_mutex);
    const NameIndex& index = IndexOf(this);
    auto it = index.find(fullName);
    return it != index.end() ? it->second : nullptr;
}

const TypeInfo* TypeRegistry::Find(std::type_index cppType) const {
    std::lock_guard lock(m_mutex);
    for (const auto& t : m_types)
        if (t->cppType == cppType) return t.get();
    return nullptr;
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
    std::lock_guard lock(m_mutex);
    std::vector<const TypeInfo*> out;
    out.reserve(m_types.size());
    for (const auto& t : m_types) out.push_back(t.get());
    return out;
}

// Climbs by base name, with a fresh lookup per step. A base that is named but not registered ends
// the walk with false, even if it is the one asked for. The limit of 64 steps stops base names
// that form a loop.
bool TypeRegistry::IsA(const TypeInfo& type, std::string_view baseFullName) const {
    const TypeInfo* t = &type;
    for (int depth = 0; t && depth < 64; ++depth) {
        if (t->fullName == baseFullName) return true;
        if (t->baseName.empty()) return false;
        t = Find(t->baseName);
    }
    return false;
}

std::unique_ptr<Reflectable> TypeRegistry::Create(std::string_view fullName) const {
    const TypeInfo* t = Find(fullName);
    if (!t || !t->factory) return nullptr;
    return t->factory();
}

// Destroys the entry, so TypeInfo pointers handed out earlier for this name dangle afterwards. The
// counter advances even when the name was unknown, which costs caches only a needless recheck.
void TypeRegistry::Unregister(std::string_view fullName) {
    std::lock_guard lock(m_mutex);
    NameIndex& index = IndexOf(this);
    if (auto it = index.find(fullName); it != index.end()) index.erase(it);
    std::erase_if(m_types, [&](const auto& t) { return t->fullName == fullName; });
    Generation().fetch_add(1, std::memory_order_acq_rel);
}

} // namespace engine
