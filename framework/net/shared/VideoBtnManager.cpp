/*
 * Serves button rows from a process-wide table filled on first lookup. MarkUnloaded only lowers
 * the flag: the old rows stay until a read or SetVideoBtnData replaces them.
 */
#include "framework/net/shared/VideoBtnManager.h"

#include "engine/log/Debug.h"
#include "framework/kernel/CLog.h"
#include "framework/resources/ConfigRead.h"

namespace GameFramework {

namespace {
VideoBtnManager::Table g_table;
bool g_loaded = false;
} // namespace

void VideoBtnManager::LoadIfNeeded() {
    if (g_loaded) return;
    // Returns with g_loaded still false, so the next lookup tries again once the configuration is
    // available.
    if (!ConfigRead::configRes && !ConfigRead::isUseNewRes()) {
        CLog::Error("videoBtn:配置文件AB资源为null");
        return;
    }
    CLog::Log("videoBtn:读取视频按钮数据");
    Table table;
    if (auto rows = ConfigRead::readConfig<VideoBtnData>()) {
        for (auto& row : *rows) {
            // The first row of an id wins; a later duplicate is logged and skipped.
            if (table.contains(row->id)) CLog::Error("表[视频表]中有相同键(" + std::to_string(row->id) + ")");
            else table.emplace(row->id, std::move(row));
        }
    }
    g_table = std::move(table);
    // Set even when no rows were read, so an empty result is not read again on every lookup.
    g_loaded = true;
}

std::shared_ptr<VideoBtnData> VideoBtnManager::GetVideoBtnData(int id) {
    LoadIfNeeded();
    auto it = g_table.find(id);
    if (it == g_table.end() || !it->second) {
        engine::Debug::Log("未找到视频按钮数据===[" + std::to_string(id) + "]");
        return nullptr;
    }
    return it->second;
}

void VideoBtnManager::SetVideoBtnData(Table table) {
    g_table = std::move(table);
    g_loaded = true;
}

void VideoBtnManager::MarkUnloaded() { g_loaded = false; }

bool VideoBtnManager::IsLoaded() { return g_loaded; }

} // namespace GameFramework
