/*
 * Turns a set of log tag flags into text by walking a table of flags and names.
 */
#include "framework/kernel/LogTAG.h"

#include <array>
#include <string_view>
#include <utility>

namespace GameFramework {

namespace {

// The table order is the order of names in the output, and its size sets the mask below.
constexpr std::array<std::pair<LogTAG, std::string_view>, 25> kNames{{
    {LogTAG::AssetBundles, "AssetBundles"},
    {LogTAG::Audio, "Audio"},
    {LogTAG::Config, "Config"},
    {LogTAG::GameModel, "GameModel"},
    {LogTAG::Download, "Download"},
    {LogTAG::Effect, "Effect"},
    {LogTAG::Fsm, "Fsm"},
    {LogTAG::Lang, "Lang"},
    {LogTAG::NetWork, "NetWork"},
    {LogTAG::Time, "Time"},
    {LogTAG::UI, "UI"},
    {LogTAG::Report, "Report"},
    {LogTAG::IAP, "IAP"},
    {LogTAG::Login, "Login"},
    {LogTAG::Patch, "Patch"},
    {LogTAG::SDK, "SDK"},
    {LogTAG::Ads, "Ads"},
    {LogTAG::GFDefault, "GFDefault"},
    {LogTAG::GameTAG1, "GameTAG1"},
    {LogTAG::GameTAG2, "GameTAG2"},
    {LogTAG::GameTAG3, "GameTAG3"},
    {LogTAG::GameTAG4, "GameTAG4"},
    {LogTAG::GameTAG5, "GameTAG5"},
    {LogTAG::GameTAG6, "GameTAG6"},
    {LogTAG::AssetBundlesDetailed, "AssetBundlesDetailed"},
}};

// With 25 entries this sets the low 25 bits, so the flags must fill exactly those bits.
constexpr std::uint32_t kAllFlags = (1u << kNames.size()) - 1u;

} // namespace

std::string LogTAGName(LogTAG tag) {
    auto bits = static_cast<std::uint32_t>(tag);
    // Zero or one unknown bit makes the whole value print as a decimal number, even if known flags
    // are set too.
    if (bits == 0 || (bits & ~kAllFlags) != 0) return std::to_string(bits);
    std::string out;
    for (const auto& [flag, name] : kNames) {
        if ((bits & static_cast<std::uint32_t>(flag)) == 0) continue;
        // AssetBundles and Audio together give "AssetBundles, Audio".
        if (!out.empty()) out += ", ";
        out += name;
    }
    return out;
}

} // namespace GameFramework
