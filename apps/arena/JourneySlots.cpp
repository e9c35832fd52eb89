#include "apps/arena/JourneySlots.h"

#include "game/data/hub/MVRModule.h"
#include "game/data/save/MVRLoaclDataManager.h"

#include <utility>

namespace Arena {

using namespace Proj_ylm;

namespace {

const std::pair<const char*, IntSaved> kInts[] = {
    {"PlayCount", IntSaved::PlayCount},
    {"HorCameraSpeed", IntSaved::HorCameraSpeed},
    {"VerCameraSpeed", IntSaved::VerCameraSpeed},
};
const std::pair<const char*, BoolSaved> kBools[] = {
    {"IsSelectDifficulty", BoolSaved::IsSelectDifficulty},
};

template <class E, size_t N>
const E* Lookup(const std::pair<const char*, E> (&table)[N], const std::string& name) {
    for (const auto& [n, e] : table)
        if (name == n) return &e;
    return nullptr;
}

} // namespace

bool JourneySlots::Exists(const std::string& slot) {
    const auto dot = slot.find('.');
    if (dot == std::string::npos) return false;
    const std::string kind = slot.substr(0, dot), name = slot.substr(dot + 1);
    if (kind == "IntSaved") return Lookup(kInts, name) != nullptr;
    if (kind == "BoolSaved") return Lookup(kBools, name) != nullptr;
    return false;
}

bool JourneySlots::Matches(const std::string& slot, const std::string& expected, std::string& seen) {
    MVRLoaclDataManager* data = MVRModule::LocalData();
    if (!data) {
        seen = "nothing: the saved record is not loaded";
        return false;
    }
    const auto dot = slot.find('.');
    const std::string kind = slot.substr(0, dot), name = slot.substr(dot + 1);
    if (kind == "IntSaved") {
        if (const IntSaved* s = Lookup(kInts, name)) {
            seen = std::to_string(data->GetIntSaved(*s));
            return seen == expected;
        }
    } else if (kind == "BoolSaved") {
        if (const BoolSaved* s = Lookup(kBools, name)) {
            seen = data->GetBoolSaved(*s) ? "true" : "false";
            return seen == expected;
        }
    }
    seen = "nothing: no slot named " + slot;
    return false;
}

} // namespace Arena
