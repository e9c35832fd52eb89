#pragma once

#include "framework/data/ConfigFields.h"
#include "framework/data/ConfigKey.h"
#include "framework/kernel/GameFrameworkException.h"

#include <cstdint>
#include <string>
#include <vector>

namespace GameFramework {

/// Columns of BaseConfig::ListArrayInt and ListArrayString (see ConfigFields.h).
#define GF_LIST_ARRAY_INT_COLUMNS(F) F(std::vector<std::int32_t>, datas, {})
#define GF_LIST_ARRAY_STRING_COLUMNS(F) F(std::vector<std::string>, datas, {})

/// Base of every configuration row. A row class is default-constructible, keeps its columns as
/// public fields named after the table's members (declared from one column list with
/// GF_CONFIG_MEMBERS and GF_CONFIG_ROW) and, when it
/// is read by a keyed reader, overrides UniqueID (usually answering its `id`).
class BaseConfig {
public:
    /// A column holding a list of integer lists: each inner list is written {"datas":[...]}.
    struct ListArrayInt {
        GF_CONFIG_MEMBERS(GF_LIST_ARRAY_INT_COLUMNS)
    };
    /// A column holding a list of text lists: each inner list is written {"datas":[...]}.
    struct ListArrayString {
        GF_CONFIG_MEMBERS(GF_LIST_ARRAY_STRING_COLUMNS)
    };

    virtual ~BaseConfig() = default;

    /// The row's key. The base throws GameFrameworkException("not implemented").
    virtual ConfigKey UniqueID() const { throw GameFrameworkException("not implemented"); }

protected:
    BaseConfig() = default;
    BaseConfig(const BaseConfig&) = default;
    BaseConfig& operator=(const BaseConfig&) = default;
};

GF_CONFIG_ROW(BaseConfig::ListArrayInt, GF_LIST_ARRAY_INT_COLUMNS)
GF_CONFIG_ROW(BaseConfig::ListArrayString, GF_LIST_ARRAY_STRING_COLUMNS)

} // namespace GameFramework
