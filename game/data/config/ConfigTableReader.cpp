/*
 * Fetches a bundle table's text and records failures in a status. Read and ReadObject call Text
 * first and parse only if it returns one; exceptions from parsing end in Unreadable, which logs
 * them and hands back the status.
 */
#include "game/data/config/ConfigTableReader.h"

namespace Proj_ylm {

using GameFramework::CLog;
using GameFramework::ConfigRead;

std::optional<GameFramework::ConfigText> ConfigTableReader::Text(const std::string& table, ConfigTableStatus& status) {
    // This only logs; the lookup below still decides whether the table is missing.
    if (!ConfigRead::configRes && !ConfigRead::isUseNewRes()) CLog::Error("ResourcesInfo为NULL");
    auto text = ConfigRead::TableText(table);
    if (!text) {
        CLog::Error("配置文件不存在" + table);
        status.state = ConfigTableStatus::State::Missing;
        status.why = "配置文件不存在";
    }
    return text;
}

ConfigTableStatus ConfigTableReader::Unreadable(ConfigTableStatus status, const std::string& why) {
    CLog::Error("配置表[" + status.table + "]读取失败，" + why);
    status.state = ConfigTableStatus::State::Unreadable;
    status.why = why;
    return status;
}

} // namespace Proj_ylm
