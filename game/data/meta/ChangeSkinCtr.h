#pragma once

#include "framework/kernel/MsgDispatcher.h"
#include "game/data/hub/MVRModule.h"
#include "game/data/save/MVRGameDataManage.h"
#include "game/data/save/PlayerHavaItem.h"
#include "game/data/save/StringSaved.h"
#include "game/support/Singleton.h"

#include <map>
#include <optional>
#include <set>

namespace Proj_ylm {

/// Kinds of equipped items.
enum class ShopItemType : int { Exterio = 1, Arms = 2, Skill = 3, BallEffects = 4 };

/// The equipped items of the player.
class ChangeSkinCtr : public Singleton<ChangeSkinCtr> {
public:
    void Init() override {}
    void Dispose() {}
    /// The equipped id of `kind`; 0 for other kinds.
    int GetNowUseId(ShopItemType kind) const {
        auto it = m_equipped.find(kind);
        return it == m_equipped.end() ? 0 : it->second;
    }
    void SetNowUseId(ShopItemType kind, int id) { m_equipped[kind] = id; }
    /// Whether the player owns `id` of `kind`.
    bool IsHava(ShopItemType kind, int id) const {
        auto it = m_owned.find(kind);
        return it != m_owned.end() && it->second.count(id) != 0;
    }
    /// Grants `id` of `kind`; owning it twice changes nothing. Answers the kind's owned record
    /// (null for a kind without one); nothing is saved.
    PlayerHavaItem* AddItem(ShopItemType kind, int id) {
        m_owned[kind].insert(id);
        PlayerHavaItem* record = GetPlayerHavaItem(kind);
        if (record) record->AddItem(id);
        GameFramework::MsgDispatcher::SendMessage("AddSkinProp");
        return record;
    }
    /// The shared owned record of `kind`; null for a kind without a slot.
    PlayerHavaItem* GetPlayerHavaItem(ShopItemType kind) {
        MVRGameDataManage* data = MVRModule::GameData();
        const auto slot = SlotOf(kind);
        return data && slot ? data->GetPlayerHavaItem(*slot) : nullptr;
    }
    /// Writes the owned record of `kind` to its saved slot.
    void SavePlayerHavaItem(ShopItemType kind, const PlayerHavaItem& record) {
        MVRGameDataManage* data = MVRModule::GameData();
        if (const auto slot = SlotOf(kind); data && slot) data->SetPlayerHavaItem(*slot, record);
    }
    /// Ends every skin trial.
    void RefreshAllTryOutId() {}

private:
    static std::optional<StringSaved> SlotOf(ShopItemType kind) {
        switch (kind) {
        case ShopItemType::Exterio: return StringSaved::RoleItem;
        case ShopItemType::Arms: return StringSaved::WeaponItem;
        case ShopItemType::Skill: return StringSaved::SkillItem;
        case ShopItemType::BallEffects: return StringSaved::BallItem;
        }
        return std::nullopt;
    }

    std::map<ShopItemType, std::set<int>> m_owned;
    std::map<ShopItemType, int> m_equipped{
        {ShopItemType::Exterio, 1}, {ShopItemType::Arms, 1}, {ShopItemType::Skill, 1}, {ShopItemType::BallEffects, 1}};
};

} // namespace Proj_ylm
