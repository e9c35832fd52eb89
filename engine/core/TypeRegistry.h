#pragma once

#include "engine/core/Reflectable.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class Object;

/// Base of attributes attached to registered types (model registration, ordering and so on).
class Attribute {
public:
    virtual ~Attribute() = default;
};

/// Value of a serialisable field as seen by mappers: integers and enums as int64, floats as double.
using FieldValue = std::variant<std::monostate, bool, std::int64_t, double, std::string>;

/// How mappers that walk nested data see the values of one C++ type. One static shape per type,
/// built on first use by `ShapeOf<T>()`; every operation takes a pointer to a value of that type.
struct ValueShape {
    enum class Form {
        Scalar,    ///< bool, integer, enum, floating point or std::string: read and written as FieldValue
        Object,    ///< a default-constructible class deriving from Reflectable
        Sequence,  ///< std::vector of a non-bool element
        Map,       ///< std::map with a scalar key
        Reference, ///< a weak handle to an engine object (engine::Ref), pointed at a scene object
        Opaque,    ///< anything else
    };
    using EntryVisitor = std::function<void(const void* key, const void* mapped)>;

    Form form = Form::Opaque;
    std::type_index cppType = typeid(void);
    const char* typeName = "object";  ///< as FieldInfo::typeName
    /// Assigns a default-constructed value; null for opaque types.
    void (*reset)(void* value) = nullptr;

    /// Scalars: the value as FieldValue, and assignment from one (mismatched kinds are ignored).
    FieldValue (*get)(const void* value) = nullptr;
    void (*set)(void* value, const FieldValue& from) = nullptr;

    /// Objects: the value as a registered object.
    Reflectable* (*asObject)(void* value) = nullptr;
    const Reflectable* (*asConstObject)(const void* value) = nullptr;

    /// Sequences and maps: the shape of the elements (of the mapped values for maps).
    const ValueShape* element = nullptr;
    /// Maps: the shape of the keys (always a scalar).
    const ValueShape* key = nullptr;
    /// Sequences and maps: the number of elements or entries.
    std::size_t (*size)(const void* value) = nullptr;
    /// Sequences: element `index` (below size).
    const void* (*at)(const void* value, std::size_t index) = nullptr;
    /// Sequences: appends a default-constructed element and returns it.
    void* (*append)(void* value) = nullptr;
    /// Maps: visits every entry in the map's order.
    void (*forEach)(const void* value, const EntryVisitor& visit) = nullptr;
    /// Maps: adds a default mapped value under `key` (converted as the key's scalar set does) and
    /// returns it; null when the key is present already.
    void* (*emplace)(void* value, const FieldValue& key) = nullptr;
    /// References: points the handle at `target` when it is of the handle's type; answers
    /// whether it was.
    bool (*assign)(void* value, Object* target) = nullptr;
};

template <class T>
const ValueShape& ShapeOf();

/// One serialisable field of a registered type, in declaration order.
struct FieldInfo {
    std::string name;
    std::string typeName;  ///< "bool", "int", "int64", "float", "double", "string", "enum"
    std::function<FieldValue(const Reflectable&)> get;
    std::function<void(Reflectable&, const FieldValue&)> set;
    /// Shape of the field's declared type, for mappers of nested objects, sequences and maps.
    const ValueShape* shape = nullptr;
    /// The field's storage inside an instance of the registered type, typed by `shape`.
    std::function<void*(Reflectable&)> locate;

    /// Read-only view of the field's storage; null when the field has no `locate`.
    const void* Locate(const Reflectable& owner) const {
        // locate only forms the member's address, so the const_cast never leads to a write.
        return locate ? locate(const_cast<Reflectable&>(owner)) : nullptr;
    }
};

/// Handler of a named message carrying one string (send-message).
using MessageHandler = std::function<void(Reflectable&, const std::string&)>;

/// What the registry knows of one type.
struct TypeInfo {
    std::string fullName;
    std::string shortName;
    std::string namespaceName;
    std::string baseName;  ///< full name of the registered base, empty for none
    std::type_index cppType = typeid(void);
    std::function<std::unique_ptr<Reflectable>()> factory;  ///< empty for abstract types
    std::vector<std::shared_ptr<const Attribute>> attributes;
    std::vector<FieldInfo> fields;
    std::map<std::string, MessageHandler, std::less<>> messages;

    template <class A>
    const A* GetAttribute() const {
        for (const auto& a : attributes)
            if (auto* p = dynamic_cast<const A*>(a.get())) return p;
        return nullptr;
    }
    const FieldInfo* FindField(std::string_view name) const;
};

template <class T>
class TypeBuilder;

/// Process-wide table of registered types: creation by full name, attributes, fields, messages.
/// Registration happens in each folder's RegisterTypes function; it is idempotent.
class TypeRegistry {
public:
    static TypeRegistry& Instance();

    template <class T>
    TypeBuilder<T> Register();

    const TypeInfo* Find(std::string_view fullName) const;
    const TypeInfo* Find(std::type_index cppType) const;
    template <class T>
    const TypeInfo* Find() const { return Find(std::type_index(typeid(T))); }

    /// Every registered type, in registration order.
    std::vector<const TypeInfo*> All() const;
    /// Types that carry an attribute of kind A.
    template <class A>
    std::vector<const TypeInfo*> WithAttribute() const {
        std::vector<const TypeInfo*> out;
        for (auto* t : All())
            if (t->GetAttribute<A>()) out.push_back(t);
        return out;
    }
    /// True when `type` is `baseFullName` or derives from it through registered bases.
    bool IsA(const TypeInfo& type, std::string_view baseFullName) const;

    /// A new instance, or null when the name is unknown or the type is abstract.
    std::unique_ptr<Reflectable> Create(std::string_view fullName) const;
    template <class T>
    std::unique_ptr<T> CreateAs(std::string_view fullName) const {
        auto obj = Create(fullName);
        if (auto* p = dynamic_cast<T*>(obj.get())) {
            obj.release();
            return std::unique_ptr<T>(p);
        }
        return nullptr;
    }

    /// Drops a registration (tests of the registry only).
    void Unregister(std::string_view fullName);

private:
    template <class T>
    friend class TypeBuilder;
    /// The entry of that name, created when missing (`created` tells which).
    TypeInfo& Emplace(std::string fullName, std::type_index cppType, bool& created);

    mutable std::recursive_mutex m_mutex;
    std::vector<std::unique_ptr<TypeInfo>> m_types;
};

namespace detail {
template <class M>
constexpr const char* FieldTypeName() {
    if constexpr (std::is_same_v<M, bool>) return "bool";
    else if constexpr (std::is_enum_v<M>) return "enum";
    else if constexpr (std::is_integral_v<M> && sizeof(M) > 4) return "int64";
    else if constexpr (std::is_integral_v<M>) return "int";
    else if constexpr (std::is_same_v<M, float>) return "float";
    else if constexpr (std::is_floating_point_v<M>) return "double";
    else if constexpr (std::is_same_v<M, std::string>) return "string";
    else return "object";
}

template <class M>
constexpr bool IsScalar = std::is_same_v<M, bool> || std::is_enum_v<M> || std::is_arithmetic_v<M> ||
                          std::is_same_v<M, std::string>;

template <class M>
FieldValue ToFieldValue(const M& v) {
    if constexpr (std::is_same_v<M, bool>) return v;
    else if constexpr (std::is_enum_v<M> || std::is_integral_v<M>) return static_cast<std::int64_t>(v);
    else if constexpr (std::is_floating_point_v<M>) return static_cast<double>(v);
    else if constexpr (std::is_same_v<M, std::string>) return v;
    else return std::monostate{};
}

/// True when `d` truncated toward zero fits in the integer type I (false for NaN and infinities).
template <class I>
constexpr bool TruncatesInto(double d) {
    constexpr double lo = static_cast<double>(std::numeric_limits<I>::min());
    constexpr double limit = static_cast<double>(std::numeric_limits<I>::max() / 2 + 1) * 2.0;  // exact power of two
    return (d > lo - 1.0 || d == lo) && d < limit;
}

/// Assigns a FieldValue to a scalar; values of another kind or out of the target's range leave
/// it unchanged.
template <class M>
void FromFieldValue(M& v, const FieldValue& value) {
    if constexpr (std::is_same_v<M, bool>) {
        if (auto* b = std::get_if<bool>(&value)) v = *b;
    } else if constexpr (std::is_enum_v<M> || std::is_integral_v<M>) {
        using I = typename std::conditional_t<std::is_enum_v<M>, std::underlying_type<M>, std::type_identity<M>>::type;
        if (auto* i = std::get_if<std::int64_t>(&value)) {
            if (std::in_range<I>(*i)) v = static_cast<M>(static_cast<I>(*i));
        } else if (auto* d = std::get_if<double>(&value)) {
            if (TruncatesInto<I>(*d)) v = static_cast<M>(static_cast<I>(*d));
        }
    } else if constexpr (std::is_floating_point_v<M>) {
        if (auto* d = std::get_if<double>(&value)) {
            if (!(std::abs(*d) > static_cast<double>(std::numeric_limits<M>::max())) || std::isinf(*d)) v = static_cast<M>(*d);
        } else if (auto* i = std::get_if<std::int64_t>(&value)) {
            v = static_cast<M>(*i);
        }
    } else if constexpr (std::is_same_v<M, std::string>) {
        if (auto* s = std::get_if<std::string>(&value)) v = *s;
    }
}

/// Builds the shape of M; std::vector and std::map get their own makers below.
template <class M>
struct ShapeMaker {
    static ValueShape Make() {
        ValueShape s;
        s.cppType = std::type_index(typeid(M));
        s.typeName = FieldTypeName<M>();
        if constexpr (IsScalar<M>) {
            s.form = ValueShape::Form::Scalar;
            s.reset = [](void* v) { *static_cast<M*>(v) = M{}; };
            s.get = [](const void* v) { return ToFieldValue(*static_cast<const M*>(v)); };
            s.set = [](void* v, const FieldValue& from) { FromFieldValue(*static_cast<M*>(v), from); };
        } else if constexpr (std::is_base_of_v<Reflectable, M> && !std::is_abstract_v<M> &&
                             std::is_default_constructible_v<M> && std::is_move_assignable_v<M>) {
            s.form = ValueShape::Form::Object;
            s.reset = [](void* v) { *static_cast<M*>(v) = M{}; };
            s.asObject = [](void* v) -> Reflectable* { return static_cast<M*>(v); };
            s.asConstObject = [](const void* v) -> const Reflectable* { return static_cast<const M*>(v); };
        } else if constexpr (requires(void* v, Object* o) { M::AssignFrom(v, o); }) {
            s.form = ValueShape::Form::Reference;
            s.typeName = "reference";
            s.reset = [](void* v) { *static_cast<M*>(v) = M{}; };
            s.assign = [](void* v, Object* o) { return M::AssignFrom(v, o); };
        }
        return s;
    }
};

template <class E, class A>
    requires(!std::is_same_v<E, bool> && std::is_default_constructible_v<E>)
struct ShapeMaker<std::vector<E, A>> {
    using V = std::vector<E, A>;
    static ValueShape Make() {
        ValueShape s;
        s.form = ValueShape::Form::Sequence;
        s.cppType = std::type_index(typeid(V));
        s.reset = [](void* v) { static_cast<V*>(v)->clear(); };
        s.element = &ShapeOf<E>();
        s.size = [](const void* v) { return static_cast<const V*>(v)->size(); };
        s.at = [](const void* v, std::size_t i) -> const void* { return &(*static_cast<const V*>(v))[i]; };
        s.append = [](void* v) -> void* { return &static_cast<V*>(v)->emplace_back(); };
        return s;
    }
};

template <class K, class T, class C, class A>
    requires(IsScalar<K> && std::is_default_constructible_v<T>)
struct ShapeMaker<std::map<K, T, C, A>> {
    using V = std::map<K, T, C, A>;
    static ValueShape Make() {
        ValueShape s;
        s.form = ValueShape::Form::Map;
        s.cppType = std::type_index(typeid(V));
        s.reset = [](void* v) { static_cast<V*>(v)->clear(); };
        s.element = &ShapeOf<T>();
        s.key = &ShapeOf<K>();
        s.size = [](const void* v) { return static_cast<const V*>(v)->size(); };
        s.forEach = [](const void* v, const ValueShape::EntryVisitor& visit) {
            for (const auto& [k, mapped] : *static_cast<const V*>(v)) visit(&k, &mapped);
        };
        s.emplace = [](void* v, const FieldValue& key) -> void* {
            K k{};
            FromFieldValue(k, key);
            auto [it, added] = static_cast<V*>(v)->try_emplace(std::move(k));
            return added ? &it->second : nullptr;
        };
        return s;
    }
};
} // namespace detail

template <class T>
const ValueShape& ShapeOf() {
    static const ValueShape shape = detail::ShapeMaker<T>::Make();
    return shape;
}

/// Fluent registration of one type: `Register<T>().Base<B>().Field("x", &T::x)`.
template <class T>
class TypeBuilder {
public:
    /// `repeated`: the type was registered before, so attributes of a kind it has already
    /// carry are not added again (registration stays idempotent).
    explicit TypeBuilder(TypeInfo& info, bool repeated = false) : m_info(info), m_repeated(repeated) {}

    template <class B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T>);
        m_info.baseName = std::string(B::StaticTypeName());
        return *this;
    }

    template <class A, class... Args>
    TypeBuilder& WithAttribute(Args&&... args) {
        if (m_repeated)
            for (const auto& a : m_info.attributes)
                if (typeid(*a) == typeid(A)) return *this;
        m_info.attributes.push_back(std::make_shared<const A>(std::forward<Args>(args)...));
        return *this;
    }

    template <class M>
    TypeBuilder& Field(std::string name, M T::*member) {
        if (m_info.FindField(name)) return *this;
        FieldInfo f;
        f.name = std::move(name);
        f.typeName = detail::FieldTypeName<M>();
        f.get = [member](const Reflectable& r) -> FieldValue {
            return detail::ToFieldValue(static_cast<const T&>(r).*member);
        };
        f.set = [member](Reflectable& r, const FieldValue& value) {
            detail::FromFieldValue(static_cast<T&>(r).*member, value);
        };
        f.shape = &ShapeOf<M>();
        f.locate = [member](Reflectable& r) -> void* { return &(static_cast<T&>(r).*member); };
        m_info.fields.push_back(std::move(f));
        return *this;
    }

    /// A serialisable scalar reached through `access` (a part of a member, such as one
    /// component of a vector): `FieldRef<float>("pivot.x", [](T& t) -> float& { return t.m_pivot.x; })`.
    template <class M>
    TypeBuilder& FieldRef(std::string name, M& (*access)(T&)) {
        static_assert(detail::IsScalar<M>, "FieldRef reaches scalars only");
        if (m_info.FindField(name)) return *this;
        FieldInfo f;
        f.name = std::move(name);
        f.typeName = detail::FieldTypeName<M>();
        f.get = [access](const Reflectable& r) -> FieldValue {
            // access only forms a reference, so the const_cast never leads to a write.
            return detail::ToFieldValue(access(const_cast<T&>(static_cast<const T&>(r))));
        };
        f.set = [access](Reflectable& r, const FieldValue& value) { detail::FromFieldValue(access(static_cast<T&>(r)), value); };
        f.shape = &ShapeOf<M>();
        f.locate = [access](Reflectable& r) -> void* { return &access(static_cast<T&>(r)); };
        m_info.fields.push_back(std::move(f));
        return *this;
    }

    TypeBuilder& Message(std::string name, void (T::*method)(const std::string&)) {
        m_info.messages[std::move(name)] = [method](Reflectable& r, const std::string& arg) {
            (static_cast<T&>(r).*method)(arg);
        };
        return *this;
    }

    const TypeInfo& Info() const { return m_info; }

private:
    TypeInfo& m_info;
    bool m_repeated;
};

template <class T>
TypeBuilder<T> TypeRegistry::Register() {
    static_assert(std::is_base_of_v<Reflectable, T>, "registered types derive from engine::Reflectable");
    std::lock_guard lock(m_mutex);
    bool created = false;
    TypeInfo& info = Emplace(std::string(T::StaticTypeName()), std::type_index(typeid(T)), created);
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        info.factory = [] { return std::unique_ptr<Reflectable>(new T()); };
    }
    return TypeBuilder<T>(info, !created);
}

} // namespace engine
