/*
 * Defines the row types for localised texts and localised images, each built from one column list
 * that drives both its members and its reader. LangModule reads the rows into maps keyed by id,
 * then calls Column with the current language number to pick one cell. The two lists name the same
 * 25 languages in the same order, because a single template in LangData.cpp serves both types. A
 * new language therefore has to be added to both lists, to the array in that template together
 * with its bound, and to ELangType at the matching position.
 */
#pragma once

#include "framework/data/BaseConfig.h"

#include <string>
#include <vector>

namespace GameFramework {

/// Columns of LangData: F(type, member, default); the members and the reader follow from it.
#define GF_LANG_DATA_COLUMNS(F)                                                                     \
    F(std::string, id, {})                                                                          \
    F(std::string, zh_cn, {})                                                                       \
    F(std::string, zh_tw, {})                                                                       \
    F(std::string, en, {})                                                                          \
    F(std::string, ja, {})                                                                          \
    F(std::string, ko, {})                                                                          \
    F(std::string, ru, {})                                                                          \
    F(std::string, sp, {})                                                                          \
    F(std::string, fr, {})                                                                          \
    F(std::string, po, {})                                                                          \
    F(std::string, ge, {})                                                                          \
    F(std::string, ar, {})                                                                          \
    F(std::string, It, {})                                                                          \
    F(std::string, Ma, {})                                                                          \
    F(std::string, Vi, {})                                                                          \
    F(std::string, In, {})                                                                          \
    F(std::string, Th, {})                                                                          \
    F(std::string, PL, {})                                                                          \
    F(std::string, Tr, {})                                                                          \
    F(std::string, Sv, {})                                                                          \
    F(std::string, Ro, {})                                                                          \
    F(std::string, Nl, {})                                                                          \
    F(std::string, Nb, {})                                                                          \
    F(std::string, Fi, {})                                                                          \
    F(std::string, Hu, {})                                                                          \
    F(std::string, Cs, {})

/// Row of "LanguageConfig": a text key and its text in each language, in ELangType order.
struct LangData : BaseConfig {
    // Declares id and the 25 language strings, each starting out empty. Column takes the address
    // of every language member by name, so removing or renaming one in the list stops the build
    // there. Adding one compiles, but no language number reaches it until the array behind Column
    // and its upper bound are extended as well.
    GF_CONFIG_MEMBERS(GF_LANG_DATA_COLUMNS)
    ConfigKey UniqueID() const override { return ConfigKey(id); }
    /// The column of language `lang` (0..24); null outside.
    const std::string* Column(int lang) const;
};
// Takes the same list as the member macro above, so the columns that are read and the columns that
// are declared cannot drift apart. Changing a column means editing the list alone, not this line.
GF_CONFIG_ROW(LangData, GF_LANG_DATA_COLUMNS)

/// Columns of ImageData: F(type, member, default); the members and the reader follow from it.
#define GF_IMAGE_DATA_COLUMNS(F)                                                                    \
    F(std::string, id, {})                                                                          \
    F(Names, zh_cn, {})                                                                             \
    F(Names, zh_tw, {})                                                                             \
    F(Names, en, {})                                                                                \
    F(Names, ja, {})                                                                                \
    F(Names, ko, {})                                                                                \
    F(Names, ru, {})                                                                                \
    F(Names, sp, {})                                                                                \
    F(Names, fr, {})                                                                                \
    F(Names, po, {})                                                                                \
    F(Names, ge, {})                                                                                \
    F(Names, ar, {})                                                                                \
    F(Names, It, {})                                                                                \
    F(Names, Ma, {})                                                                                \
    F(Names, Vi, {})                                                                                \
    F(Names, In, {})                                                                                \
    F(Names, Th, {})                                                                                \
    F(Names, PL, {})                                                                                \
    F(Names, Tr, {})                                                                                \
    F(Names, Sv, {})                                                                                \
    F(Names, Ro, {})                                                                                \
    F(Names, Nl, {})                                                                                \
    F(Names, Nb, {})                                                                                \
    F(Names, Fi, {})                                                                                \
    F(Names, Hu, {})                                                                                \
    F(Names, Cs, {})

/// Row of "MLanguageImageConfig": an image key and, per language, the sprite and atlas names.
struct ImageData : BaseConfig {
    using Names = std::vector<std::string>;
    // The alias Names has to stand above this line, because the column list writes its types as
    // plain Names and they are looked up inside the struct. A language column without data stays
    // an empty vector, and LangModule::GetImageData returns it like that, so a caller should check
    // the size before indexing.
    GF_CONFIG_MEMBERS(GF_IMAGE_DATA_COLUMNS)
    ConfigKey UniqueID() const override { return ConfigKey(id); }
    // Points into this row, so the result lives only as long as the row does; it is null for a
    // number outside 0..24. LangModule::GetImageData passes the pointed-to vector on by reference,
    // which ties its callers to the same lifetime.
    const Names* Column(int lang) const;
};
// Uses the image list, whose language cells are lists of names where LangData has single strings;
// only id has the same type in both.
GF_CONFIG_ROW(ImageData, GF_IMAGE_DATA_COLUMNS)

} // namespace GameFramework
