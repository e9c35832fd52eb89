#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Proj_ylm {

/// Store goods bought once and per-goods end times; kept as text in one string slot
/// ("id_id_|id_time;id_time|").
class StoreData {
public:
    std::vector<int> firstBuyIds;                ///< goods ids bought at least once
    std::map<int, std::int64_t> endTimes;        ///< goods id -> end time, local milliseconds

    /// True while `id` has never been bought.
    bool IsFirstBuy(int id) const;
    /// Records the first purchase of `id` (once).
    void SetFristBuy(int id);
    void SetEndTime(int id, std::int64_t time) { endTimes[id] = time; }
    /// The end time of `id`, 0 when none.
    std::int64_t GetEndTime(int id) const;
    /// Whether an end time is recorded for `id`.
    bool IsCDTime(int id) const { return endTimes.count(id) != 0; }
    void RemoveCDTime(int id) { endTimes.erase(id); }
    void CloseTime(int id) { endTimes.erase(id); }

    /// The slot text.
    std::string Serialize() const;
    /// Reads the slot text; no text changes nothing.
    void DesSerialize(const std::optional<std::string>& text);
};

} // namespace Proj_ylm
