#include "framework/data/JsonWriter.h"

#include "engine/log/AsciiText.h"
#include "framework/data/DataType.h"
#include "framework/data/JsonException.h"
#include "framework/data/JsonTools.h"
#include "framework/data/NumberText.h"

#include "engine/core/TypeRegistry.h"

namespace GameFramework {

namespace {

using engine::ValueShape;

void EnterLevel(int& depth) {
    if (++depth > JsonWriter::MaxDepth)
        throw JsonException("JSON: nesting deeper than " + std::to_string(JsonWriter::MaxDepth) + " levels.");
}

void AppendNode(std::string& out, const JsonData& node, int depth) {
    const std::string& kind = node.Type();
    if (kind == DataType::NUMBER) {
        out += node.ToString();
    } else if (kind == DataType::STRING) {
        JsonWriter::AppendQuoted(out, node.ToString());
    } else if (kind == DataType::BOOL) {
        out += engine::AsciiText::Lower(node.ToString());
    } else if (kind == DataType::ARRAY) {
        EnterLevel(depth);
        out += '[';
        bool first = true;
        const std::vector<JsonDataPtr> elements = *node.GetList();
        for (const JsonDataPtr& element : elements) {
            if (!first) out += ',';
            first = false;
            AppendNode(out, *element, depth);
        }
        out += ']';
    } else if (kind == DataType::OBJECT) {
        EnterLevel(depth);
        out += '{';
        bool first = true;
        for (const std::string& name : node.MemberNames()) {
            if (!first) out += ',';
            first = false;
            JsonWriter::AppendQuoted(out, name);
            out += ':';
            if (JsonDataPtr child = node.Get(name)) AppendNode(out, *child, depth);
            else out += "null";
        }
        out += '}';
    }
}

void AppendScalar(std::string& out, const JsonScalar& value) {
    std::visit(
        [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, bool>) out += v ? "true" : "false";
            else if constexpr (std::is_same_v<V, float>) out += NumberText::FormatFloat(v);
            else if constexpr (std::is_same_v<V, double>) out += NumberText::FormatDouble(v);
            else if constexpr (std::is_same_v<V, std::string>) JsonWriter::AppendQuoted(out, v);
            else out += std::to_string(v);
        },
        value);
}

void AppendValue(std::string& out, const ValueShape& shape, const void* value, int depth);

/// A value inside an object, array or map: one that writes as nothing is written as null, so
/// the text stays readable.
void AppendMember(std::string& out, const ValueShape* shape, const void* value, int depth) {
    const std::size_t before = out.size();
    if (shape && value) AppendValue(out, *shape, value, depth);
    if (out.size() == before) out += "null";
}

void AppendObject(std::string& out, const engine::Reflectable& object, int depth) {
    EnterLevel(depth);
    out += '{';
    if (const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find(object.GetTypeName())) {
        bool first = true;
        for (const engine::FieldInfo* field : JsonTools::GetFields(*type)) {
            if (!first) out += ',';
            first = false;
            JsonWriter::AppendQuoted(out, field->name);
            out += ':';
            AppendMember(out, field->shape, field->Locate(object), depth);
        }
    }
    out += '}';
}

void AppendValue(std::string& out, const ValueShape& shape, const void* value, int depth) {
    const std::string_view kind = JsonTools::GetDataType(shape);
    if (kind == DataType::NUMBER) {
        const engine::FieldValue v = shape.get(value);
        if (const auto* i = std::get_if<std::int64_t>(&v)) out += std::to_string(*i);
        else if (shape.cppType == typeid(float)) out += NumberText::FormatFloat(static_cast<float>(std::get<double>(v)));
        else out += NumberText::FormatDouble(std::get<double>(v));
    } else if (kind == DataType::STRING) {
        JsonWriter::AppendQuoted(out, std::get<std::string>(shape.get(value)));
    } else if (kind == DataType::BOOL) {
        out += std::get<bool>(shape.get(value)) ? "true" : "false";
    } else if (kind == DataType::OBJECT) {
        AppendObject(out, *shape.asConstObject(value), depth);
    } else if (kind == DataType::ARRAY) {
        EnterLevel(depth);
        out += '[';
        const std::size_t count = shape.size(value);
        for (std::size_t i = 0; i < count; ++i) {
            if (i) out += ',';
            AppendMember(out, shape.element, shape.at(value, i), depth);
        }
        out += ']';
    } else if (kind == DataType::DICTIONARY) {
        EnterLevel(depth);
        out += '{';
        bool first = true;
        shape.forEach(value, [&](const void* key, const void* mapped) {
            if (!first) out += ',';
            first = false;
            AppendMember(out, shape.key, key, depth);
            out += ':';
            AppendMember(out, shape.element, mapped, depth);
        });
        out += '}';
    }
}

} // namespace

std::string JsonWriter::WriteNode(const JsonData& node) {
    std::string out;
    AppendNode(out, node, 0);
    return out;
}

std::string JsonWriter::WriteValue(const engine::ValueShape& shape, const void* value) {
    std::string out;
    AppendValue(out, shape, value, 0);
    return out;
}

std::string JsonWriter::WriteObject(const engine::Reflectable& object) {
    std::string out;
    AppendObject(out, object, 0);
    return out;
}

std::string JsonWriter::WriteRawArray(const std::vector<JsonScalar>& elements) {
    std::string out = "[";
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (i) out += ',';
        AppendScalar(out, elements[i]);
    }
    out += ']';
    return out;
}

void JsonWriter::AppendQuoted(std::string& out, std::string_view text) {
    static constexpr char Hex[] = "0123456789abcdef";
    out += '"';
    for (char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                out += "\\u00";
                out += Hex[(c >> 4) & 0xF];
                out += Hex[c & 0xF];
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

} // namespace GameFramework
