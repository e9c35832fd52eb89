// Reading and writing the SDK's four files in the user-data folder: the per-game and the shared
// cache (plain JSON) and the stored login and owned goods (enciphered JSON), each at the size
// the game writes and the per-game cache also with 1,000 guide rows in each guide list.
#include "engine/log/Debug.h"
#include "engine/player/Player.h"
#include "framework/data/AppSetting.h"
#include "framework/data/GamePath.h"
#include "framework/startup/RegisterTypes.h"
#include "sdk/hub/CashDataUtility.h"
#include "sdk/hub/Util.h"
#include "sdk/start/RegisterTypes.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace {

using Sdk::CashDataUtility;
using Sdk::Util;

struct World {
    World() {
        engine::Debug::SetEcho(false);
        GameFramework::RegisterFrameworkTypes();
        Sdk::RegisterTypes();
        engine::PlayerSettings settings;
        folder = std::filesystem::temp_directory_path() / ("gf-bench-sdk-files-" + std::to_string(::getpid()));
        // Only the data folder is made here. The user-data folder, with any missing parents, is
        // made at the end of the constructor, once the player and the game name that precede it
        // are set.
        std::filesystem::create_directories(folder / "data");
        settings.dataPath = (folder / "data").string();
        settings.persistentDataPath = (folder / "persistent").string();
        player = std::make_unique<engine::Player>(settings);
        // GamePath is reset here and again in the destructor, so that no World works with paths
        // taken from another one's deleted folder.
        GameFramework::GamePath::Reset();
        GameFramework::AppSetting::MineGameName = "Arena";
        std::filesystem::create_directories(GameFramework::GamePath::Instance().UserDataPath());
    }
    ~World() {
        player.reset();
        GameFramework::GamePath::Reset();
        // The error-code form of remove_all does not throw on a file system error. An exception
        // leaving a destructor would end the whole program.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::filesystem::path folder;
    std::unique_ptr<engine::Player> player;
};

// The per-game cache as a game fills it: a few guides, the once-only events; or `guides` rows.
void FillCash(int guides) {
    // The rows below are appended, and the library may call a benchmark several times in one
    // process. Without the reset, a second call with 1,000 guides would add to the rows of the
    // first.
    CashDataUtility::Reset();
    auto& cash = CashDataUtility::SDKCashData();
    for (int i = 0; i < guides; ++i) {
        // Start counts cycle through 1, 2, 3: guide 0 gets 1, guide 2 gets 3 and guide 3 gets 1
        // again. Each guide is completed once.
        cash.StartguideCount.push_back({i, 1 + i % 3});
        cash.CompleteguideCount.push_back({i, 1});
    }
    // These lists are assigned rather than appended, so they have the same content for every guide
    // count, including 0.
    cash.OnceReportKeys = {"start_first", "playpeople", "IDFAreward"};
    cash.RemoveAdsState = 1;
    auto& global = CashDataUtility::SDKGlobalCashData();
    global.GameIsplayed = {"Arena"};
    global.lastGameName = "Arena";
    global.dev_id = "0123456789abcdef0123456789abcdef1700000000000";
}

void BM_CashDataWrite(benchmark::State& state) {
    World world;
    FillCash(static_cast<int>(state.range(0)));
    for (auto _ : state) CashDataUtility::SaveCashData();
    // The size must be read while the World is alive, since its destructor deletes the file.
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(CashDataUtility::CashDataPath()));
}
BENCHMARK(BM_CashDataWrite)->Arg(5)->Arg(1000);

void BM_CashDataRead(benchmark::State& state) {
    World world;
    FillCash(static_cast<int>(state.range(0)));
    // The World's folder starts out empty, so both caches are written once, untimed, to give the
    // loop something to load.
    CashDataUtility::SaveCashData();
    CashDataUtility::SaveGlobalCashData();
    for (auto _ : state) {
        CashDataUtility::LoadCashData();
        benchmark::DoNotOptimize(CashDataUtility::SDKCashData().StartguideCount.size());
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(CashDataUtility::CashDataPath()));
}
BENCHMARK(BM_CashDataRead)->Arg(5)->Arg(1000);

void BM_GlobalCashDataWrite(benchmark::State& state) {
    World world;
    // No guides are needed here: they belong to the per-game cache, while the shared cache is
    // filled the same for any count.
    FillCash(0);
    for (auto _ : state) CashDataUtility::SaveGlobalCashData();
}
BENCHMARK(BM_GlobalCashDataWrite);

// Fixed made-up values, so the login file has the same content in each run. Ids and type are
// strings too.
GameFramework::LoginUserData User() {
    GameFramework::LoginUserData user;
    user.userId = "1234567";
    user.userName = "player";
    user.nickName = "Player One";
    user.icon = "https://example.com/icon/1234567.png";
    user.type = "3";
    user.openId = "o1234567890abcdef";
    user.deviceId = "0123456789abcdef";
    return user;
}

void BM_LoginFileWrite(benchmark::State& state) {
    World world;
    // Built once outside the loop, so only the save is timed.
    const auto user = User();
    for (auto _ : state) Util::SaveLoginUserInfo(user);
}
BENCHMARK(BM_LoginFileWrite);

void BM_LoginFileRead(benchmark::State& state) {
    World world;
    // The read needs a stored login, and a new World has none.
    Util::SaveLoginUserInfo(User());
    for (auto _ : state) benchmark::DoNotOptimize(Util::ReadLoginUserInfo());
}
BENCHMARK(BM_LoginFileRead);

void BM_CommodityFileWriteRead(benchmark::State& state) {
    World world;
    const std::vector<Sdk::Commodity> goods{{"noads", "0", 2, ""}, {"skin_pack", "0", 2, ""}};
    for (auto _ : state) {
        // Write and read are timed together, so the figure is the cost of the pair. Each read gets
        // the file written just before it.
        Util::SaveCommodityInfo(goods);
        benchmark::DoNotOptimize(Util::ReadCommodityInfo());
    }
}
BENCHMARK(BM_CommodityFileWriteRead);

} // namespace
