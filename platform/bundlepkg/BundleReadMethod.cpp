/*
 * Converts bundle read methods to and from their names through one shared table, so both
 * directions agree.
 */
#include "platform/bundlepkg/BundleReadMethod.h"

#include <array>
#include <utility>

namespace platform::bundlepkg {

namespace {
constexpr std::array<std::pair<BundleReadMethod, std::string_view>, 4> kNames{{
    {BundleReadMethod::Plain, "Plain"},
    {BundleReadMethod::FileOffset, "FileOffset"},
    {BundleReadMethod::Memory, "Memory"},
    {BundleReadMethod::Stream, "Stream"},
}};
} // namespace

std::string_view BundleReadMethodName(BundleReadMethod method) {
    for (const auto& [m, name] : kNames)
        if (m == method) return name;
    // Reached only for a value outside the table, which is thus named like Plain.
    return "Plain";
}

std::optional<BundleReadMethod> BundleReadMethodFromName(std::string_view name) {
    // The match is exact, including letter case: "plain" yields nothing.
    for (const auto& [m, n] : kNames)
        if (n == name) return m;
    return std::nullopt;
}

} // namespace platform::bundlepkg
