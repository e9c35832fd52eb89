/*
 * Builds the row type of the skill table from one column list that supplies both the members and
 * their reader. A row is identified by skillId alone. The level is plain data, so two levels of
 * one skill need different skillIds to have different keys. The skill type is held as text, not as
 * an enum value, and the number columns start at 0.
 */
#pragma once

#include "framework/data/BaseConfig.h"
#include "framework/data/ConfigFields.h"

#include <string>
#include <vector>

namespace Proj_ylm {

/// Columns of SkillConfig: F(type, member, default); the members and the reader follow from it.
#define YLM_SKILL_CONFIG_COLUMNS(F)                                                                 \
    F(int, skillId, 0)                                                                              \
    F(std::string, sType, {})         /* a SkillType value name */                                  \
    F(std::string, name, {})                                                                        \
    F(int, lv, 0)                     /* the skill's level */                                       \
    F(std::string, desc, {})                                                                        \
    F(int, skillContinuousCount, 0)                                                                 \
    F(int, skillTimeUp, 0)                                                                          \
    F(float, coolTime, 0)             /* seconds */                                                 \
    F(float, duration, 0)             /* seconds */                                                 \
    F(int, parm1, 0)                                                                                \
    F(int, parm2, 0)                                                                                \
    F(int, parm3, 0)                                                                                \
    F(int, parm4, 0)                                                                                \
    F(int, skillColor, 0)             /* quality tier */                                            \
    F(int, isTryOut, 0)                                                                             \
    F(std::string, skillIcon, {})                                                                   \
    F(std::string, skillGameIcon, {})                                                               \
    F(int, isPassive, 0)

/// A skill at one level.
struct SkillConfig : GameFramework::BaseConfig {
    GF_CONFIG_MEMBERS(YLM_SKILL_CONFIG_COLUMNS)

    GameFramework::ConfigKey UniqueID() const override { return skillId; }
};
// Stands inside the namespace and after the struct, where the bare name SkillConfig is already a
// complete type.
GF_CONFIG_ROW(SkillConfig, YLM_SKILL_CONFIG_COLUMNS)

} // namespace Proj_ylm
