#pragma once

#include "game/data/meta/RedDotType.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Proj_ylm {

/// Per badge type, the item ids still marked new; kept as text in the slot `ItemRedDotData`
/// ("type|id|id;type|id").
class ItemRedDotData {
public:
    ItemRedDotData() = default;
    explicit ItemRedDotData(std::string_view text);

    /// Marks `id` new under `type` and refreshes the badges of that type (not when already marked).
    void AddRedDot(RedDotType type, int id);
    /// Unmarks `id` and refreshes the badges of that type (nothing when it was not marked).
    void DelRedDot(RedDotType type, int id);
    bool IsShowRedDot(RedDotType type, int id) const;
    /// The ids marked under `type`, or null when the type has no list.
    const std::vector<int>* IsShowRedDot(RedDotType type) const;
    /// Writes the text into the slot `ItemRedDotData` (nothing when there is no entry).
    void Sava() const;

    /// The slot text ("" for an empty map).
    std::string ToString() const;

private:
    std::map<int, std::vector<int>> m_dots;
};

} // namespace Proj_ylm
