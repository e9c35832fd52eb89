/*
 * Reads named slots of the saved record for journey scripts: a name such as "IntSaved.Gold" is cut
 * at its dot, the left part picks one of four value kinds and the right part is looked up in
 * SavedSlotNames. Exists stops at that look-up and needs no loaded record, while Matches goes on
 * to fetch the value through MVRModule::LocalData and compares it. Neither keeps state between
 * calls.
 */
#include "apps/arena/JourneySlots.h"

#include "game/data/hub/MVRModule.h"
#include "game/data/save/MVRLoaclDataManager.h"
#include "game/data/save/SavedSlotNames.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Arena {

using namespace Proj_ylm;

namespace {

struct SlotName {
    std::string kind;
    std::string name;
};

// Cuts at the first dot, so "IntSaved.A.B" gives kind "IntSaved" and name "A.B"; without a dot the
// whole text is the kind and the name stays empty.
SlotName Split(const std::string& slot) {
    const auto dot = slot.find('.');
    if (dot == std::string::npos) return {slot, {}};
    return {slot.substr(0, dot), slot.substr(dot + 1)};
}

} // namespace

bool JourneySlots::Exists(const std::string& slot) {
    const SlotName s = Split(slot);
    if (s.kind == "StringSaved") return SavedSlotNames::StringSlot(s.name).has_value();
    if (s.kind == "IntSaved") return SavedSlotNames::IntSlot(s.name).has_value();
    if (s.kind == "FlotSaved") return SavedSlotNames::FlotSlot(s.name).has_value();
    if (s.kind == "BoolSaved") return SavedSlotNames::BoolSlot(s.name).has_value();
    return false;
}

bool JourneySlots::Matches(const std::string& slot, const std::string& expected, std::string& seen) {
    MVRLoaclDataManager* data = MVRModule::LocalData();
    if (!data) {
        seen = "nothing: the saved record is not loaded";
        return false;
    }
    const SlotName s = Split(slot);
    if (s.kind == "StringSaved") {
        if (auto id = SavedSlotNames::StringSlot(s.name)) {
            const std::optional<std::string> text = data->GetStringSaved(*id);
            seen = text ? "\"" + *text + "\"" : "null";
            // An unset text is shown as null and matches no expectation, not even an empty one.
            return text && *text == expected;
        }
    } else if (s.kind == "IntSaved") {
        if (auto id = SavedSlotNames::IntSlot(s.name)) {
            seen = std::to_string(data->GetIntSaved(*id));
            return seen == expected;
        }
    } else if (s.kind == "FlotSaved") {
        if (auto id = SavedSlotNames::FlotSlot(s.name)) {
            const float value = data->GetFloatSaved(*id);
            char buf[32];
            std::snprintf(buf, sizeof buf, "%g", value);
            seen = buf;
            // The slack grows with the stored value: 0.0001 up to a size of 1, but 0.02 at 200.
            return std::fabs(value - std::strtof(expected.c_str(), nullptr)) <= 1e-4f * std::max(1.0f, std::fabs(value));
        }
    } else if (s.kind == "BoolSaved") {
        if (auto id = SavedSlotNames::BoolSlot(s.name)) {
            seen = data->GetBoolSaved(*id) ? "true" : "false";
            return seen == expected;
        }
    }
    seen = "nothing: no slot named " + slot;
    return false;
}

} // namespace Arena
