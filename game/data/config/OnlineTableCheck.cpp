/*
 * Walks the AI-group, skin-price and reward tables row by row and returns the first broken rule as
 * text, or nullopt when there is none. An empty table counts as a fault, and the first failing
 * column ends the check. Size checks come before indexing and must stay there, or a short list
 * would be read past its end. Ball values take their limits from OnlineDataConfig::Fields(), so a
 * range changed there changes what passes here.
 */
#include "game/data/config/OnlineTableCheck.h"

#include "game/data/config/OnlineDataConfig.h"

#include <cmath>
#include <sstream>

namespace Proj_ylm {

namespace {

std::string Number(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

std::string At(int id, const char* column, const std::string& why) {
    return "id=" + std::to_string(id) + " 列" + column + "：" + why;
}

/// The range of an online parameter by field name; a value outside it fails the check.
bool InRangeOf(const char* field, double v, std::string& why) {
    // Names must match Fields() exactly: one that is not found, or has no range, accepts every
    // value.
    for (const auto& f : OnlineDataConfig::Fields())
        if (f.name == field && f.range) {
            if (std::isfinite(v) && v >= f.range->min && v <= f.range->max) return true;
            why = Number(v) + " 不在范围[" + Number(f.range->min) + "," + Number(f.range->max) + "]内";
            return false;
        }
    return true;
}

} // namespace

std::optional<std::string> OnlineTableCheck::FirstFault(const ConfigMgr::Table<GameAiConfig>& table) {
    if (table.empty()) return "表中没有行";
    for (const auto& [id, row] : table) {
        if (row->param.empty()) return At(id, "param", "没有对手");
        if (row->ballAtt.size() != 3) return At(id, "ballAtt", "需要三个数，有" + std::to_string(row->ballAtt.size()) + "个");
        // Order matters: entry i names the parameter whose range limits ballAtt[i].
        static const char* const kBall[] = {"ballSpeed", "ballSpeedAcc", "ballMaxSpeed"};
        for (std::size_t i = 0; i < 3; ++i) {
            std::string why;
            if (!InRangeOf(kBall[i], row->ballAtt[i], why)) return At(id, "ballAtt", "第" + std::to_string(i + 1) + "个数" + why);
        }
        if (row->aiToPlayer.size() != 4) return At(id, "aiToPlayer", "需要四个数，有" + std::to_string(row->aiToPlayer.size()) + "个");
        // NaN < 0 is false, so the finite test is what rejects NaN.
        for (float v : row->aiToPlayer)
            if (!std::isfinite(v) || v < 0) return At(id, "aiToPlayer", "不能为负(" + Number(v) + ")");
    }
    return std::nullopt;
}

std::optional<std::string> OnlineTableCheck::FirstFault(const ConfigMgr::Table<GoodsSkinConfig>& table) {
    if (table.empty()) return "表中没有行";
    for (const auto& [id, row] : table) {
        if (row->skinType < 1 || row->skinType > 4) return At(id, "skinType", "没有皮肤种类" + std::to_string(row->skinType));
        if (row->sellingPrice.empty() || row->sellingPrice.front().datas.empty()) return At(id, "sellingPrice", "没有价格");
        // Only the first price entry is checked: [2] and [2,5] pass, [2,0] fails on its amount and
        // [4,5] on its kind.
        const auto& price = row->sellingPrice.front().datas;
        if (price[0] < 0 || price[0] > 3) return At(id, "sellingPrice", "没有价格种类" + std::to_string(price[0]));
        if (price.size() > 1 && price[1] < 1) return At(id, "sellingPrice", "价格必须为正(" + std::to_string(price[1]) + ")");
    }
    return std::nullopt;
}

std::optional<std::string> OnlineTableCheck::FirstFault(const ConfigMgr::Table<RewardConfig>& table) {
    if (table.empty()) return "表中没有行";
    for (const auto& [id, row] : table) {
        // A jindu of 0 is a fault for type 1 only; other types go on to the way check.
        if (row->type == 1 && row->jindu < 1) return At(id, "jindu", "必须为正(" + std::to_string(row->jindu) + ")");
        if (row->way.empty()) return At(id, "way", "没有方式");
        if (row->Params < 1) return At(id, "Params", "必须为正(" + std::to_string(row->Params) + ")");
    }
    return std::nullopt;
}

} // namespace Proj_ylm
