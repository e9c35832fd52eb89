#pragma once

#include "game/data/save/BoolSaved.h"
#include "game/data/save/FlotSaved.h"
#include "game/data/save/IntSaved.h"
#include "game/data/save/StringSaved.h"

#include <optional>
#include <string_view>

namespace Proj_ylm {

/// The saved record's slots by their enumeration names ("Gold" for `IntSaved::Gold`), for tools
/// that name slots in text.
class SavedSlotNames {
public:
    static std::optional<StringSaved> StringSlot(std::string_view name);
    static std::optional<IntSaved> IntSlot(std::string_view name);
    static std::optional<FlotSaved> FlotSlot(std::string_view name);
    static std::optional<BoolSaved> BoolSlot(std::string_view name);
};

} // namespace Proj_ylm
