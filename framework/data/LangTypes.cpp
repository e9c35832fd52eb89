#include "framework/data/LangTypes.h"

namespace GameFramework {

namespace {
constexpr const char* kNames[] = {"ZH_CN", "ZH_TW", "EN", "JA", "KO", "RU", "SP", "Fr", "Po", "Ge", "AR", "It", "Ma",
                                  "Vi",    "In",    "Th", "PL", "Tr", "Sv", "Ro", "Nl", "Nb", "Fi", "Hu", "Cs"};
}

std::string ELangTypeName(ELangType lang) {
    auto i = static_cast<int>(lang);
    return i >= 0 && i < 25 ? kNames[i] : std::to_string(i);
}

std::string LocalELangLibraryName(LocalELangLibrary set) {
    auto bits = static_cast<unsigned>(set);
    if (bits == 0) return "0";
    std::string out;
    unsigned known = 0;
    for (int i = 0; i < 25; ++i) {
        if (!(bits & (1u << i))) continue;
        known |= 1u << i;
        if (!out.empty()) out += ", ";
        out += kNames[i];
    }
    // Bits beyond the known languages cannot be named: the whole value is written as a number.
    if (known != bits) return std::to_string(bits);
    return out;
}

} // namespace GameFramework
