/*
 * Picks the default text of an online parameter by filing table rows and then searching them from
 * most to least specific. The constructor shares each row between the flat list and the data of
 * its name, where AddConfig sorts it by channel and specificity. A lookup finds the name, and
 * Select then tries the app's own channel before the channel-free rows under -1. Region and
 * language are asked of the owner during the search, so an answer can change while the rows stay
 * the same.
 */
#include "game/data/config/ABOnlineDefaultValueManager.h"

#include "framework/kernel/CLog.h"

#include <algorithm>
#include <charconv>

namespace MVRModuleABOnline {

namespace {

bool Contains(const std::vector<int>& codes, int code) { return std::find(codes.begin(), codes.end(), code) != codes.end(); }

} // namespace

ABOnlineDefaultValueManager::ABOnlineDefaultValueManager(int channelId, int localStatic, int localeLanguage,
                                                         const std::vector<ABOnlineCfg>& rows, Device device)
    : m_channelId(channelId), m_localStatic(localStatic), m_localeLanguage(localeLanguage), m_device(std::move(device)) {
    for (const ABOnlineCfg& row : rows) {
        auto shared = std::make_shared<const ABOnlineCfg>(row);
        configRows.push_back(shared);
        dataByName[row.Name].AddConfig(this, shared);
    }
}

bool ABOnlineDefaultValueManager::GetValue(const std::string& name, std::string& value) const {
    value.clear();
    auto it = dataByName.find(name);
    if (it == dataByName.end()) return false;
    value = it->second.GetValue(m_channelId);
    return true;
}

std::string ABOnlineDefaultValueManager::GetValue(const std::string& name, const std::string& defaultValue) const {
    std::string value;
    // A chosen text that is empty counts as no choice here, unlike in the overload above, which
    // still returns true for it.
    if (!GetValue(name, value) || value.empty()) return defaultValue;
    return value;
}

void ABOnlineData::AddConfig(const ABOnlineDefaultValueManager* manager, std::shared_ptr<const ABOnlineCfg> row) {
    owner = manager;
    name = row->Name;
    lastRow = row;
    // Languages weigh more than regions: a row naming both gets 3, languages alone 2, regions
    // alone 1, neither 0.
    const int specificity = (row->Language.empty() ? 0 : 2) + (row->Local_country.empty() ? 0 : 1);
    if (row->Channel_id.empty()) {
        byChannel[-1][specificity].push_back(row);
        return;
    }
    for (const std::string& code : row->Channel_id) {
        int channel = 0;
        const auto [end, ec] = std::from_chars(code.data(), code.data() + code.size(), channel);
        // A letter outside the channel map leaves an empty code; such a row serves no channel.
        if (code.empty() || ec != std::errc() || end != code.data() + code.size()) continue;
        byChannel[channel][specificity].push_back(row);
    }
}

std::string ABOnlineData::Select(int channel) const {
    auto it = byChannel.find(channel);
    if (it == byChannel.end()) return {};
    const auto& bySpecificity = it->second;
    // Going down from 3 lets the narrowest match win; among rows of equal specificity the one
    // filed first wins.
    for (int specificity = 3; specificity >= 0; --specificity) {
        auto rows = bySpecificity.find(specificity);
        if (rows == bySpecificity.end()) continue;
        for (const auto& row : rows->second) {
            // Undoes the sum made in AddConfig: 3 and 1 are odd and need a region match, 3 and 2
            // need a language match.
            const bool region = specificity % 2 == 1;
            const bool language = specificity >= 2;
            if (region && !Contains(row->Local_country, owner->DeviceRegion())) continue;
            if (language && !Contains(row->Language, owner->DeviceLanguage())) continue;
            // An empty Value ends the search of this channel too, and GetValue then treats it as
            // no match.
            return row->Value;
        }
    }
    return {};
}

std::string ABOnlineData::GetValue(int channel) const {
    if (std::string v = Select(channel); !v.empty()) return v;
    if (std::string v = Select(-1); !v.empty()) return v;
    GameFramework::CLog::Log("【GameOnlineTool】缺失配置 Key:" + name + " channel:" + std::to_string(channel) +
                             " LocalStatic:" + std::to_string(owner ? owner->m_localStatic : 0) +
                             " LocaleLanguage:" + std::to_string(owner ? owner->m_localeLanguage : 0));
    return lastRow ? lastRow->Value : std::string();
}

} // namespace MVRModuleABOnline
