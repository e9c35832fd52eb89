#pragma once

#include "framework/data/JsonData.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct ValueShape;
class Reflectable;
} // namespace engine

namespace GameFramework {

/// Writes framework JSON with no white space: numbers in invariant text, strings quoted with
/// '"', '\' and control characters escaped (other characters stay UTF-8 as they are), objects as
/// their registered fields in order. Values nest at most MaxDepth levels.
class JsonWriter {
public:
    static constexpr int MaxDepth = 256;

    /// Text of a node by its kind; unknown kinds give the empty text. Throws JsonException when
    /// the nodes nest deeper than MaxDepth (a node holding itself, for one).
    static std::string WriteNode(const JsonData& node);
    /// Text of a value of the given shape by its kind (JsonTools::GetDataType); a value of kind
    /// "other" gives the empty text, and null where it stands inside an object, array or map.
    static std::string WriteValue(const engine::ValueShape& shape, const void* value);
    /// Text of a registered object by its dynamic type: "{" its fields "}".
    static std::string WriteObject(const engine::Reflectable& object);
    /// Text of a raw array of plain values.
    static std::string WriteRawArray(const std::vector<JsonScalar>& elements);
    /// Appends `text` in double quotes with the escapes above.
    static void AppendQuoted(std::string& out, std::string_view text);
};

} // namespace GameFramework
