#include "engine/core/TypeRegistry.h"

#include <algorithm>

namespace engine {

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    for (const auto& f : fields)
        if (f.name == name) return &f;
    return nullptr;
}

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

TypeInfo& TypeRegistry::Emplace(std::string fullName, std::type_index cppType, bool& created) {
    created = false;
    for (auto& t : m_types)
        if (t->fullName == fullName) return *t;
    created = true;
    auto info = std::make_unique<TypeInfo>();
    info->shortName = std::string(ShortTypeName(fullName));
    info->namespaceName = std::string(TypeNamespace(fullName));
    info->fullName = std::move(fullName);
    info->cppType = cppType;
    m_types.push_back(std::move(info));
    return *m_types.back();
}

const TypeInfo* TypeRegistry::Find(std::string_view fullName) const {
    std::lock_guard lock(m_mutex);
    for (const auto& t : m_types)
        if (t->fullName == fullName) return t.get();
    return nullptr;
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

void TypeRegistry::Unregister(std::string_view fullName) {
    std::lock_guard lock(m_mutex);
    std::erase_if(m_types, [&](const auto& t) { return t->fullName == fullName; });
}

} // namespace engine
