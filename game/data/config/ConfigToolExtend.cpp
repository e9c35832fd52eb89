// Content-pack texts and the monster table read from them or from the bundle.
#include "game/data/config/ConfigToolExtend.h"

#include "engine/assets/TextAsset.h"

#include <algorithm>
#include <cctype>

namespace MVRConfigTool {

using GameFramework::CLog;

namespace {

std::string Lower(std::string s) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, which bytes above 127 become where char is signed.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

} // namespace

void ConfigToolExtend::SetDLCdata(const std::string& name, std::shared_ptr<engine::TextAsset> text) {
    const std::string key = Lower(name);
    // A null text leaves an earlier registration in place.
    if (text) dlcTexts[key] = std::move(text);
    CLog::Warning("【DLC】 SetDLCdata " + key);
}

std::shared_ptr<engine::TextAsset> ConfigToolExtend::GetDLCdata(const std::string& name) {
    std::shared_ptr<engine::TextAsset> found;
    if (!name.empty()) {
        auto it = dlcTexts.find(Lower(name));
        if (it != dlcTexts.end()) found = it->second;
    }
    CLog::Warning("【DLC】 GetDLCdata " + name + "  数据 " + (found ? "True" : "False"));
    return found;
}

std::shared_ptr<GameFramework::BaseConfig> ConfigToolExtend::GetBaseConfig(int id) {
    // Once rows are held, texts registered later are not looked at until Reset empties the map.
    if (dicBaseConfig.empty()) {
        std::string text;
        bool have = false;
        if (auto dlc = GetDLCdata(monsterTableName)) {
            text = dlc->GetText();
            have = true;
        } else if (auto bundled = GameFramework::ConfigRead::TableText(monsterTableName)) {
            // Copied because `bundled` ends with this if statement, while the text is parsed after
            // it.
            text = std::string(bundled->View());
            have = true;
        }
        if (!have) {
            CLog::Warning(monsterTableName + " 没有配置  ");
            return nullptr;
        }
        // The result is not tested: an unreadable text leaves the map empty, so the lookup below
        // misses and the next call reads again.
        GetConfigByJson(dicBaseConfig, text);
    }
    auto it = dicBaseConfig.find(id);
    if (it != dicBaseConfig.end()) return it->second;
    CLog::Warning(monsterTableName + " 没有配置 怪配置id " + std::to_string(id));
    return nullptr;
}

void ConfigToolExtend::Reset() {
    // Both maps go together, so the next GetBaseConfig cannot answer from rows of a forgotten
    // text.
    dicBaseConfig.clear();
    dlcTexts.clear();
}

} // namespace MVRConfigTool
