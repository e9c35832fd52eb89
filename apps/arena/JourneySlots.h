#pragma once

#include <string>

namespace Arena {

/// Reads a slot of the saved record by its enumeration name ("IntSaved.Gold").
class JourneySlots {
public:
    /// True when the slot holds `expected` (as the script writes it); `seen` gets what it holds,
    /// or why it cannot be read.
    static bool Matches(const std::string& slot, const std::string& expected, std::string& seen);
    /// True when the name is a slot of the record.
    static bool Exists(const std::string& slot);
};

} // namespace Arena
