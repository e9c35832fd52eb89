#include "game/data/save/MVRLoaclDataManager.h"

#include "framework/kernel/CLog.h"
#include "game/data/config/ConfigMgr.h"

#include <nlohmann/json.hpp>

namespace Proj_ylm {

void MVRLoaclDataManager::OnInit() { UpdataData(false); }

void MVRLoaclDataManager::OnSave() { SaveLocalData(ToText()); }

std::string MVRLoaclDataManager::ToText() const {
    nlohmann::json ints = nlohmann::json::object(), bools = nlohmann::json::object();
    for (auto [k, v] : m_ints) ints[std::to_string(k)] = v;
    for (auto [k, v] : m_bools) bools[std::to_string(k)] = v;
    return nlohmann::json{{"ints", ints}, {"bools", bools}}.dump();
}

void MVRLoaclDataManager::UpdateDataCallBack(const std::string& text) {
    m_ints.clear();
    m_bools.clear();
    m_loaded = true;
    if (!text.empty()) {
        auto j = nlohmann::json::parse(text, nullptr, false);
        bool ok = j.is_object();
        std::map<int, int> ints;
        std::map<int, bool> bools;
        try {
            if (ok) {
                const nlohmann::json intSlots = j.value("ints", nlohmann::json::object());
                const nlohmann::json boolSlots = j.value("bools", nlohmann::json::object());
                for (auto& [k, v] : intSlots.items()) ints[std::stoi(k)] = v.get<int>();
                for (auto& [k, v] : boolSlots.items()) bools[std::stoi(k)] = v.get<bool>();
            }
        } catch (const std::exception&) {
            ok = false;
        }
        if (!ok) {
            GameFramework::CLog::Error("本地存档解析失败");
            KeepAsideLocalData("MVRLoaclDataParseError");
        } else {
            m_ints = std::move(ints);
            m_bools = std::move(bools);
        }
    }
    // First read of an old save without camera speeds: take the table defaults.
    if (GetIntSaved(IntSaved::HorCameraSpeed) == 0)
        if (auto s = ConfigMgr::I()->settingConfig) {
            m_ints[static_cast<int>(IntSaved::HorCameraSpeed)] = s->HorCameraSpeedDefault;
            m_ints[static_cast<int>(IntSaved::VerCameraSpeed)] = s->VerCameraSpeedDefault;
        }
}

int MVRLoaclDataManager::GetIntSaved(IntSaved slot) const {
    auto it = m_ints.find(static_cast<int>(slot));
    return it == m_ints.end() ? 0 : it->second;
}

void MVRLoaclDataManager::SetIntSaved(IntSaved slot, int value) { m_ints[static_cast<int>(slot)] = value; }

bool MVRLoaclDataManager::GetBoolSaved(BoolSaved slot) const {
    auto it = m_bools.find(static_cast<int>(slot));
    return it != m_bools.end() && it->second;
}

void MVRLoaclDataManager::SetBoolSaved(BoolSaved slot, bool value) { m_bools[static_cast<int>(slot)] = value; }

} // namespace Proj_ylm
