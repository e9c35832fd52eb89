#pragma once

#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

namespace engine {
class Reflectable;
}

namespace GameFramework {

/// An object the reference pool can keep for reuse.
class IReference {
public:
    virtual ~IReference() = default;
    /// Resets the object to its empty state; called on every release.
    virtual void Clear() = 0;
};

/// Run-time description of a class, for the reference pool's operations by class: identity,
/// full name, the properties the pool checks, and how to create an instance.
class ReferenceClass {
public:
    /// Description of T (any type; the pool rejects unsuitable ones).
    template <class T>
    static const ReferenceClass& Of() {
        static const ReferenceClass info(typeid(T), FullNameOf<T>(), std::is_class_v<T>, std::is_abstract_v<T>,
                                         std::is_base_of_v<IReference, T>, CreatorOf<T>());
        return info;
    }
    /// Description of an object's dynamic class; it has no way to create instances.
    static ReferenceClass OfObject(const IReference& reference);

    std::type_index TypeIndex() const { return m_type; }
    /// Registered type name where the class has one ("GameFramework.Foo"), else the C++ name.
    const std::string& FullName() const { return m_fullName; }
    bool IsClass() const { return m_isClass; }
    bool IsAbstract() const { return m_isAbstract; }
    /// Whether the class implements `IReference`.
    bool IsReference() const { return m_isReference; }
    /// Whether `Create` can make instances (a concrete `IReference` with a default constructor).
    bool CanCreate() const { return m_create != nullptr; }
    /// A new instance owned by the caller, or null when the class cannot be created.
    IReference* Create() const { return m_create ? m_create() : nullptr; }

private:
    using CreateFn = IReference* (*)();

    ReferenceClass(const std::type_info& type, std::string fullName, bool isClass, bool isAbstract, bool isReference,
                   CreateFn create)
        : m_type(type), m_fullName(std::move(fullName)), m_isClass(isClass), m_isAbstract(isAbstract),
          m_isReference(isReference), m_create(create) {}

    /// Registered name of a reflectable object, else the demangled C++ name of `type`.
    static std::string NameOf(const std::type_info& type, const engine::Reflectable* reflectable);

    template <class T>
    static std::string FullNameOf() {
        if constexpr (requires { T::StaticTypeName(); })
            return std::string(T::StaticTypeName());
        else
            return NameOf(typeid(T), nullptr);
    }
    template <class T>
    static constexpr CreateFn CreatorOf() {
        if constexpr (std::is_base_of_v<IReference, T> && !std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            return []() -> IReference* { return new T(); };
        else
            return nullptr;
    }

    std::type_index m_type;
    std::string m_fullName;
    bool m_isClass;
    bool m_isAbstract;
    bool m_isReference;
    CreateFn m_create;
};

} // namespace GameFramework
