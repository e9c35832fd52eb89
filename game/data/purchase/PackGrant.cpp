/*
 * Turns a pack's reward entries into owned skins plus a list for the items-received screen, and
 * judges whether a pack row is usable. GrantDevilAngelPack sets the owned flag and hands over to
 * GrantPackSkins, which calls GrantSkin for each well-formed entry. The grant path does not run
 * CheckRow itself, so a row has to be checked before it is granted.
 */
#include "game/data/purchase/PackGrant.h"

#include "framework/kernel/CLog.h"
#include "game/data/config/ConfigMgr.h"
#include "game/data/config/PackConfig.h"
#include "game/data/hub/GameDefine.h"
#include "game/data/hub/MVRModule.h"
#include "game/data/meta/ChangeSkinCtr.h"
#include "game/data/meta/RedDotType.h"
#include "game/data/save/ItemRedDotData.h"
#include "game/data/save/MVRGameDataManage.h"

namespace Proj_ylm {

namespace {

struct SkinKind {
    ChangeSkinEnum skin;
    RedDotType dot;
};

// Maps an item kind to its skin list and badge type together, so the two cannot drift apart.
// Goods, and numbers outside the enumeration cast from a pack row, give nullopt.
std::optional<SkinKind> SkinKindOf(YLMPropType kind) {
    switch (kind) {
    case YLMPropType::RoleType: return SkinKind{ChangeSkinEnum::Exterio, RedDotType::SkinRole};
    case YLMPropType::WeaponType: return SkinKind{ChangeSkinEnum::Arms, RedDotType::SkinWeapon};
    case YLMPropType::BallType: return SkinKind{ChangeSkinEnum::BallEffects, RedDotType::SkinBall};
    case YLMPropType::GoodsType: break;
    }
    return std::nullopt;
}

bool SkinExists(int kind, int id) {
    ConfigMgr* config = ConfigMgr::I();
    switch (kind) {
    case 1: return config->GetRolecfg(id) != nullptr;
    case 2: return config->GetWeaponcfg(id) != nullptr;
    case 3: return config->GetBallcfg(id) != nullptr;
    default: return true;  // other kinds are not shown nor granted by the skin packs
    }
}

} // namespace

std::optional<GetPropUIData> PackGrant::GrantSkin(YLMPropType kind, int id) {
    const std::optional<SkinKind> skin = SkinKindOf(kind);
    if (!skin) return std::nullopt;
    ChangeSkinCtr* skins = ChangeSkinCtr::I();
    PlayerHavaItem* record = skins->AddItem(skin->skin, id);
    MVRGameDataManage* data = MVRModule::GameData();
    // The badge is lit whether or not AddItem returned a record; without game data the skin is
    // still granted, just without a badge.
    if (data && data->GetItemRedDotData()) data->GetItemRedDotData()->AddRedDot(skin->dot, id);
    if (record) skins->SavePlayerHavaItem(skin->skin, *record);
    return GetPropUIData{kind, id, 1};
}

std::vector<GetPropUIData> PackGrant::GrantPackSkins(const PackConfig& pack) {
    std::vector<GetPropUIData> list;
    if (pack.rewardType != 2) return list;
    for (const auto& entry : pack.rew) {
        // An entry is a {kind, id} pair; a shorter one is skipped so that the remaining skins are
        // still granted.
        if (entry.datas.size() < 2) continue;
        if (auto granted = GrantSkin(static_cast<YLMPropType>(entry.datas[0]), entry.datas[1])) list.push_back(*granted);
    }
    return list;
}

std::vector<GetPropUIData> PackGrant::GrantDevilAngelPack(const PackConfig& pack) {
    MVRGameDataManage* data = MVRModule::GameData();
    if (pack.id == static_cast<int>(GameDefine::DevilAngeEnum::Demon)) {
        // Missing game data skips the owned flag but not the skins below.
        if (data) data->IsHavaDemonPack(true);
    } else if (pack.id == static_cast<int>(GameDefine::DevilAngeEnum::Angel)) {
        if (data) data->IsHavaAngelPack(true);
    } else {
        return {};
    }
    return GrantPackSkins(pack);
}

std::string PackGrant::RowFault(const PackConfig& pack) {
    if (pack.rew.empty()) return "没有奖励";
    if (pack.discountBefore <= 0 || pack.discountAfter <= 0) return "价格无效";
    ConfigMgr* config = ConfigMgr::I();
    for (const auto& entry : pack.rew) {
        if (entry.datas.size() < 2) return "奖励格式错误";
        const int kind = entry.datas[0], value = entry.datas[1];
        // The same pair reads differently by reward type: {1, 5} is role skin 5 in a skin pack,
        // but 5 pieces of goods id 1 in other packs.
        if (pack.rewardType == 2) {
            if (!SkinExists(kind, value)) return "皮肤不存在:" + std::to_string(kind) + "," + std::to_string(value);
        } else if (!config->GetGoodsConfigById(kind) || value <= 0) {
            return "道具不存在:" + std::to_string(kind) + "," + std::to_string(value);
        }
    }
    return {};
}

bool PackGrant::CheckRow(const PackConfig& pack) {
    const std::string fault = RowFault(pack);
    if (fault.empty()) return true;
    GameFramework::CLog::Error("礼包配置无效：packId=[" + std::to_string(pack.id) + "] " + fault);
    return false;
}

} // namespace Proj_ylm
