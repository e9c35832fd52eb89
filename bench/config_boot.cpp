// Reading every shipped configuration table as the boot does (bundle tables, the settings, the
// A/B defaults, the online parameters and the three tables they carry), beside parsing the same
// texts with nlohmann::json alone. The ratio of the two is the cost of the typed rows, the
// checks and the lookups on top of the parse. The boot runs under an engine player, as in the
// game, so the device and report objects it asks are made once, not at every reading.
// Both loops pay for dropping what they built: each boot's tables are destroyed at the end of its
// iteration, as each nlohmann document is. (The singleton's Release would keep every old
// instance alive, so the boot's teardown would go untimed while its heap grew at every
// iteration.) The online parameters' object is released as the game releases it, and the
// released one freed, so the heap stays as one boot leaves it.
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleWriter.h"
#include "engine/assets/TextAsset.h"
#include "engine/log/Debug.h"
#include "engine/player/Player.h"
#include "framework/kernel/StartupFailure.h"
#include "framework/resources/ConfigRead.h"
#include "framework/resources/ResourcesInfo.h"
#include "game/data/config/ConfigMgr.h"
#include "game/data/config/OnlineDataConfig.h"
#include "game/data/config/OnlineDataDefaults.h"
#include "game/support/Singleton.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace Proj_ylm;

/// The tables the boot reads, by name, as shipped.
const std::map<std::string, std::string>& BootTables() {
    static const std::map<std::string, std::string> tables = [] {
        const char* names[] = {"AINameConfig", "AudioConfig",  "BallConfig",      "EnemyConfig",   "GoodsConfig", "LevelConfig",
                               "MapConfig",    "RoleConfig",   "WeaponConfig",    "RankAiInfoConfig", "RankRewConfig", "StoreConfig",
                               "PackConfig",   "SkillConfig",  "PropConfig",      "SettingConfig", "ABOnlineDefaultConfig"};
        std::map<std::string, std::string> out;
        for (const char* name : names) {
            std::ifstream in(fs::path(GF_GAME_ASSETS_DIR) / "config" / (std::string(name) + ".json"), std::ios::binary);
            out[name].assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return out;
    }();
    return tables;
}

/// Every text the boot parses: the tables and the three online-parameter tables unwrapped.
std::vector<std::string> AllTexts() {
    std::vector<std::string> texts;
    for (const auto& [name, text] : BootTables()) texts.push_back(text);
    for (std::string t : {OnlineDataDefaults::RewardTable(), OnlineDataDefaults::SkinShopTable(), OnlineDataDefaults::GameAiTable()})
        texts.push_back(t.substr(1, t.size() - 2));
    return texts;
}

std::shared_ptr<engine::AssetBundle> UseBundle() {
    engine::AssetBundleWriter writer;
    for (const auto& [name, text] : BootTables()) writer.AddAsset(engine::TextAsset(name, text));
    auto bundle = engine::AssetBundle::LoadFromMemory(writer.ToBytes());
    auto handle = std::make_shared<GameFramework::ResourcesInfo>("data/config.pakx");
    handle->SetAssetBundle(bundle);
    GameFramework::ConfigRead::configRes = handle;
    return bundle;
}

void BM_ConfigBootReadsEveryTable(benchmark::State& state) {
    engine::Debug::SetEcho(false);
    engine::Player player(engine::PlayerSettings{});
    auto bundle = UseBundle();
    std::int64_t bytes = 0;
    for (const auto& t : AllTexts()) bytes += static_cast<std::int64_t>(t.size());
    ConfigMgr::Release();
    for (auto _ : state) {
        OnlineDataConfig::Release();
        // The game boots once: the last boot's parameters go, rather than being kept for ever.
        RetiredInstances<OnlineDataConfig>::Free();
        ConfigMgr cfg;
        cfg.Initialize();
        benchmark::DoNotOptimize(cfg.dicGameAi().size() + cfg.dicGoodsSkin().size() + cfg.dicReward().size());
        if (GameFramework::StartupFailure::HasFailed()) state.SkipWithError("the shipped tables stopped the boot");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * bytes);
    OnlineDataConfig::Release();
    bundle->Unload(true);
}
BENCHMARK(BM_ConfigBootReadsEveryTable)->Unit(benchmark::kMicrosecond);

void BM_NlohmannParsesTheSameTexts(benchmark::State& state) {
    const std::vector<std::string> texts = AllTexts();
    std::int64_t bytes = 0;
    for (const auto& t : texts) bytes += static_cast<std::int64_t>(t.size());
    for (auto _ : state)
        for (const auto& t : texts) {
            nlohmann::json root = nlohmann::json::parse(t, nullptr, false);
            benchmark::DoNotOptimize(root);
        }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * bytes);
}
BENCHMARK(BM_NlohmannParsesTheSameTexts)->Unit(benchmark::kMicrosecond);

} // namespace
