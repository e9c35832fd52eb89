// Start-up reading of the bundle tables, the online-parameter tables and the lookups by id.
#include "game/data/config/ConfigMgr.h"

#include "framework/kernel/CLog.h"
#include "framework/kernel/StartupFailure.h"
#include "framework/resources/ConfigRead.h"
#include "game/data/config/ConfigBootCheck.h"
#include "game/data/config/ConfigTableReader.h"
#include "game/data/config/ConfigToolExtend.h"
#include "game/data/config/OnlineDataConfig.h"
#include "game/data/config/OnlineDataDefaults.h"
#include "game/data/config/OnlineTableCheck.h"
#include "game/data/hub/MVRModule.h"
#include "framework/ui/LangModule.h"

#include <cctype>
#include <charconv>

namespace Proj_ylm {

using GameFramework::CLog;

namespace {

// Shared by the lookups below: a missing id logs `prefix` followed by the id and returns null, so
// callers must test the result.
template <class T>
std::shared_ptr<T> FindOrLog(const ConfigMgr::Table<T>& table, int id, const char* prefix) {
    auto it = table.find(id);
    if (it != table.end()) return it->second;
    CLog::Error(std::string(prefix) + std::to_string(id));
    return nullptr;
}

/// Rows of an online table; a text that cannot be read, or rows no match can use, leave the
/// default table in their place.
template <class T>
void FillOnline(ConfigMgr::Table<T>& table, const std::string& text, const char* key, const char* defaultText) {
    // A table that already has rows is left alone, so a parameter text that changes after the
    // first successful fill has no effect.
    if (!table.empty()) return;
    const bool read = MVRConfigTool::ConfigToolExtend::GetConfigByDatasJson(table, text);
    // The default text has nothing further to fall back on, so its rows are kept without a check.
    // An empty text also stops here, and if the table is still empty the next access tries again.
    if (text.empty() || text == defaultText) return;
    // The rows are checked only when the text could be read; otherwise the fault is the failed
    // read itself.
    const std::optional<std::string> fault = read ? OnlineTableCheck::FirstFault(table) : std::optional<std::string>("无法解析");
    if (!fault) return;
    CLog::Error(std::string(GameFramework::ConfigRead::TableName<T>()) + "（在线参数" + key + "）" + *fault + "，使用默认表");
    // Without this, rows taken from the refused text would stay in the table beside the default
    // ones.
    table.clear();
    MVRConfigTool::ConfigToolExtend::GetConfigByDatasJson(table, defaultText);
}

} // namespace

// ---- Start-up -------------------------------------------------------------------------------

void ConfigMgr::SetConfigABRes(std::shared_ptr<GameFramework::ResourcesInfo> res) {
    GameFramework::ConfigRead::configRes = std::move(res);
}

void ConfigMgr::Initialize() {
    // The bundle tables are written in the wrapper form.
    GameFramework::ConfigRead::IsUserJsonUtility = true;
    // Reading twice would append every skill to skillsByType again, so later calls stop here.
    if (IsInitialize) return;
    ReadBundleTables();
    IsInitialize = true;
}

void ConfigMgr::ReadBundleTables() {
    std::vector<ConfigTableStatus> reads;
    reads.push_back(ConfigTableReader::Read(dicAIName));
    reads.push_back(ConfigTableReader::Read(dicAudio));
    reads.push_back(ConfigTableReader::Read(dicBall));
    reads.push_back(ConfigTableReader::Read(dicEnemy));
    reads.push_back(ConfigTableReader::Read(dicGoods));
    reads.push_back(ConfigTableReader::Read(dicLevel));
    reads.push_back(ConfigTableReader::Read(dicMap));
    reads.push_back(ConfigTableReader::Read(dicRole));
    reads.push_back(ConfigTableReader::Read(dicWeapon));
    reads.push_back(ConfigTableReader::Read(dicRankAiInfo));
    reads.push_back(ConfigTableReader::Read(dicRankRew));
    reads.push_back(ConfigTableReader::Read(dicStore));
    reads.push_back(ConfigTableReader::Read(dicPack));
    reads.push_back(ConfigTableReader::Read(dicSkill));
    reads.push_back(ConfigTableReader::Read(dicProp));
    reads.push_back(ConfigTableReader::ReadObject(settingConfig));
    // Kept local: the button rows are read here for the check below and dropped when the function
    // ends.
    ConfigDictionary<int, std::shared_ptr<GameFramework::VideoBtnData>> videoButtons;
    const ConfigTableStatus videoRead = ConfigTableReader::Read(videoButtons);

    // Needs dicSkill filled. Within a type the skills keep the order of the table.
    for (const auto& [id, row] : dicSkill) skillsByType[row->sType].push_back(row);

    // Runs after all reads because the check follows ids from one table into another, such as a
    // level's maps or an enemy's weapon.
    auto fault = ConfigBootCheck::FirstFault(*this, reads);
    // A fault in the match tables takes precedence; the button table is looked at only without
    // one.
    if (!fault) fault = ConfigBootCheck::VideoBtnFault(videoButtons, videoRead, dicAudio);
    if (fault)
        GameFramework::StartupFailure::Report("配置表不可用，启动中止：" + *fault);
}

// ---- Online-parameter tables ----------------------------------------------------------------

ConfigMgr::Table<GameAiConfig>& ConfigMgr::dicGameAi() {
    // The table is filled on access instead of at start-up, from the parameter text held at that
    // moment.
    FillOnline(m_dicGameAi, OnlineDataConfig::I()->onlineGameAiConfig, "ylm_gameAiConfig", OnlineDataDefaults::GameAiTable());
    return m_dicGameAi;
}

ConfigMgr::Table<GoodsSkinConfig>& ConfigMgr::dicGoodsSkin() {
    FillOnline(m_dicGoodsSkin, OnlineDataConfig::I()->onlineSkinShopConfig, "ylm_pfsd", OnlineDataDefaults::SkinShopTable());
    return m_dicGoodsSkin;
}

ConfigMgr::Table<RewardConfig>& ConfigMgr::dicReward() {
    FillOnline(m_dicReward, OnlineDataConfig::I()->onLineRewardTable, "ylm_OnlineLevelreward", OnlineDataDefaults::RewardTable());
    return m_dicReward;
}

// Turns the comma-separated parameter into ids once and then returns the kept list. Null means the
// text is empty or blank; that outcome is not stored, so a later call reads the parameter again.
// The pointer refers to a member of this manager, so it must not outlive it.
const std::vector<int>* ConfigMgr::AIGroup() {
    if (m_aiGroup) return &*m_aiGroup;
    std::string text;
    // Whitespace goes first, since std::from_chars does not skip it: " 7" would fail to parse and
    // become 0.
    for (char ch : OnlineDataConfig::I()->onlineAIGroup)
        if (!std::isspace(static_cast<unsigned char>(ch))) text += ch;
    if (text.empty()) return nullptr;
    std::vector<int> ids;
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = text.find(',', from);
        const std::string piece = text.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        int value = 0;
        const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // A piece that is no whole int becomes 0 instead of being dropped, so positions are kept:
        // "3, x,9" gives 3, 0, 9, and "3," gives 3, 0.
        ids.push_back(ec == std::errc() && end == piece.data() + piece.size() ? value : 0);
        // The test comes after the push so that the last piece, which has no comma behind it, is
        // still added.
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    m_aiGroup = std::move(ids);
    return &*m_aiGroup;
}

// ---- Lookups by id --------------------------------------------------------------------------

std::shared_ptr<WeaponConfig> ConfigMgr::GetWeaponcfg(int id) const { return FindOrLog(dicWeapon, id, "Weapon配置表没有对应id"); }
std::shared_ptr<BallConfig> ConfigMgr::GetBallcfg(int id) const { return FindOrLog(dicBall, id, "Ball配置表没有对应id"); }
std::shared_ptr<RoleConfig> ConfigMgr::GetRolecfg(int id) const { return FindOrLog(dicRole, id, "Role配置表没有对应id"); }
std::shared_ptr<SkillConfig> ConfigMgr::GetSkillcfg(int id) const { return FindOrLog(dicSkill, id, "Skill配置表没有对应id"); }
std::shared_ptr<EnemyConfig> ConfigMgr::GetEnemycfg(int id) const { return FindOrLog(dicEnemy, id, "Enemy配置表没有对应id"); }
std::shared_ptr<MapConfig> ConfigMgr::GetMapCfgById(int id) const { return FindOrLog(dicMap, id, "Map配置表没有对应id"); }
std::shared_ptr<PropConfig> ConfigMgr::GetPropConfigById(int id) const { return FindOrLog(dicProp, id, "道具配置表没有对应id"); }
std::shared_ptr<GoodsConfig> ConfigMgr::GetGoodsConfigById(int id) const { return FindOrLog(dicGoods, id, "采集物表没有对应id"); }
std::shared_ptr<PackConfig> ConfigMgr::GetPackConfig(int id) const { return FindOrLog(dicPack, id, "PackConfig表没有对应id"); }
std::shared_ptr<RankAiInfoConfig> ConfigMgr::GetRankAiInfoConfig(int id) const {
    return FindOrLog(dicRankAiInfo, id, "RankAiInfoConfig配置表没有对应id");
}
std::shared_ptr<RankRewConfig> ConfigMgr::GetRankRewConfig(int id) const { return FindOrLog(dicRankRew, id, "RankRewConfig"); }
// Not const like its neighbours, because dicGameAi() may fill the table on the way.
std::shared_ptr<GameAiConfig> ConfigMgr::GetGameAiConfigById(int id) { return FindOrLog(dicGameAi(), id, "GameAI配置表没有对应id"); }

// The whole text must be a number in int range: "12" goes on to the lookup by number, while "12a",
// " 12" and an empty text are logged and give null.
std::shared_ptr<EnemyConfig> ConfigMgr::GetEnemycfg(const std::string& id) const {
    int value = 0;
    const auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), value);
    if (ec != std::errc() || end != id.data() + id.size()) {
        // Text that is no number names no row.
        CLog::Error("Enemy配置表没有对应id" + id);
        return nullptr;
    }
    return GetEnemycfg(value);
}

// No value means the row is missing, already logged by the lookup; a row with an empty icon name
// still gives a value.
std::optional<std::string> ConfigMgr::GetGoodsConfigIconName(int id) const {
    auto row = GetGoodsConfigById(id);
    return row ? std::optional<std::string>(row->iconName) : std::nullopt;
}

std::optional<std::string> ConfigMgr::GetGoodsConfigPrefabPath(int id) const {
    auto row = GetGoodsConfigById(id);
    return row ? std::optional<std::string>(row->prefabPath) : std::nullopt;
}

// An id without a row gives the last row of the table, with no log: with levels 1 to 20, asking
// for 25 returns level 20. Null comes back only from an empty table.
std::shared_ptr<LevelConfig> ConfigMgr::GetLevelConfigById(int id) const {
    // Also guards the last line, where end() - 1 would be invalid on an empty table.
    if (dicLevel.empty()) {
        CLog::Error("关卡配置表没有对应id" + std::to_string(id));
        return nullptr;
    }
    // Compares the row's own id and walks the table in order, so the cost grows with the number of
    // levels.
    for (const auto& [key, row] : dicLevel)
        if (row->id == id) return row;
    return (dicLevel.end() - 1)->second;
}

// The name is the language module's text for the row's nameKey; the row's `en` column is not read
// here. An unknown id is logged and gives an empty string.
std::string ConfigMgr::GetAINameENByID(int id) const {
    auto it = dicAIName.find(id);
    if (it == dicAIName.end()) {
        CLog::Error("AINameConfig" + std::to_string(id));
        return {};
    }
    return MVRModule::Lang()->Get(it->second->nameKey);
}

} // namespace Proj_ylm
