#pragma once

#include "framework/kernel/MsgDispatcher.h"
#include "game/support/Singleton.h"

#include <map>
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
    /// Grants `id` of `kind`; owning it twice changes nothing.
    void AddItem(ShopItemType kind, int id) { m_owned[kind].insert(id), GameFramework::MsgDispatcher::SendMessage("AddSkinProp"); }
    /// Ends every skin trial.
    void RefreshAllTryOutId() {}

private:
    std::map<ShopItemType, std::set<int>> m_owned;
    std::map<ShopItemType, int> m_equipped{
        {ShopItemType::Exterio, 1}, {ShopItemType::Arms, 1}, {ShopItemType::Skill, 1}, {ShopItemType::BallEffects, 1}};
};

} // namespace Proj_ylm
