#pragma once

#include "engine/core/TypeRegistry.h"

#include <string_view>
#include <vector>

namespace GameFramework {

/// Sorts C++ types into the framework JSON kinds (DataType).
class JsonTools {
public:
    /// "number" for 32- and 64-bit signed integers, 32- and 64-bit floats and enums (as their
    /// integer); "string" for std::string; "bool"; "dictionary" for maps; "array" for
    /// sequences; "object" for registered object types; "other" for everything else.
    static std::string_view GetDataType(const engine::ValueShape& type);
    template <class T>
    static std::string_view GetDataType() {
        return GetDataType(engine::ShapeOf<T>());
    }

    /// The fields the JSON facility reads and writes for a registered type: its own fields in
    /// registration order, then those of its registered bases.
    static std::vector<const engine::FieldInfo*> GetFields(const engine::TypeInfo& type);
};

} // namespace GameFramework
