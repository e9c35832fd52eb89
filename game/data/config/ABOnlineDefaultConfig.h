#pragma once

#include "framework/data/BaseConfig.h"
#include "framework/data/ConfigFields.h"

#include <string>
#include <vector>

namespace MVR_Config {

/// A row of the A/B default table: the default text of one online parameter for the channels,
/// languages and regions it names (an empty list names every one).
struct ABOnlineDefaultConfig : GameFramework::BaseConfig {
    std::string ID;                  ///< row key
    std::vector<std::string> Field;  ///< carried, not read
    std::vector<std::string> Type;   ///< carried, not read
    std::string Name;                ///< the online-parameter key the row serves
    std::string Split;               ///< carried, not read
    std::string Value;               ///< the default text, in the remote value's form
    std::string Channel_id;          ///< comma-separated channel letters "A" to "H"
    std::string Language;            ///< comma-separated language names
    std::string Local_country;       ///< comma-separated country names

    GameFramework::ConfigKey UniqueID() const override { return ID; }
};
GF_CONFIG_FIELDS(ABOnlineDefaultConfig, ID, Field, Type, Name, Split, Value, Channel_id, Language, Local_country)

} // namespace MVR_Config
