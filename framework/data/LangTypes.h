#pragma once

namespace GameFramework {

/// Languages, in the order of the language tables.
enum class ELangType {
    ZH_CN = 0, ZH_TW, EN, JA, KO, RU, SP, Fr, Po, Ge, AR, It, Ma, Vi, In, Th, PL, Tr, Sv, Ro, Nl, Nb, Fi, Hu, Cs,
};

/// Set of shipped language tables: one bit per language, in the order of ELangType.
enum class LocalELangLibrary : unsigned {
    ZH_CN = 1u << 0, ZH_TW = 1u << 1, EN = 1u << 2, JA = 1u << 3, KO = 1u << 4, RU = 1u << 5, SP = 1u << 6,
    Fr = 1u << 7, Po = 1u << 8, Ge = 1u << 9, AR = 1u << 10, It = 1u << 11, Ma = 1u << 12, Vi = 1u << 13,
    In = 1u << 14, Th = 1u << 15, PL = 1u << 16, Tr = 1u << 17, Sv = 1u << 18, Ro = 1u << 19, Nl = 1u << 20,
    Nb = 1u << 21, Fi = 1u << 22, Hu = 1u << 23, Cs = 1u << 24,
};

constexpr LocalELangLibrary operator|(LocalELangLibrary a, LocalELangLibrary b) {
    return static_cast<LocalELangLibrary>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasLanguage(LocalELangLibrary set, ELangType lang) {
    return (static_cast<unsigned>(set) >> static_cast<unsigned>(lang)) & 1u;
}

} // namespace GameFramework
