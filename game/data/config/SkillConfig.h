#pragma once

#include "framework/data/BaseConfig.h"
#include "framework/data/ConfigFields.h"

#include <string>
#include <vector>

namespace Proj_ylm {

/// A skill at one level.
struct SkillConfig : GameFramework::BaseConfig {
    int skillId = 0;
    std::string sType;           ///< a SkillType value name
    std::string name;
    int lv = 0;                  ///< the skill's level
    std::string desc;
    int skillContinuousCount = 0;
    int skillTimeUp = 0;
    float coolTime = 0;          ///< seconds
    float duration = 0;          ///< seconds
    int parm1 = 0;
    int parm2 = 0;
    int parm3 = 0;
    int parm4 = 0;
    int skillColor = 0;          ///< quality tier
    int isTryOut = 0;
    std::string skillIcon;
    std::string skillGameIcon;
    int isPassive = 0;

    GameFramework::ConfigKey UniqueID() const override { return skillId; }
};
GF_CONFIG_FIELDS(SkillConfig, skillId, sType, name, lv, desc, skillContinuousCount, skillTimeUp, coolTime, duration,
                 parm1, parm2, parm3, parm4, skillColor, isTryOut, skillIcon, skillGameIcon, isPassive)

} // namespace Proj_ylm
