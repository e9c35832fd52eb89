/*
 * Keeps the lit badges as lists of ids per badge type and converts them to and from one saved
 * text, "type|id|id;type|id". Adding or deleting notifies the badge listeners of that type when
 * the lists really change. Changes stay in memory until Sava is called.
 */
#include "game/data/save/ItemRedDotData.h"

#include "game/data/hub/MVRModule.h"
#include "game/data/meta/RedDotCtr.h"
#include "game/data/save/MVRLoaclDataManager.h"
#include "game/data/save/SlotText.h"

#include <algorithm>

namespace Proj_ylm {

namespace {

void Notify(RedDotType type) {
    if (RedDotCtr* dots = MVRModule::RedDot()) dots->NotifyAll(type, nullptr);
}

} // namespace

ItemRedDotData::ItemRedDotData(std::string_view text) {
    const std::string clean = SlotText::RemoveSpace(text);
    if (clean.empty()) return;
    for (std::string_view part : SlotText::Split(clean, ';')) {
        if (part.empty()) continue;
        const auto fields = SlotText::Split(part, '|');
        const auto type = SlotText::ToInt(fields[0]);
        if (!type) continue;
        // A type that occurs twice in the text gets its ids appended to the same list.
        std::vector<int>& list = m_dots[*type];
        for (std::size_t i = 1; i < fields.size(); ++i)
            if (auto id = SlotText::ToInt(fields[i])) list.push_back(*id);
    }
}

void ItemRedDotData::AddRedDot(RedDotType type, int id) {
    auto it = m_dots.find(static_cast<int>(type));
    if (it != m_dots.end()) {
        // An id already lit returns early, so repeated grants neither duplicate it nor notify
        // again.
        if (std::find(it->second.begin(), it->second.end(), id) != it->second.end()) return;
        it->second.push_back(id);
    } else {
        m_dots.emplace(static_cast<int>(type), std::vector<int>{id});
    }
    Notify(type);
}

void ItemRedDotData::DelRedDot(RedDotType type, int id) {
    auto it = m_dots.find(static_cast<int>(type));
    if (it == m_dots.end()) return;
    auto at = std::find(it->second.begin(), it->second.end(), id);
    if (at == it->second.end()) return;
    // The type stays in the map even when its list becomes empty, so the lookup by type alone then
    // returns an empty list, not null.
    it->second.erase(at);
    Notify(type);
}

bool ItemRedDotData::IsShowRedDot(RedDotType type, int id) const {
    const std::vector<int>* list = IsShowRedDot(type);
    return list && std::find(list->begin(), list->end(), id) != list->end();
}

const std::vector<int>* ItemRedDotData::IsShowRedDot(RedDotType type) const {
    auto it = m_dots.find(static_cast<int>(type));
    return it == m_dots.end() ? nullptr : &it->second;
}

std::string ItemRedDotData::ToString() const {
    std::string out;
    for (const auto& [type, ids] : m_dots) {
        if (!out.empty()) out += ";";
        out += std::to_string(type);
        for (int id : ids) out += "|" + std::to_string(id);
    }
    return out;
}

void ItemRedDotData::Sava() const {
    const std::string text = ToString();
    // Empty text means no type was ever loaded or added. A type whose last id was deleted still
    // writes its number, so that deletion is saved.
    if (text.empty()) return;
    if (MVRLoaclDataManager* local = MVRModule::LocalData()) local->SetStringSaved(StringSaved::ItemRedDotData, text);
}

} // namespace Proj_ylm
