/*
 * Describes one row of the computer-role name table, keyed by its integer id. A single column list
 * feeds both the struct's members and the row macro, so the two cannot drift apart. ConfigMgr
 * keeps the rows by id and shows a name by passing nameKey to the language module, without reading
 * the per-language columns.
 */
#pragma once

#include "framework/data/BaseConfig.h"
#include "framework/data/ConfigFields.h"

#include <string>
#include <vector>

namespace Proj_ylm {

/// Columns of AINameConfig: F(type, member, default); the members and the reader follow from it.
#define YLM_AI_NAME_CONFIG_COLUMNS(F)                                                               \
    F(int, id, 0)                                                                                   \
    F(std::string, nameKey, {}) /* language key of the display name */                              \
    F(std::string, en, {})                                                                          \
    F(std::string, ja, {})                                                                          \
    F(std::string, ko, {})                                                                          \
    F(std::string, ru, {})                                                                          \
    F(std::string, sp, {})                                                                          \
    F(std::string, fr, {})                                                                          \
    F(std::string, po, {})                                                                          \
    F(std::string, ge, {})                                                                          \
    F(std::string, In, {})                                                                          \
    F(std::string, It, {})                                                                          \
    F(std::string, Ma, {})

/// Name of a computer role.
struct AINameConfig : GameFramework::BaseConfig {
    // A row made without table data has id 0 and empty strings, the defaults in the list.
    GF_CONFIG_MEMBERS(YLM_AI_NAME_CONFIG_COLUMNS)

    GameFramework::ConfigKey UniqueID() const override { return id; }
};
// Comes after the struct because it names that type, and takes the same column list that declared
// the members.
GF_CONFIG_ROW(AINameConfig, YLM_AI_NAME_CONFIG_COLUMNS)

} // namespace Proj_ylm
