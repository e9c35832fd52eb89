#pragma once

#include "game/core/SkillType.h"
#include "game/data/config/SkillConfig.h"

#include <stdexcept>
#include <string>

namespace Proj_ylm {

/// One skill of a role: the row's numbers with the running counters.
struct SkillData {
    int skillId = 0;
    SkillType skillType = SkillType::DoubleHop;
    int lv = 0;
    std::string name, desc;
    int skillContinuousCount = 0;  ///< uses allowed per cool-down
    int continuousRemain = 0;
    float coolTime = 0;
    float coolRemain = 0;
    float duration = 0;
    float durationRemain = 0;
    float parm1 = 0, parm2 = 0, parm3 = 0, parm4 = 0;

    /// Throws std::invalid_argument when `sType` names no skill kind.
    static SkillData FromConfig(const SkillConfig& row) {
        auto type = ParseSkillType(row.sType);
        if (!type) throw std::invalid_argument("技能类型错误 skillId=" + std::to_string(row.skillId) + " sType=" + row.sType);
        SkillData d;
        d.skillId = row.skillId;
        d.skillType = *type;
        d.lv = row.lv;
        d.name = row.name;
        d.desc = row.desc;
        d.skillContinuousCount = row.skillContinuousCount;
        d.coolTime = row.coolTime;
        d.duration = row.duration;
        d.parm1 = static_cast<float>(row.parm1);
        d.parm2 = static_cast<float>(row.parm2);
        d.parm3 = static_cast<float>(row.parm3);
        d.parm4 = static_cast<float>(row.parm4);
        return d;
    }
};

} // namespace Proj_ylm
