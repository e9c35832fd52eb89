#include "framework/resources/ConfigRead.h"

#include "engine/assets/TextAsset.h"
#include "engine/routine/Waits.h"
#include "framework/data/AppSetting.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/resources/ResourcesInfo.h"
#include "framework/resources/YOResourcesModule.h"

namespace GameFramework {

bool ConfigRead::isUseNewRes() {
    if (!m_isUseNewRes) m_isUseNewRes = AppSetting::UseNewRes;
    return *m_isUseNewRes;
}

void ConfigRead::Reset() {
    IsUserJsonUtility = false;
    configRes.reset();
    m_started = 0;
    m_finished = 0;
    m_isUseNewRes.reset();
}

bool ConfigRead::CheckSource() {
    if (configRes || isUseNewRes()) return true;
    CLog::Error("ResourcesInfo为NULL");
    return false;
}

std::optional<ConfigText> ConfigRead::FetchText(const std::string& table, bool logMissing) {
    std::optional<ConfigText> text;
    if (isUseNewRes()) {
        text = FetchPackageText(table);
    } else if (configRes) {
        // The bundle keeps its loaded assets while the handle holds it.
        if (const auto* asset = configRes->LoadAsset<engine::TextAsset>(table)) text.emplace(asset->GetText(), configRes);
    }
    if (!text && logMissing) LogMissing(table);
    return text;
}

std::optional<std::map<std::string, std::string>> ConfigRead::ReadRecords(const std::string& table) {
    const bool source = CheckSource();
    ++m_started;
    std::optional<std::map<std::string, std::string>> records;
    std::optional<ConfigText> text;
    if (source) text = FetchText(table, true);
    else LogMissing(table);
    if (text) {
        try {
            records = ConfigTableText::ParseRawRecords(table, *text);
        } catch (const std::exception& e) {
            LogReadError(table, e);
        }
    }
    // Finished on every path, so a missing or broken table never holds waitLoadComplate back.
    ++m_finished;
    return records;
}

engine::Task<> ConfigRead::waitLoadComplate() {
    const std::function<bool()> done = [] { return m_finished == m_started; };
    co_await engine::WaitUntil(done);
}

std::optional<ConfigText> ConfigRead::FetchPackageText(const std::string& table) {
    auto* module = GameFrameEntry::GetModule<YOResourcesModule>();
    if (!module) return std::nullopt;
    const std::shared_ptr<YOResourcesModule::AssetHandle> handle = module->LoadAssetSync<engine::TextAsset>(table);
    if (!handle) return std::nullopt;
    std::optional<ConfigText> text;
    if (const auto* asset = handle->GetAssetObject<engine::TextAsset>()) {
        auto copy = std::make_shared<const std::string>(asset->GetText());
        text.emplace(*copy, copy);
    }
    // The text is copied out, so the load handle goes at once.
    handle->Release();
    return text;
}

void ConfigRead::LogMissing(const std::string& table) { CLog::Error("配置文件不存在" + table); }

void ConfigRead::LogDuplicate(const std::string& table, const std::string& key) {
    CLog::Error("表[" + table + "]中有相同键(" + key + ")");
}

void ConfigRead::LogReadError(const std::string& table, const std::exception& error) {
    CLog::Error("配置表[" + table + "]读取失败，" + error.what());
}

} // namespace GameFramework
