#pragma once

#include "framework/data/JsonData.h"
#include "framework/data/JsonMapper.h"
#include "framework/data/JsonReader.h"
#include "framework/data/JsonWriter.h"

#include "engine/core/TypeRegistry.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace GameFramework {

/// The framework's own JSON facility (the user-preference file uses it): writes values and
/// nodes as compact text, reads lenient text into JsonData nodes, and maps nodes onto
/// registered types by their fields. Reading never throws: a failure gives null (Read also
/// tells why). Mapping throws JsonException when a text does not fit its target type.
class Json {
public:
    Json() = delete;

    // Writing
    /// Text of a value: numbers, std::string, bool, registered objects (by their fields),
    /// std::vector (arrays) and std::map (objects keyed by the written keys).
    template <class T>
    static std::string ToJson(const T& value) {
        if constexpr (std::is_base_of_v<engine::Reflectable, T>)
            return JsonWriter::WriteObject(value);
        else if constexpr (std::is_convertible_v<const T&, std::string_view> && !std::is_same_v<T, std::string>)
            return ToJson(std::string(std::string_view(value)));
        else
            return JsonWriter::WriteValue(engine::ShapeOf<T>(), &value);
    }
    /// Text of a node, by its kind.
    static std::string ToJson(const JsonData& node) { return JsonWriter::WriteNode(node); }
    /// Text of a node; the empty text for null.
    static std::string ToJson(const JsonDataPtr& node) { return node ? JsonWriter::WriteNode(*node) : std::string(); }

    // Reading
    /// The root node of a text whose first significant character is '{' or '['; null when the
    /// text is empty, starts otherwise or is malformed.
    static JsonDataPtr ToObject(std::string_view text) { return JsonReader::Read(text).root; }
    /// As ToObject, with the reason and place of a failure.
    static JsonReadResult Read(std::string_view text) { return JsonReader::Read(text); }
    /// The text read and mapped onto T; none when reading gives null or T maps to nothing.
    /// Throws JsonException when a value does not fit its field (no partial object is returned).
    template <class T>
    static std::optional<T> ToObject(std::string_view text) {
        JsonDataPtr root = ToObject(text);
        if (!root) return std::nullopt;
        return GetT<T>(root.get());
    }

    // Mapping
    /// `node` mapped onto T (see JsonMapper); none when the mapping gives nothing.
    template <class T>
    static std::optional<T> GetT(const JsonData* node) {
        T value{};
        if (!JsonMapper::GetT(engine::ShapeOf<T>(), node, &value)) return std::nullopt;
        return value;
    }
    /// A new T (a registered object type) with its fields filled from `node`; none when T has no fields.
    template <class T>
        requires std::is_base_of_v<engine::Reflectable, T>
    static std::optional<T> GetObjT(const JsonData& node) {
        return GetT<T>(&node);
    }
    /// A new instance of a registered type with its fields filled from `node`; null when the
    /// type has no fields or cannot be created.
    static std::unique_ptr<engine::Reflectable> GetObjT(const engine::TypeInfo& type, const JsonData& node) {
        return JsonMapper::GetObjT(type, node);
    }
};

} // namespace GameFramework
