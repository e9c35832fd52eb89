#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Proj_ylm {

/// Owned items of one kind, the item in use and the rewarded videos watched per item; kept as
/// text in one string slot ("useId_id_id;key+count_key+count").
class PlayerHavaItem {
public:
    PlayerHavaItem() = default;
    /// Reads the slot text; empty text gives nothing owned and nothing in use.
    explicit PlayerHavaItem(std::string_view text);

    std::vector<int> ids;                 ///< owned item ids, in order of acquisition
    int useId = 0;                        ///< the item in use (0 = none)
    std::map<int, int> lookVideoCount;    ///< item id -> rewarded videos watched for it

    bool IsHava(int id) const;
    /// Appends `id` unless it is owned.
    void AddItem(int id);
    void SetUseId(int id) { useId = id; }
    /// Counts one more video for `id`.
    void AddLookVideo(int id);
    int GetLookVideoCount(int id) const;

    /// The slot text.
    std::string ToString() const;
};

} // namespace Proj_ylm
