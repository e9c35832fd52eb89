#include "game/data/save/MVRGameDataManage.h"

#include "framework/kernel/CLog.h"
#include "framework/kernel/MsgDispatcher.h"
#include "game/data/hub/GameDefine.h"
#include "sdk/ReportManager.h"

#include <nlohmann/json.hpp>

namespace Proj_ylm {

void MVRGameDataManage::OnSave() {
    SaveLocalData(nlohmann::json{{"LevelID", LevelID}, {"FinishGameNum", FinishGameNum}, {"Gold", Gold}}.dump());
}

void MVRGameDataManage::UpdateDataCallBack(const std::string& text) {
    if (text.empty()) return;
    auto j = nlohmann::json::parse(text, nullptr, false);
    try {
        if (!j.is_object()) throw std::runtime_error("not an object");
        const int level = j.value("LevelID", 1), finished = j.value("FinishGameNum", 0), gold = j.value("Gold", 0);
        LevelID = level;
        FinishGameNum = finished;
        Gold = gold;
    } catch (const std::exception&) {
        GameFramework::CLog::Error("游戏存档解析失败");
        KeepAsideLocalData("MVRGameDataParseError");
    }
}

void MVRGameDataManage::SetGold(int amount, GoodType type, const std::string& source) {
    Gold += amount;
    GameFramework::MsgDispatcher::SendMessage("RefreshGold", GameFramework::ObjectArray{amount});
    Sdk::ReportManager::Instance()->ReportRecord(
        "item", "id=" + std::to_string(GameDefine::GoldID) + " num=" + std::to_string(amount) +
                    " type=" + std::to_string(static_cast<int>(type)) + " source=" + source);
}

} // namespace Proj_ylm
