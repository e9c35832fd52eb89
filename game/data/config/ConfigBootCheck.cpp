/*
 * Looks through the tables read at start-up for the first value that would break a match and words
 * it as one line. ConfigMgr calls FirstFault once its tables are filled, and VideoBtnFault only
 * when that finds nothing. Both feed a collector that keeps the first fault and ignores later
 * ones, so the order of the checks decides what is reported. Presence and emptiness are checked
 * before the rows, since the later checks dereference the settings object and follow ids between
 * tables.
 */
#include "game/data/config/ConfigBootCheck.h"

#include "game/data/config/ConfigMgr.h"
#include "game/data/config/VideoRowUse.h"

#include <algorithm>
#include <sstream>

namespace Proj_ylm {

namespace {

// FirstFault walks this list for empty tables, so the order here also decides which empty table is
// named first.
constexpr const char* kRequired[] = {"SettingConfig", "LevelConfig", "MapConfig", "RoleConfig", "EnemyConfig",
                                     "WeaponConfig",  "BallConfig",  "SkillConfig", "PropConfig"};

// Stream output keeps the message short: -0.5 is written as "-0.5", where std::to_string would
// give "-0.500000".
std::string Number(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

/// Collects the first fault; later checks are skipped once one is found.
class Faults {
public:
    bool Found() const { return m_line.has_value(); }
    std::optional<std::string> Take() { return m_line; }

    // For faults of a whole table, where no row or column can be named.
    void Table(const std::string& table, const std::string& why) {
        if (!m_line) m_line = table + "：" + why;
    }
    // `index` counts from 0 and the message from 1, so index 0 is reported as row 1.
    void At(const std::string& table, std::size_t index, int id, const char* idName, const char* column, const std::string& why) {
        if (!m_line)
            m_line = table + " 第" + std::to_string(index + 1) + "行(" + idName + "=" + std::to_string(id) + ") 列" + column + "：" + why;
    }
    // The settings are a single object, so the line names a column and no row.
    void Setting(const char* column, const std::string& why) {
        if (!m_line) m_line = std::string("SettingConfig 列") + column + "：" + why;
    }

private:
    std::optional<std::string> m_line;
};

template <class T>
bool Has(const ConfigMgr::Table<T>& table, int id) {
    return table.contains(id);
}

} // namespace

bool ConfigBootCheck::IsRequired(const std::string& table) {
    return std::find(std::begin(kRequired), std::end(kRequired), table) != std::end(kRequired);
}

std::optional<std::string> ConfigBootCheck::FirstFault(const ConfigMgr& c, const std::vector<ConfigTableStatus>& reads) {
    Faults f;
    for (const ConfigTableStatus& r : reads)
        if (!r.Usable() && IsRequired(r.table)) f.Table(r.table, r.why);
    // An unusable required table leaves nothing worth checking further, and its read error is more
    // telling than the empty table that would follow from it.
    if (f.Found()) return f.Take();
    if (!c.settingConfig) f.Table("SettingConfig", "没有设置对象");
    for (const char* name : kRequired) {
        const std::string table(name);
        // SkillConfig and PropConfig are not tested for rows here. An empty skill table still
        // fails later, because defaultSkill must name a row; an empty prop table passes as long as
        // no map lists a prop.
        const bool empty = (table == "LevelConfig" && c.dicLevel.empty()) || (table == "MapConfig" && c.dicMap.empty()) ||
                           (table == "RoleConfig" && c.dicRole.empty()) || (table == "EnemyConfig" && c.dicEnemy.empty()) ||
                           (table == "WeaponConfig" && c.dicWeapon.empty()) || (table == "BallConfig" && c.dicBall.empty());
        if (empty) f.Table(table, "表中没有行");
    }
    // Must come before the settings are dereferenced below: a null settingConfig has been recorded
    // as a fault by now and leaves here.
    if (f.Found()) return f.Take();

    // Zero passes; only values below it are faults.
    const auto notNegative = [&](const std::string& table, std::size_t i, int id, const char* idName, const char* column, double v) {
        if (v < 0) f.At(table, i, id, idName, column, "不能为负(" + Number(v) + ")");
    };
    // The caller does the lookup and passes the result in `found`, so one helper serves ids of
    // different target tables.
    const auto names = [&](const std::string& table, std::size_t i, int id, const char* column, bool found, int value, const char* target) {
        if (!found) f.At(table, i, id, "id", column, std::to_string(value) + "没有对应的" + target + "行");
    };

    const SettingConfig& s = *c.settingConfig;
    const std::pair<const char*, float> settingValues[] = {
        {"roleMoveSpeed", s.roleMoveSpeed},           {"ballSpeed", s.ballSpeed},
        {"ballSpeedMul", s.ballSpeedMul},             {"ballMaxSpeed", s.ballMaxSpeed},
        {"ballSpeedAcc", s.ballSpeedAcc},             {"ballMaxRotateSpeed", s.ballMaxRotateSpeed},
        {"ballRotateAcc", s.ballRotateAcc},           {"sprintSpeedMul", s.sprintSpeedMul},
        {"hitTheShuttleScope", s.hitTheShuttleScope}, {"hitTheDieScope", s.hitTheDieScope},
        {"hitTheShuttleTime", s.hitTheShuttleTime},
    };
    for (const auto& [column, v] : settingValues)
        if (v < 0) f.Setting(column, "不能为负(" + Number(v) + ")");
    // The default role, weapon, skill and ball have no "none" value: each id must name a row.
    if (!Has(c.dicRole, s.defaultRole)) f.Setting("defaultRole", std::to_string(s.defaultRole) + "没有对应的RoleConfig行");
    if (!Has(c.dicWeapon, s.defaultWeapon)) f.Setting("defaultWeapon", std::to_string(s.defaultWeapon) + "没有对应的WeaponConfig行");
    if (!Has(c.dicSkill, s.defaultSkill)) f.Setting("defaultSkill", std::to_string(s.defaultSkill) + "没有对应的SkillConfig行");
    if (!Has(c.dicBall, s.defaultBall)) f.Setting("defaultBall", std::to_string(s.defaultBall) + "没有对应的BallConfig行");
    {
        // A comma-separated list of enemy ids: "3,5" checks 3 and then 5. An empty text yields no
        // piece and passes, while the gap in "3,,5" is a fault because std::stoi throws on it.
        std::istringstream ids(s.teachAIInfo);
        for (std::string piece; std::getline(ids, piece, ',');) {
            int id = 0;
            try {
                id = std::stoi(piece);
            } catch (const std::exception&) {
                f.Setting("teachAIInfo", "[" + piece + "]不是id");
                // `id` would still be 0 here, so going on would look up an id the text never
                // named.
                break;
            }
            if (!Has(c.dicEnemy, id)) f.Setting("teachAIInfo", std::to_string(id) + "没有对应的EnemyConfig行");
        }
    }

    // The dictionaries iterate in the order rows were added, so this counter gives the row's
    // position in the table; it restarts for each table.
    std::size_t i = 0;
    for (const auto& [id, row] : c.dicLevel) {
        if (row->mapId.empty()) f.At("LevelConfig", i, id, "id", "mapId", "关卡没有地图");
        for (int map : row->mapId) names("LevelConfig", i, id, "mapId", Has(c.dicMap, map), map, "MapConfig");
        // Zero is refused as well, unlike in the notNegative checks.
        if (row->timeScale <= 0) f.At("LevelConfig", i, id, "id", "timeScale", "必须大于0(" + Number(row->timeScale) + ")");
        ++i;
    }
    i = 0;
    for (const auto& [id, row] : c.dicMap) {
        if (row->mod.empty()) f.At("MapConfig", i, id, "id", "mod", "地图没有模型，也就没有出生点");
        if (row->skyBox.empty()) f.At("MapConfig", i, id, "id", "skyBox", "不能为空");
        for (int prop : row->props) names("MapConfig", i, id, "props", Has(c.dicProp, prop), prop, "PropConfig");
        ++i;
    }
    i = 0;
    for (const auto& [id, row] : c.dicRole) {
        if (row->roleMod.empty()) f.At("RoleConfig", i, id, "id", "roleMod", "不能为空");
        ++i;
    }
    i = 0;
    for (const auto& [id, row] : c.dicEnemy) {
        notNegative("EnemyConfig", i, id, "id", "areaRadius", row->areaRadius);
        notNegative("EnemyConfig", i, id, "id", "readTime", row->readTime);
        notNegative("EnemyConfig", i, id, "id", "atkRadius", row->atkRadius);
        notNegative("EnemyConfig", i, id, "id", "respectBallSpeed", row->respectBallSpeed);
        notNegative("EnemyConfig", i, id, "id", "dieDis", row->dieDis);
        // A skillId of 0 skips the lookup, whereas the role, weapon and ball ids below use -1 for
        // that. Any other value must name a row, so a roleId of 0 is looked up.
        if (row->skillId != 0) names("EnemyConfig", i, id, "skillId", Has(c.dicSkill, row->skillId), row->skillId, "SkillConfig");
        if (row->roleId != -1) names("EnemyConfig", i, id, "roleId", Has(c.dicRole, row->roleId), row->roleId, "RoleConfig");
        if (row->weaponId != -1) names("EnemyConfig", i, id, "weaponId", Has(c.dicWeapon, row->weaponId), row->weaponId, "WeaponConfig");
        if (row->ballId != -1) names("EnemyConfig", i, id, "ballId", Has(c.dicBall, row->ballId), row->ballId, "BallConfig");
        ++i;
    }
    i = 0;
    for (const auto& [id, row] : c.dicProp) {
        notNegative("PropConfig", i, id, "id", "pickTime", row->pickTime);
        ++i;
    }
    i = 0;
    for (const auto& [id, row] : c.dicBall) {
        if (row->mod.empty()) f.At("BallConfig", i, id, "id", "mod", "不能为空");
        ++i;
    }
    return f.Take();
}

std::optional<std::string> ConfigBootCheck::VideoBtnFault(const ConfigDictionary<int, std::shared_ptr<GameFramework::VideoBtnData>>& table,
                                                          const ConfigTableStatus& read,
                                                          const ConfigDictionary<int, std::shared_ptr<AudioConfig>>& audio) {
    Faults f;
    // Only an unreadable table is a fault at this point; a missing one passes, and the loop below
    // then has no rows to visit if the table is empty.
    if (read.state == ConfigTableStatus::State::Unreadable) f.Table(read.table, read.why);
    std::size_t i = 0;
    for (const auto& [id, row] : table) {
        const auto oneOf = [&](const char* column, int v) {
            if (v < 0 || v > 2) f.At(read.table, i, id, "id", column, "应为0、1或2(" + std::to_string(v) + ")");
        };
        oneOf("VideFlag", row->VideFlag);
        oneOf("showType", row->showType);
        // An AudioId of -1 skips the lookup; the audio table must therefore be filled before this
        // check runs.
        if (row->AudioId != -1 && !audio.contains(row->AudioId))
            f.At(read.table, i, id, "id", "AudioId", std::to_string(row->AudioId) + "没有对应的AudioConfig行");
        ++i;
    }
    // A screen pointing its button at a row the table lacks would show a button that never plays.
    if (read.state != ConfigTableStatus::State::Missing)
        for (const VideoRowUse& use : VideoRows::Uses())
            if (!table.contains(use.id))
                f.Table(read.table, "没有id=" + std::to_string(use.id) + "的行（" + use.screen + "的" + use.element + "使用）");
    return f.Take();
}

} // namespace Proj_ylm
