#pragma once

#include "framework/data/BaseConfig.h"
#include "framework/data/ConfigFields.h"

#include <string>
#include <vector>

namespace Proj_ylm {

struct SkillConfig : GameFramework::BaseConfig {
    int skillId = 0;
    std::string sType;  ///< a SkillType value name
    std::string name;
    int lv = 0;
    std::string desc;
    int skillContinuousCount = 0;
    float coolTime = 0;
    float duration = 0;
    int parm1 = 0, parm2 = 0, parm3 = 0, parm4 = 0;
    GameFramework::ConfigKey UniqueID() const override { return skillId; }
};
GF_CONFIG_FIELDS(SkillConfig, skillId, sType, name, lv, desc, skillContinuousCount, coolTime, duration, parm1, parm2,
                 parm3, parm4)

} // namespace Proj_ylm
