/*
 * Writes the error line for a rejected number, such as a saved 1.5 that "does not fit a 32-bit
 * integer" and "keeps 7".
 */
#include "framework/data/SavedNumber.h"

#include "framework/kernel/CLog.h"

namespace GameFramework {

void SavedNumber::LogDamaged(std::string_view model, std::string_view field, const std::string& saved,
                             const std::string& slot, const std::string& kept) {
    CLog::Error("[" + std::string(model) + "] the saved " + std::string(field) + " " + saved + " does not fit " + slot +
                "; the field is damaged and keeps " + kept);
}

} // namespace GameFramework
