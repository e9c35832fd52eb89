#include "framework/data/JsonTools.h"

#include "framework/data/DataType.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace GameFramework {

std::string_view JsonTools::GetDataType(const engine::ValueShape& type) {
    using Form = engine::ValueShape::Form;
    switch (type.form) {
    case Form::Scalar: {
        const std::type_index t = type.cppType;
        if (t == typeid(std::int32_t) || t == typeid(std::int64_t) || t == typeid(long long) || t == typeid(float) ||
            t == typeid(double) || std::strcmp(type.typeName, "enum") == 0)
            return DataType::NUMBER;
        if (t == typeid(std::string)) return DataType::STRING;
        if (t == typeid(bool)) return DataType::BOOL;
        return DataType::OTHER;
    }
    case Form::Object: return DataType::OBJECT;
    case Form::Sequence: return DataType::ARRAY;
    case Form::Map: return DataType::DICTIONARY;
    case Form::Reference:
    case Form::Opaque: break;
    }
    return DataType::OTHER;
}

std::vector<const engine::FieldInfo*> JsonTools::GetFields(const engine::TypeInfo& type) {
    std::vector<const engine::FieldInfo*> fields;
    const engine::TypeInfo* t = &type;
    // Bounded like the registry's own base walk, in case of a registration loop.
    for (int depth = 0; t && depth < 64; ++depth) {
        for (const engine::FieldInfo& f : t->fields) fields.push_back(&f);
        t = t->baseName.empty() ? nullptr : engine::TypeRegistry::Instance().Find(t->baseName);
    }
    return fields;
}

} // namespace GameFramework
