/*
 * Keeps, in one process-wide object, a counter per data key and a running list of requested keys.
 */
#include "framework/net/GameDataVersionMgr.h"

#include "framework/kernel/CLog.h"

namespace GameFramework {

GameDataVersionMgr* GameDataVersionMgr::Instance() {
    static GameDataVersionMgr instance;
    return &instance;
}

void GameDataVersionMgr::AddGameVer(std::string_view key) {
    if (key.empty()) {
        CLog::Error("GameData:AddGameVer时，DataKey为空");
        return;
    }
    auto it = m_versions.find(key);
    // A new key enters at 0 and is counted right below, so its first call gives 1 and its second
    // 2.
    if (it == m_versions.end()) it = m_versions.emplace(std::string(key), 0).first;
    ++it->second;
}

int GameDataVersionMgr::GetGameVer(std::string_view key) const {
    auto it = m_versions.find(key);
    return it == m_versions.end() ? 0 : it->second;
}

void GameDataVersionMgr::RequestGameData(const std::vector<std::string>& keys) {
    // Appended without a duplicate check: asking for the same key twice lists it twice.
    m_requested.insert(m_requested.end(), keys.begin(), keys.end());
}

void GameDataVersionMgr::Reset() {
    m_versions.clear();
    m_requested.clear();
}

} // namespace GameFramework
