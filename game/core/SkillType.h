#pragma once

#include <optional>
#include <string>

namespace Proj_ylm {

enum class SkillType { DoubleHop = 0, FourHop = 1, Sprint = 2, ThirdSprint = 3, Fast = 4, Ghost = 5 };

/// The value named `name` exactly; nothing for any other text.
inline std::optional<SkillType> ParseSkillType(const std::string& name) {
    static const char* const names[] = {"DoubleHop", "FourHop", "Sprint", "ThirdSprint", "Fast", "Ghost"};
    for (int i = 0; i < 6; ++i)
        if (name == names[i]) return static_cast<SkillType>(i);
    return std::nullopt;
}

} // namespace Proj_ylm
