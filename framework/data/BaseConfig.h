#pragma once

#include "framework/data/ConfigFields.h"
#include "framework/data/ConfigKey.h"
#include "framework/kernel/GameFrameworkException.h"

#include <cstdint>
#include <string>
#include <vector>

namespace GameFramework {

/// Base of every configuration row. A row class is default-constructible, keeps its columns as
/// public fields named after the table's members (declared with GF_CONFIG_FIELDS) and, when it
/// is read by a keyed reader, overrides UniqueID (usually answering its `id`).
class BaseConfig {
public:
    /// A column holding a list of integer lists: each inner list is written {"datas":[...]}.
    struct ListArrayInt {
        std::vector<std::int32_t> datas;
    };
    /// A column holding a list of text lists: each inner list is written {"datas":[...]}.
    struct ListArrayString {
        std::vector<std::string> datas;
    };

    virtual ~BaseConfig() = default;

    /// The row's key. The base throws GameFrameworkException("not implemented").
    virtual ConfigKey UniqueID() const { throw GameFrameworkException("not implemented"); }

protected:
    BaseConfig() = default;
    BaseConfig(const BaseConfig&) = default;
    BaseConfig& operator=(const BaseConfig&) = default;
};

GF_CONFIG_FIELDS(BaseConfig::ListArrayInt, datas)
GF_CONFIG_FIELDS(BaseConfig::ListArrayString, datas)

} // namespace GameFramework
