// Reading every online parameter as the boot does (remote value, A/B default, written default,
// range check) and the three tables they carry, from the shipped device profile's answers and
// from a profile whose every answer is hostile: numbers out of range or no number at all,
// tables that do not parse or hold rows no match can use. The hostile profile pays for the
// log lines, the fallbacks and the default tables read in place of the broken ones.
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleWriter.h"
#include "engine/assets/TextAsset.h"
#include "engine/log/Debug.h"
#include "engine/player/Player.h"
#include "framework/resources/ConfigRead.h"
#include "framework/resources/ResourcesInfo.h"
#include "game/data/config/ConfigMgr.h"
#include "game/data/config/OnlineDataConfig.h"
#include "game/support/Singleton.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace Proj_ylm;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::map<std::string, std::string> ShippedAnswers() {
    std::map<std::string, std::string> out;
    const auto profile = nlohmann::json::parse(ReadFile(fs::path(GF_GAME_ASSETS_DIR) / "device/DeviceProfile.json"));
    if (profile.contains("onlineParams"))
        for (const auto& [key, value] : profile["onlineParams"].items()) out[key] = value.get<std::string>();
    return out;
}

/// Every key answered with a value its parameters cannot take.
std::map<std::string, std::string> HostileAnswers() {
    std::map<std::string, std::string> out;
    const char* numbers[] = {"nan", "inf", "-5", "1e30", "99999999999", "0x10", "\x1b[2J", ""};
    std::size_t n = 0;
    for (const auto& field : OnlineDataConfig::Fields()) {
        std::string& text = out[field.attribute.Key];
        if (field.range) {
            if (!text.empty()) text += "_";
            text += numbers[n++ % std::size(numbers)];
        }
    }
    out["ylm_OnlineLevelreward"] = R"({"Datas":[{"id":1,"jindu":1,"way":[1],"Params":0}]})";
    out["ylm_pfsd"] = R"({"Datas":[{"id":1,"skinType":9,"sellingPrice":[]}]})";
    out["ylm_gameAiConfig"] = R"({"Datas":[{"id":1,"param":[1],"ballAtt":[0,)";
    out["ylm_AI"] = std::string(4096, ',');
    return out;
}

void ReadEveryParameter(benchmark::State& state, const std::map<std::string, std::string>& answers) {
    engine::Debug::SetEcho(false);
    engine::Player player(engine::PlayerSettings{});
    engine::AssetBundleWriter writer;
    writer.AddAsset(engine::TextAsset("ABOnlineDefaultConfig", ReadFile(fs::path(GF_GAME_ASSETS_DIR) / "config/ABOnlineDefaultConfig.json")));
    auto bundle = engine::AssetBundle::LoadFromMemory(writer.ToBytes());
    auto handle = std::make_shared<GameFramework::ResourcesInfo>("data/config.pakx");
    handle->SetAssetBundle(bundle);
    GameFramework::ConfigRead::configRes = handle;
    OnlineDataConfig::Device().GetOnlineConfigParams = [&answers](const std::string& key) {
        auto it = answers.find(key);
        return it == answers.end() ? std::string() : it->second;
    };
    for (auto _ : state) {
        OnlineDataConfig::Release();
        RetiredInstances<OnlineDataConfig>::Free();
        OnlineDataConfig::I();
        ConfigMgr tables;
        benchmark::DoNotOptimize(tables.dicGameAi().size() + tables.dicGoodsSkin().size() + tables.dicReward().size());
    }
    OnlineDataConfig::Release();
    RetiredInstances<OnlineDataConfig>::Free();
    OnlineDataConfig::ResetDevice();
    bundle->Unload(true);
}

void BM_OnlineParametersFromTheShippedProfile(benchmark::State& state) { ReadEveryParameter(state, ShippedAnswers()); }
BENCHMARK(BM_OnlineParametersFromTheShippedProfile)->Unit(benchmark::kMicrosecond);

void BM_OnlineParametersFromAHostileProfile(benchmark::State& state) { ReadEveryParameter(state, HostileAnswers()); }
BENCHMARK(BM_OnlineParametersFromAHostileProfile)->Unit(benchmark::kMicrosecond);

} // namespace
