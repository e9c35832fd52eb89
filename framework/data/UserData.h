#pragma once

#include "framework/data/UserVariable.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace GameFramework {

/// The content of "UserData.txt": every entry of the user-data preferences, as the JSON text
/// {"UserDataList":[{"Key":..,"StrVar":..,"IntVar":..,"FloatVar":..},...]} (a text part that
/// was never set is null).
struct UserData {
    std::vector<UserVariable> UserDataList;  ///< the entries in file order

    /// The compact JSON text (the framework's writer: texts escaped, numbers invariant).
    std::string ToJson() const;
    /// The records of a file text. None, with the reason in `error`, when the text is empty,
    /// is not a JSON object, or a record's part does not fit its type. Records that are not
    /// objects are dropped; an absent list gives no records.
    static std::optional<UserData> FromJson(std::string_view text, std::string& error);
};

} // namespace GameFramework
