#pragma once

#include "framework/data/JsonData.h"

#include <memory>

namespace engine {
struct ValueShape;
struct TypeInfo;
class Reflectable;
} // namespace engine

namespace GameFramework {

/// Maps framework JSON nodes onto C++ values through the type registry's shapes: objects by
/// their registered fields (exact names), sequences from array elements 0 .. Count() - 1,
/// maps from every member, scalars from the node's text. Throws JsonException (with the path
/// to the failing value) when a text does not convert to its target type.
class JsonMapper {
public:
    /// Maps `node` onto the value at `out` (of type `shape`); false, with `out` untouched, when
    /// the mapping gives nothing (absent node, object type without fields, map from a node
    /// without members, a type of kind "other").
    static bool GetT(const engine::ValueShape& shape, const JsonData* node, void* out);
    /// A new instance of `type` with its fields filled from `node`; null when the type has no
    /// fields or cannot be created.
    static std::unique_ptr<engine::Reflectable> GetObjT(const engine::TypeInfo& type, const JsonData& node);
    /// Fills the fields of `target` (of registered type `type`) that `node` has members for.
    static void FillFields(const engine::TypeInfo& type, const JsonData& node, engine::Reflectable& target);
};

} // namespace GameFramework
