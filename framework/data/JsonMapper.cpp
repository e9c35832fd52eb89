/*
 * Walks a tree of JsonData nodes and a tree of type shapes in step and writes the converted values
 * into C++ storage. GetT branches on the kind of the shape. Its object, array and dictionary
 * branches call GetT again for the children, while the other kinds convert the node's text.
 * Containers ask Yields about a child before making a slot for it, so a child that maps to nothing
 * leaves no element behind. A failed conversion climbs as a JsonException and gains one path
 * segment per level, and values written before the failure stay written.
 */
#include "framework/data/JsonMapper.h"

#include "engine/log/AsciiText.h"
#include "framework/data/DataType.h"
#include "framework/data/JsonException.h"
#include "framework/data/JsonTools.h"
#include "framework/data/NumberText.h"

#include "engine/core/TypeRegistry.h"

#include <algorithm>

namespace GameFramework {

namespace {

using engine::FieldValue;
using engine::ValueShape;

const engine::TypeInfo* RegisteredType(const ValueShape& shape) {
    return engine::TypeRegistry::Instance().Find(shape.cppType);
}

bool HasFields(const engine::TypeInfo* type) { return type && !JsonTools::GetFields(*type).empty(); }

/// Whether mapping `node` onto `shape` gives a value (decided before anything is created).
bool Yields(const ValueShape& shape, const JsonData* node) {
    if (!node) return false;
    const std::string_view kind = JsonTools::GetDataType(shape);
    if (kind == DataType::OBJECT) return HasFields(RegisteredType(shape));
    if (kind == DataType::DICTIONARY) return !node->GetObjDict().empty();
    // An array shape accepts a node of any kind: a leaf has Count() 0 and so maps to a sequence
    // with nothing appended.
    return kind == DataType::ARRAY || kind == DataType::BOOL || kind == DataType::STRING || kind == DataType::NUMBER;
}

// Index segments attach directly and names take a dot: "Items" with "[1].A" gives "Items[1].A",
// and "[1]" with "A" gives "[1].A".
std::string Join(const std::string& outer, const std::string& inner) {
    if (inner.empty()) return outer;
    return inner[0] == '[' ? outer + inner : outer + "." + inner;
}

/// Runs `map`, prefixing the path of a JsonException with `segment`.
template <class F>
void Within(const std::string& segment, F&& map) {
    try {
        map();
    } catch (const JsonException& e) {
        // Built from Reason() rather than the full message, which already ends in the inner path;
        // otherwise each level would add another location to the text.
        throw JsonException(e.Reason(), Join(segment, e.Path()));
    }
}

[[noreturn]] void CannotConvert(const std::string& text, const char* target) {
    throw JsonException("JSON: '" + text + "' cannot be read as " + target + ".");
}

/// The number text converted for the target type of a "number" shape.
FieldValue NumberFor(const ValueShape& shape, const std::string& text) {
    const std::type_index t = shape.cppType;
    if (t == typeid(float)) {
        auto v = NumberText::ParseDouble(text);
        if (!v) CannotConvert(text, "a 32-bit float");
        // Narrowing to float and widening again rounds the value to what the target can hold,
        // since FieldValue carries floats as double.
        return static_cast<double>(static_cast<float>(*v));
    }
    if (t == typeid(double)) {
        auto v = NumberText::ParseDouble(text);
        if (!v) CannotConvert(text, "a 64-bit float");
        return *v;
    }
    // Both types are tested because std::int64_t is long on some platforms, which makes long long
    // a distinct type.
    if (t == typeid(std::int64_t) || t == typeid(long long)) {
        auto v = NumberText::ParseInt64(text);
        if (!v) CannotConvert(text, "a 64-bit integer");
        return *v;
    }
    // 32-bit integers and enums.
    auto v = NumberText::ParseInt32(text);
    if (!v) CannotConvert(text, "a 32-bit integer");
    return static_cast<std::int64_t>(*v);
}

/// A dictionary key converted to the key type; keys that are not already of the key type are
/// parsed from their text.
FieldValue KeyFor(const ValueShape& keyShape, const JsonKey& key) {
    const std::type_index t = keyShape.cppType;
    const auto* index = std::get_if<std::int32_t>(&key);
    const std::string text = index ? std::to_string(*index) : std::get<std::string>(key);
    if (t == typeid(std::string)) return text;
    if (t == typeid(std::int32_t) && index) return static_cast<std::int64_t>(*index);
    // An integer index lands here too when the key type is wider or floating: index 7 is parsed
    // from "7". Enum and bool key types fall through to the throw.
    if (t == typeid(std::int32_t) || t == typeid(std::int64_t) || t == typeid(long long) || t == typeid(float) ||
        t == typeid(double))
        return NumberFor(keyShape, text);
    throw JsonException("JSON: a dictionary key of type '" + std::string(keyShape.typeName) +
                        "' cannot be read from '" + text + "'.");
}

void MapSequence(const ValueShape& shape, const JsonData& node, void* out) {
    shape.reset(out);
    for (std::int32_t i = 0; i < node.Count(); ++i) {
        JsonDataPtr child = node.Get(i);
        // Skipped children close the gap: for a null node followed by 5, the 5 is appended first,
        // yet its error path still says "[1]", the index in the node.
        if (!Yields(*shape.element, child.get())) continue;
        void* element = shape.append(out);
        Within("[" + std::to_string(i) + "]", [&] { JsonMapper::GetT(*shape.element, child.get(), element); });
    }
}

void MapDictionary(const ValueShape& shape, const JsonData& node, void* out) {
    shape.reset(out);
    for (const auto& member : node.GetObjDict()) {
        // Named references rather than a structured binding: clang 14 cannot capture those.
        const auto& key = member.first;
        const auto& child = member.second;
        if (!Yields(*shape.element, child.get())) continue;
        const std::string segment = "[" + (std::holds_alternative<std::int32_t>(key)
                                               ? std::to_string(std::get<std::int32_t>(key))
                                               : std::get<std::string>(key)) + "]";
        Within(segment, [&] {
            // The key is converted inside Within, so a bad key reports its own segment as well.
            void* slot = shape.emplace(out, KeyFor(*shape.key, key));
            // Keys that differ in the node can meet after conversion: index 1 and the name "1"
            // both become 1 for a 32-bit integer key.
            if (!slot) throw JsonException("JSON: two members give the same dictionary key.");
            JsonMapper::GetT(*shape.element, child.get(), slot);
        });
    }
}

} // namespace

bool JsonMapper::GetT(const ValueShape& shape, const JsonData* node, void* out) {
    if (!Yields(shape, node)) return false;
    const std::string_view kind = JsonTools::GetDataType(shape);
    if (kind == DataType::OBJECT) {
        // The reset comes first because FillFields passes over absent members and would leave
        // their earlier values in place.
        shape.reset(out);
        // Yields has already found a registered type with fields, so the pointer is not null here.
        FillFields(*RegisteredType(shape), *node, *shape.asObject(out));
    } else if (kind == DataType::ARRAY) {
        MapSequence(shape, *node, out);
    } else if (kind == DataType::BOOL) {
        // Conversion to bool does not throw: any text other than "true" in some letter case, such
        // as "1", gives false.
        shape.set(out, engine::AsciiText::Lower(node->ToString()) == "true");
    } else if (kind == DataType::STRING) {
        shape.set(out, node->ToString());
    } else if (kind == DataType::NUMBER) {
        shape.set(out, NumberFor(shape, node->ToString()));
    } else {
        // Yields lets through no other kind, so this is a dictionary with at least one member.
        MapDictionary(shape, *node, out);
    }
    return true;
}

std::unique_ptr<engine::Reflectable> JsonMapper::GetObjT(const engine::TypeInfo& type, const JsonData& node) {
    if (!HasFields(&type) || !type.factory) return nullptr;
    std::unique_ptr<engine::Reflectable> object = type.factory();
    FillFields(type, node, *object);
    return object;
}

// The type's fields drive the loop, so members without a matching field are ignored. A field keeps
// its current value when its member is missing or null, or when GetT returns false, as for a
// dictionary field given an empty object.
void JsonMapper::FillFields(const engine::TypeInfo& type, const JsonData& node, engine::Reflectable& target) {
    for (const engine::FieldInfo* field : JsonTools::GetFields(type)) {
        if (!field->shape || !field->locate) continue;
        JsonDataPtr child = node.Get(field->name);
        if (!child) continue;
        Within(field->name, [&] { GetT(*field->shape, child.get(), field->locate(target)); });
    }
}

} // namespace GameFramework
