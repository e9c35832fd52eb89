#include "game/data/config/OnlineDataConfig.h"

#include "framework/kernel/CLog.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace Proj_ylm {

namespace {

std::string Resolve(const std::string& key, const std::string& fallback) {
    if (auto it = OnlineDataConfig::remoteValues.find(key); it != OnlineDataConfig::remoteValues.end()) return it->second;
    if (auto it = OnlineDataConfig::abDefaults.find(key); it != OnlineDataConfig::abDefaults.end()) return it->second;
    return fallback;
}

/// Entry `index` of the "_"-separated value of `key`, parsed into `out`; `out` is left alone
/// when the entry is missing or no number.
template <class T>
void Read(const std::string& key, int index, const std::string& fallback, T& out) {
    auto parse = [&](const std::string& text) {
        std::vector<std::string> parts;
        size_t start = 0;
        for (size_t i = 0; i <= text.size(); ++i)
            if (i == text.size() || text[i] == '_') {
                parts.push_back(text.substr(start, i - start));
                start = i + 1;
            }
        if (index >= static_cast<int>(parts.size())) return false;
        const std::string& p = parts[index];
        T v{};
        auto [ptr, ec] = std::from_chars(p.data(), p.data() + p.size(), v);
        if (ec != std::errc() || ptr != p.data() + p.size()) return false;
        out = v;
        return true;
    };
    const std::string value = Resolve(key, fallback);
    if (!parse(value)) {
        if (value != fallback) GameFramework::CLog::Error("在线参数" + key + "格式错误:" + value);
        parse(fallback);
    }
}

std::vector<std::shared_ptr<GameAiConfig>> ReadGroups(const std::string& text) {
    std::vector<std::shared_ptr<GameAiConfig>> out;
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_array()) return out;
    for (const auto& row : j) {
        auto cfg = std::make_shared<GameAiConfig>();
        try {
            from_json(row, *cfg);
        } catch (const std::exception&) {
            return {};
        }
        out.push_back(cfg);
    }
    return out;
}

} // namespace

std::string OnlineDataConfig::DefaultGameAiConfigText() {
    nlohmann::json rows = nlohmann::json::array();
    auto add = [&](int from, int to, std::vector<float> ball, std::vector<float> pressure, std::vector<int> param) {
        for (int id = from; id <= to; ++id)
            rows.push_back({{"id", id}, {"param", param}, {"ballAtt", ball}, {"aiToPlayer", pressure}});
    };
    add(1, 3, {5, 6, 20}, {1, 100, 1, 10}, {1, 1, 1});
    add(4, 8, {5, 6, 20}, {20, 10, 1, 10}, {1, 1, 2, 2});
    add(9, 13, {7, 6, 40}, {30, 10, 1, 10}, {1, 2, 2, 3, 3});
    add(14, 16, {7, 6, 80}, {30, 10, 1, 10}, {2, 2, 3, 3, 3, 3, 3, 3, 3});
    return rows.dump();
}

void OnlineDataConfig::OnInit() {
    Read("ylm_ballSpeed", 0, "7", ballSpeed);
    Read("ylm_ballSpeedAcc", 0, "6", ballSpeedAcc);
    Read("ylm_ballMaxSpeed", 0, "80", ballMaxSpeed);
    Read("ylm_ballKillCD", 0, "3", ballKillCD);
    Read("ylm_aiInvincible", 0, "10", aiInvincible);
    Read("ylm_revive", 0, "2", onlineRevive);
    Read("ylm_invincible", 0, "3", onlineInvincibleOpen);
    Read("ylm_invincible", 1, "30", onlineInvincibleTime);
    Read("ylm_invincible", 2, "20", onlineInvincibleCD);
    Read("ylm_goldPickup", 0, "3", onlinePickUpGold);
    Read("ylm_aiAtkCoefficient", 0, "100", aiAtkCoefficient);
    const std::string groups = Resolve("ylm_gameAiConfig", DefaultGameAiConfigText());
    gameAiConfigs = ReadGroups(groups);
    if (gameAiConfigs.empty() && groups != DefaultGameAiConfigText()) {
        GameFramework::CLog::Error("在线参数ylm_gameAiConfig格式错误");
        gameAiConfigs = ReadGroups(DefaultGameAiConfigText());
    }
}

} // namespace Proj_ylm
