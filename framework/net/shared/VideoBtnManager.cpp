#include "framework/net/shared/VideoBtnManager.h"

#include "framework/kernel/CLog.h"
#include "framework/resources/ConfigRead.h"

#include <optional>

namespace GameFramework {

namespace {
std::optional<std::map<ConfigKey, std::shared_ptr<VideoBtnData>>> g_table;
}

std::shared_ptr<VideoBtnData> VideoBtnManager::GetVideoBtnData(int id) {
    if (!g_table) {
        std::map<ConfigKey, std::shared_ptr<VideoBtnData>> rows;
        ConfigRead::readConfig(rows);
        g_table = std::move(rows);
    }
    auto it = g_table->find(ConfigKey(id));
    if (it == g_table->end() || !it->second) {
        CLog::Log(LogTAG::GFDefault, "未找到视频按钮数据===[" + std::to_string(id) + "]");
        return nullptr;
    }
    return it->second;
}

void VideoBtnManager::Reset() { g_table.reset(); }

void VideoBtnManager::SetTable(std::map<ConfigKey, std::shared_ptr<VideoBtnData>> rows) { g_table = std::move(rows); }

} // namespace GameFramework
