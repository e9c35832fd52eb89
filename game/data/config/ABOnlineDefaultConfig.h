#pragma once

#include "framework/data/BaseConfig.h"
#include "framework/data/ConfigFields.h"

#include <string>
#include <vector>

namespace MVR_Config {

/// Columns of ABOnlineDefaultConfig: F(type, member, default); the members and the reader follow from it.
#define MVR_AB_ONLINE_DEFAULT_CONFIG_COLUMNS(F)                                                     \
    F(std::string, ID, {})                 /* row key */                                            \
    F(std::vector<std::string>, Field, {}) /* carried, not read */                                  \
    F(std::vector<std::string>, Type, {})  /* carried, not read */                                  \
    F(std::string, Name, {})               /* the online-parameter key the row serves */            \
    F(std::string, Split, {})              /* carried, not read */                                  \
    F(std::string, Value, {})              /* the default text, in the remote value's form */       \
    F(std::string, Channel_id, {})         /* comma-separated channel letters "A" to "H" */         \
    F(std::string, Language, {})           /* comma-separated language names */                     \
    F(std::string, Local_country, {})      /* comma-separated country names */

/// A row of the A/B default table: the default text of one online parameter for the channels,
/// languages and regions it names (an empty list names every one).
struct ABOnlineDefaultConfig : GameFramework::BaseConfig {
    GF_CONFIG_MEMBERS(MVR_AB_ONLINE_DEFAULT_CONFIG_COLUMNS)

    GameFramework::ConfigKey UniqueID() const override { return ID; }
};
GF_CONFIG_ROW(ABOnlineDefaultConfig, MVR_AB_ONLINE_DEFAULT_CONFIG_COLUMNS)

} // namespace MVR_Config
