#include "game/data/config/ConfigMgr.h"

#include "framework/resources/ConfigRead.h"
#include "framework/kernel/CLog.h"
#include "framework/ui/LangModule.h"
#include "game/data/hub/MVRModule.h"
#include "game/data/config/GameRandom.h"
#include "game/data/config/OnlineDataConfig.h"

#include <charconv>

namespace Proj_ylm {

using GameFramework::CLog;

namespace {

template <class T>
std::shared_ptr<T> Find(const ConfigMgr::Table<T>& table, int id) {
    auto it = table.find(id);
    return it == table.end() ? nullptr : it->second;
}

template <class T>
std::shared_ptr<T> FindOrLog(const ConfigMgr::Table<T>& table, int id, const char* prefix) {
    auto row = Find(table, id);
    if (!row) CLog::Error(std::string(prefix) + std::to_string(id));
    return row;
}

template <class T>
void ReadTable(ConfigMgr::Table<T>& table) {
    table.clear();
    std::map<GameFramework::ConfigKey, std::shared_ptr<T>> rows;
    GameFramework::ConfigRead::readConfigByEngineJson(rows);
    for (auto& [key, row] : rows) table.emplace(row->UniqueID().AsInt(), row);
}

} // namespace

void ConfigMgr::SetConfigABRes(std::shared_ptr<GameFramework::ResourcesInfo> res) {
    GameFramework::ConfigRead::configRes = std::move(res);
}

void ConfigMgr::Initialize() {
    Table<SettingConfig> settings;
    ReadTable(settings);
    settingConfig = settings.empty() ? nullptr : settings.begin()->second;
    if (!settingConfig) CLog::Error("SettingConfig配置表为空");
    ReadTable(levels);
    ReadTable(maps);
    ReadTable(balls);
    ReadTable(props);
    ReadTable(gameAis);
    ReadTable(enemies);
    ReadTable(skills);
    ReadTable(weapons);
    ReadTable(roles);
    ReadTable(aiNames);
    // The sound table is shared with the framework's audio module, in its plain array form.
    dicAudio.clear();
    std::map<GameFramework::ConfigKey, std::shared_ptr<AudioConfig>> audioRows;
    GameFramework::ConfigRead::readConfig(audioRows);
    for (auto& [key, row] : audioRows) dicAudio.emplace(row->id, row);
}

void ConfigMgr::GererateEnemyConfig() {
    m_enemiesByBand.clear();
    for (auto& [id, row] : enemies) m_enemiesByBand[row->aiOffset].push_back(row);
}

std::shared_ptr<LevelConfig> ConfigMgr::GetLevelConfigById(int id) const {
    // Levels beyond the table play with its last row.
    if (auto row = Find(levels, id)) return row;
    return levels.empty() ? nullptr : levels.rbegin()->second;
}
std::shared_ptr<MapConfig> ConfigMgr::GetMapCfgById(int id) const { return Find(maps, id); }
std::shared_ptr<PropConfig> ConfigMgr::GetPropConfigById(int id) const { return Find(props, id); }
std::shared_ptr<BallConfig> ConfigMgr::GetBallcfg(int id) const { return Find(balls, id); }
std::shared_ptr<SkillConfig> ConfigMgr::GetSkillcfg(int id) const { return FindOrLog(skills, id, "Skill配置表没有对应id"); }
std::shared_ptr<RoleConfig> ConfigMgr::GetRolecfg(int id) const { return FindOrLog(roles, id, "Role配置表没有对应id"); }
std::shared_ptr<EnemyConfig> ConfigMgr::GetEnemycfg(int id) const { return FindOrLog(enemies, id, "Enemy配置表没有对应id"); }

std::shared_ptr<EnemyConfig> ConfigMgr::GetEnemycfg(const std::string& id) const {
    int value = 0;
    auto [ptr, ec] = std::from_chars(id.data(), id.data() + id.size(), value);
    if (ec != std::errc() || ptr != id.data() + id.size()) {
        CLog::Error("Enemy配置表没有对应id" + id);
        return nullptr;
    }
    return GetEnemycfg(value);
}

std::shared_ptr<GameAiConfig> ConfigMgr::GetGameAiConfigById(int id) const {
    return FindOrLog(gameAis, id, "GameAI配置表没有对应id");
}

std::shared_ptr<WeaponConfig> ConfigMgr::GetWeaponcfg(int id) const { return FindOrLog(weapons, id, "Weapon配置表没有对应id"); }

std::vector<std::shared_ptr<EnemyConfig>> ConfigMgr::GetAllPlayEnemyConfig(int aiGroupId) {
    std::vector<std::shared_ptr<EnemyConfig>> out;
    auto group = GetGameAiConfigById(aiGroupId);
    if (!group) return out;
    if (m_enemiesByBand.empty()) GererateEnemyConfig();
    for (int band : group->param) {
        auto it = m_enemiesByBand.find(band);
        if (it == m_enemiesByBand.end() || it->second.empty()) {
            CLog::Error("没有" + std::to_string(band) + "品质的AI");
            continue;
        }
        out.push_back(it->second[GameRandom::Range(0, static_cast<int>(it->second.size()))]);
    }
    return out;
}

int ConfigMgr::GetRandomGameAIid() const {
    const auto& online = OnlineDataConfig::I()->gameAiConfigs;
    if (!online.empty()) {
        int id = online[GameRandom::Range(0, static_cast<int>(online.size()))]->id;
        CLog::Log("在线 AI组id为" + std::to_string(id));
        return id;
    }
    CLog::Error("AI组现在参数有误!!!");
    if (gameAis.empty()) return -1;
    auto it = gameAis.begin();
    std::advance(it, GameRandom::Range(0, static_cast<int>(gameAis.size())));
    CLog::Log("本地 AI组id为" + std::to_string(it->first));
    return it->first;
}

int ConfigMgr::GetRandomRoleId() const {
    if (roles.empty()) return -1;
    auto it = roles.begin();
    std::advance(it, GameRandom::Range(0, static_cast<int>(roles.size())));
    return it->first;
}

int ConfigMgr::GetRandomBallId() const { return GameRandom::Range(1, static_cast<int>(balls.size()) + 1); }

std::string ConfigMgr::GetRandomName() const {
    const int id = GameRandom::Range(1, static_cast<int>(aiNames.size()) + 1);
    auto row = Find(aiNames, id);
    if (!row) {
        CLog::Error("AINameConfig" + std::to_string(id));
        return {};
    }
    return MVRModule::Lang()->Get(row->nameKey);
}

} // namespace Proj_ylm
