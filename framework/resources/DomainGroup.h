#pragma once

#include <optional>
#include <string_view>

namespace GameFramework {

/// Domain group for which the app's resources were prepared.
enum class DomainGroup { None = 0, A = 1, B = 2, C = 3, D = 4, E = 5, F = 6, G = 7, H = 8 };

/// The member's name ("None", "A" .. "H").
constexpr std::string_view DomainGroupName(DomainGroup group) {
    switch (group) {
        case DomainGroup::None: return "None";
        case DomainGroup::A: return "A";
        case DomainGroup::B: return "B";
        case DomainGroup::C: return "C";
        case DomainGroup::D: return "D";
        case DomainGroup::E: return "E";
        case DomainGroup::F: return "F";
        case DomainGroup::G: return "G";
        case DomainGroup::H: return "H";
    }
    return "None";
}

/// The member of that exact name; none for any other text.
constexpr std::optional<DomainGroup> DomainGroupFromName(std::string_view name) {
    for (int v = 0; v <= 8; ++v)
        if (DomainGroupName(static_cast<DomainGroup>(v)) == name) return static_cast<DomainGroup>(v);
    return std::nullopt;
}

} // namespace GameFramework
