#include "game/data/report/MVRADHelper.h"

#include "sdk/ReportManager.h"
#include "sdk/SDKToolManager.h"

namespace Proj_ylm {

std::string LevelStruct::ToString() const {
    const std::pair<const char*, int> fields[] = {
        {"LevelId", LevelId}, {"skillUseNum", skillUseNum}, {"reviveNum", reviveNum}, {"invincibleNum", invincibleNum},
        {"skinID", skinID}, {"aiGroup", aiGroup}, {"batNum", batNum}, {"ballSpeed", ballSpeed}, {"skillId", skillId},
        {"killNum", killNum}, {"playerRank", playerRank}, {"weaponId", weaponId}, {"killEffId", killEffId},
        {"mapId", mapId}, {"pickUpGold", pickUpGold}, {"clickDanceNum", clickDanceNum},
        {"triggerInvincibleProgNum", triggerInvincibleProgNum}, {"clickInvincibleBtnNum", clickInvincibleBtnNum}};
    std::string out;
    for (const auto& [name, value] : fields) out += (out.empty() ? "" : " ") + std::string(name) + "=" + std::to_string(value);
    return out;
}

void MVRADHelper::ReportGameLevel(GameState state, int levelId, int skinId, int skillId, int number, const std::string& weapon,
                                  const std::string& ballEffect, const std::string& map, const std::string& aiGroup,
                                  const std::string& text, int n1, int n2, int n3) {
    if (state != GameState::Start) return;
    lastStartRecord = "level=" + std::to_string(levelId) + " skin=" + std::to_string(skinId) + " skill=" + std::to_string(skillId) +
                      " num=" + std::to_string(number) + " weapon=" + weapon + " ballEffect=" + ballEffect + " map=" + map +
                      " aiGroup=" + aiGroup + " text=" + text + " " + std::to_string(n1) + " " + std::to_string(n2) + " " +
                      std::to_string(n3);
    Sdk::ReportManager::Instance()->ReportRecord("game_start", lastStartRecord);
}

void MVRADHelper::ReportGameLevel_WinOrFail(GameState state, const LevelStruct& level) {
    if (state != GameState::Victory && state != GameState::Fail) return;
    lastEndRecord = level;
    lastEndState = state;
    Sdk::ReportManager::Instance()->ReportRecord(state == GameState::Victory ? "game_win" : "game_fail", level.ToString());
}

namespace {

const char* NameOf(GoodType source) {
    switch (source) {
    case GoodType::SkinShop: return "SkinShop";
    case GoodType::Shop: return "Shop";
    case GoodType::Game: return "Game";
    case GoodType::Gift: return "Gift";
    }
    return "Unknown";
}

std::string ItemRecord(int itemId, int amount, int total, GoodType source) {
    return "item_id=" + std::to_string(itemId) + " item_number=" + std::to_string(amount) + " item_count=" + std::to_string(total) +
           " economy_type=" + NameOf(source);
}

} // namespace

void MVRADHelper::ReportModeStart() { Sdk::ReportManager::Instance()->ReportRecord("game_model", "putong_LevelModel"); }

void MVRADHelper::ReportItem_Get(int itemId, int amount, int total, GoodType source, const std::string& text) {
    Sdk::ReportManager::Instance()->ReportRecord("item_get", ItemRecord(itemId, amount, total, source) + " activity_mode2=" + text);
}

void MVRADHelper::ReportItem_Cost(int itemId, int amount, int total, GoodType source, const std::string& text) {
    Sdk::ReportManager::Instance()->ReportRecord("item_cost", ItemRecord(itemId, amount, total, source) + " activity_mode3=" + text);
}

void MVRADHelper::IPhoneShake(int time, int level) { Sdk::SDKToolManager::Instance()->PhoneShake(time, level); }

} // namespace Proj_ylm
