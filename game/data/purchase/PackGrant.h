#pragma once

#include "game/data/purchase/GetPropUIData.h"

#include <optional>
#include <string>
#include <vector>

namespace Proj_ylm {

struct PackConfig;

/// The skin grants of the packs and the check that a pack row can be sold at all. A skin is
/// granted as every purchase grants one: owned, its badge lit and its record saved.
class PackGrant {
public:
    /// Grants one skin of an item kind (role, weapon or ball); the entry for the items-received
    /// screen, or nothing for the goods kind.
    static std::optional<GetPropUIData> GrantSkin(YLMPropType kind, int id);
    /// Every skin entry of a skin pack (reward type 2); other packs grant nothing here.
    static std::vector<GetPropUIData> GrantPackSkins(const PackConfig& pack);
    /// The angel or demon pack: its owned flag, then its skins; empty for any other pack.
    static std::vector<GetPropUIData> GrantDevilAngelPack(const PackConfig& pack);
    /// Why the row cannot be sold or granted, or empty when it can: no entries, a price of 0 or
    /// less, a malformed entry, or an entry naming a skin or goods id no table holds.
    static std::string RowFault(const PackConfig& pack);
    /// `RowFault`, logged with the pack id when there is one; true when the row is sound.
    static bool CheckRow(const PackConfig& pack);
};

} // namespace Proj_ylm
