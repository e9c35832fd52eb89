#pragma once

namespace Proj_ylm {

/// Names of the roles' integer animator parameters.
struct RoleAnimatorState {
    /// 0 idle, 1 first jump, 2 run, 4 dead, 5 second jump, 6 dance.
    static constexpr const char* state = "state";
    /// 0 to 8 by skill.
    static constexpr const char* skillState = "skillState";
    /// 0 none, 1 guard, 2 strike.
    static constexpr const char* attackState = "attackState";
    /// 0 or 1.
    static constexpr const char* fall = "fall";
};

} // namespace Proj_ylm
