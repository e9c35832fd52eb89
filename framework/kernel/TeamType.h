#pragma once

namespace GameFramework {

/// Selects the CDN root that the platform layer answers for the package back end's remote host.
enum class TeamType {
    Team3 = 0,
    Team4 = 1,
    Team5 = 2,
};

} // namespace GameFramework
