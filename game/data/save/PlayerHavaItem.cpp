/*
 * Parses one slot's text into the item in use, the owned ids and the per-item video counts, and
 * writes them back in the same layout. ToString joins the owned ids and the counts with a
 * semicolon, and the constructor splits there, so both must change together.
 */
#include "game/data/save/PlayerHavaItem.h"

#include "game/data/save/SlotText.h"

#include <algorithm>

namespace Proj_ylm {

// Owned fields that do not read become id 0. "5_1_2;1+3" gives useId 5, ids 1 and 2, and count 3
// for item 1.
PlayerHavaItem::PlayerHavaItem(std::string_view text) {
    if (text.empty()) return;
    // The pieces below are views into this string, so it must outlive them.
    const std::string clean = SlotText::RemoveSpace(text);
    const auto parts = SlotText::Split(clean, ';');
    const auto fields = SlotText::Split(parts[0], '_');
    useId = SlotText::ToInt(fields[0]).value_or(0);
    for (std::size_t i = 1; i < fields.size(); ++i) {
        // The writer leaves a separator after the in-use id even when nothing is owned.
        if (fields[i].empty()) continue;
        ids.push_back(SlotText::ToInt(fields[i]).value_or(0));
    }
    if (parts.size() < 2) return;
    for (std::string_view entry : SlotText::Split(parts[1], '_')) {
        const auto kv = SlotText::Split(entry, '+');
        if (kv.size() != 2) return;
        const auto key = SlotText::ToInt(kv[0]);
        const auto count = SlotText::ToInt(kv[1]);
        // The first malformed or repeated entry ends the reading; counts read before it stay.
        if (!key || !count || lookVideoCount.count(*key)) return;
        lookVideoCount.emplace(*key, *count);
    }
}

bool PlayerHavaItem::IsHava(int id) const { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

void PlayerHavaItem::AddItem(int id) {
    if (!IsHava(id)) ids.push_back(id);
}

// A missing key starts at 0, so the first call stores 1.
void PlayerHavaItem::AddLookVideo(int id) { ++lookVideoCount[id]; }

int PlayerHavaItem::GetLookVideoCount(int id) const {
    auto it = lookVideoCount.find(id);
    return it == lookVideoCount.end() ? 0 : it->second;
}

// An empty record writes "0_;", which reads back as empty.
std::string PlayerHavaItem::ToString() const {
    std::string out = std::to_string(useId) + "_";
    for (std::size_t i = 0; i < ids.size(); ++i) out += (i ? "_" : "") + std::to_string(ids[i]);
    out += ";";
    bool first = true;
    for (const auto& [key, count] : lookVideoCount) {
        out += (first ? "" : "_") + std::to_string(key) + "+" + std::to_string(count);
        first = false;
    }
    return out;
}

} // namespace Proj_ylm
