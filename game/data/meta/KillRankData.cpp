/*
 * Keeps the ranking rows and three contest numbers, and turns them into one line of text and back.
 * ToString joins the rows as JSON and the numbers with underscores, and the text constructor
 * reverses that. During a contest the list order is the current ranking, while each row's lastRank
 * holds the rank from the last settlement. Raising kills leaves the order stale until SortRankLst
 * runs, and RefreshRank then copies the new positions into lastRank.
 */
#include "game/data/meta/KillRankData.h"

#include "framework/data/RandomHelper.h"
#include "framework/kernel/CLog.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

namespace Proj_ylm {

namespace {

// Accepts only text that is an integer from first to last character, so "12a" throws although
// from_chars would read 12 from it.
int ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) throw std::invalid_argument("not an integer");
    return value;
}

std::vector<KillRankInfo> ParseRows(std::string_view text) {
    const nlohmann::json rows = nlohmann::json::parse(text);
    if (!rows.is_array()) throw std::invalid_argument("rows are not a list");
    std::vector<KillRankInfo> out;
    for (const auto& row : rows) {
        if (!row.is_object()) throw std::invalid_argument("row is not an object");
        KillRankInfo info;
        info.confID = row.at("confID").get<int>();
        info.killNum = row.at("killNum").get<int>();
        info.lastRank = row.at("lastRank").get<int>();
        out.push_back(info);
    }
    return out;
}

} // namespace

KillRankData::KillRankData(std::string_view text) {
    std::string compact;
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) compact += c;
    if (compact.empty()) return;
    // Every part is parsed into a local before the first field is assigned, so a bad last number
    // also leaves the rows at their defaults.
    try {
        std::vector<std::string_view> parts;
        std::string_view rest = compact;
        for (auto at = rest.find('_'); at != std::string_view::npos; at = rest.find('_')) {
            parts.push_back(rest.substr(0, at));
            rest.remove_prefix(at + 1);
        }
        parts.push_back(rest);
        // "[]_1_5_0" splits into "[]", "1", "5" and "0". The row keys must stay free of
        // underscores, or the split would cut through the JSON.
        if (parts.size() != 4) throw std::invalid_argument("expected four parts");
        std::vector<KillRankInfo> rows = ParseRows(parts[0]);
        const int open = ParseInt(parts[1]);
        const int endLv = ParseInt(parts[2]);
        const int needRew = ParseInt(parts[3]);
        KillRankInfoLst = std::move(rows);
        IsActivityOpen = open;
        ActivityEndLv = endLv;
        IsNeedGetRew = needRew;
    } catch (const std::exception& e) {
        // A damaged board reads as no contest at all; the rest of the record is untouched.
        GameFramework::CLog::Error("KillRankData 存档损坏,按空榜处理: " + std::string(e.what()));
    }
}

std::string KillRankData::ToString() const {
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const KillRankInfo& info : KillRankInfoLst)
        rows.push_back(nlohmann::ordered_json{{"confID", info.confID}, {"killNum", info.killNum}, {"lastRank", info.lastRank}});
    return rows.dump() + "_" + std::to_string(IsActivityOpen) + "_" + std::to_string(ActivityEndLv) + "_" + std::to_string(IsNeedGetRew);
}

// Rivals 3 and 7 get last ranks 2 and 3 behind the player's 1, which settles the order while all
// kills are 0. ActivityEndLv keeps its value.
void KillRankData::RestData(const std::vector<int>& rivalIds) {
    KillRankInfoLst.clear();
    KillRankInfoLst.push_back(KillRankInfo{0, 0, 1});
    int rank = 2;
    for (int id : rivalIds) KillRankInfoLst.push_back(KillRankInfo{id, 0, rank++});
    IsActivityOpen = 1;
    IsNeedGetRew = 0;
}

void KillRankData::RefreshAiKillNum(int killMax) {
    for (KillRankInfo& info : KillRankInfoLst) {
        if (info.confID == 0) continue;
        // With a cap of 50, a rival at 49 who gains 2 stays at 50.
        info.killNum = std::min(info.killNum + GameFramework::RandomHelper::Random(0, 2), killMax);
    }
}

void KillRankData::SortRankLst() {
    std::stable_sort(KillRankInfoLst.begin(), KillRankInfoLst.end(), [](const KillRankInfo& a, const KillRankInfo& b) {
        if (a.killNum != b.killNum) return a.killNum > b.killNum;
        return a.lastRank < b.lastRank;
    });
}

// Positions count as ranks only in a sorted list, so SortRankLst has to run first. Settling also
// overwrites the tie-break that sort uses.
void KillRankData::RefreshRank() {
    for (std::size_t i = 0; i < KillRankInfoLst.size(); ++i) KillRankInfoLst[i].lastRank = static_cast<int>(i) + 1;
}

// The pointer refers to a slot in the vector: after a sort it may show another row, and RestData
// invalidates it.
KillRankInfo* KillRankData::GetInfo(int confID) {
    for (KillRankInfo& info : KillRankInfoLst)
        if (info.confID == confID) return &info;
    return nullptr;
}

// An id that is not on the board gets 1, the same answer as the leader.
int KillRankData::GetNowRankNum(int confID) const {
    for (std::size_t i = 0; i < KillRankInfoLst.size(); ++i)
        if (KillRankInfoLst[i].confID == confID) return static_cast<int>(i) + 1;
    return 1;
}

int KillRankData::GetLastRankNum(int confID) const {
    for (const KillRankInfo& info : KillRankInfoLst)
        if (info.confID == confID) return info.lastRank;
    return 1;
}

} // namespace Proj_ylm
