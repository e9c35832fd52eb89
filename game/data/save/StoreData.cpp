/*
 * Keeps the goods already bought and the end times by goods id, and converts both to and from one
 * slot's text. Serialize and DesSerialize share the layout, so a separator changed in one must
 * change in the other.
 */
#include "game/data/save/StoreData.h"

#include "game/data/save/SlotText.h"

#include <algorithm>

namespace Proj_ylm {

bool StoreData::IsFirstBuy(int id) const { return std::find(firstBuyIds.begin(), firstBuyIds.end(), id) == firstBuyIds.end(); }

void StoreData::SetFristBuy(int id) {
    if (IsFirstBuy(id)) firstBuyIds.push_back(id);
}

std::int64_t StoreData::GetEndTime(int id) const {
    auto it = endTimes.find(id);
    return it == endTimes.end() ? 0 : it->second;
}

// Purchases 3 and 7 with end time 1000 for goods 5 give "3_7_|5_1000|"; an empty record gives
// "||".
std::string StoreData::Serialize() const {
    std::string out;
    for (int id : firstBuyIds) out += std::to_string(id) + "_";
    out += "|";
    bool first = true;
    for (const auto& [id, time] : endTimes) {
        out += (first ? "" : ";") + std::to_string(id) + "_" + std::to_string(time);
        first = false;
    }
    out += "|";
    return out;
}

// Present text replaces both collections, even when it is empty.
void StoreData::DesSerialize(const std::optional<std::string>& text) {
    if (!text) return;
    const auto parts = SlotText::Split(*text, '|');
    firstBuyIds.clear();
    // The trailing underscore leaves an empty last piece, which ToInt rejects.
    for (std::string_view field : SlotText::Split(parts[0], '_'))
        if (auto id = SlotText::ToInt(SlotText::RemoveSpace(field))) firstBuyIds.push_back(*id);
    // A text without the second part (never written so) has no end times.
    endTimes.clear();
    if (parts.size() < 2) return;
    for (std::string_view entry : SlotText::Split(parts[1], ';')) {
        const auto fields = SlotText::Split(entry, '_');
        if (fields.size() < 2) continue;
        const auto id = SlotText::ToInt(SlotText::RemoveSpace(fields[0]));
        const auto time = SlotText::ToInt<std::int64_t>(SlotText::RemoveSpace(fields[1]));
        // Unreadable entries are skipped, and a repeated id keeps its last time.
        if (id && time) endTimes[*id] = *time;
    }
}

} // namespace Proj_ylm
