// A restore of 1,000 paid orders: the request, the phone's answer from the orders its store
// recorded, and every order delivered through the game's hooks exactly once; the log is off as
// in a release build.
#include "engine/log/Debug.h"
#include "engine/player/Player.h"
#include "framework/data/AppSetting.h"
#include "framework/kernel/CLog.h"
#include "framework/startup/RegisterTypes.h"
#include "platform/android/AndroidApp.h"
#include "sdk/iap/IapManager.h"
#include "sdk/iap/IapNewProcedureBase.h"
#include "sdk/start/RegisterTypes.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// Fills the Android app's purchase records with paid orders, loads a product table into a counting
// procedure and times repeated restores. Each round calls StartRestore and steps the player once,
// and the procedure's delivery hooks add up what reaches them. After the loop the total is
// compared with rounds times orders, and a difference turns the run into an error. The table is
// loaded and one frame stepped before the first round, so set-up stays out of the timing.
constexpr int kOrders = 1000;
constexpr int kProducts = 50;

class CountingProcedure : public Sdk::IapNewProcedureBase {
public:
    long deliveries = 0;
    // Keys come as a list, so one call with 20 keys counts as 20 deliveries.
    bool ReceiveConsumableCommodity(Sdk::CommdityChannel, const std::vector<std::string>& keys) override {
        deliveries += static_cast<long>(keys.size());
        return true;
    }
    // Counts one delivery per call. The using declaration below keeps the base class's other
    // overloads of this name visible, which this override would otherwise hide.
    bool ReshNonConsumableState(const std::string&) override {
        ++deliveries;
        return true;
    }
    using Sdk::IapNewProcedureBase::ReshNonConsumableState;
    void ShowUnFinishOrderTips(std::function<void(int)>) override {}
    void ShowWaitLodingUI() override {}
    void CloseWaitLodingUI() override {}
};

void BM_RestoreOfAThousandOrders(benchmark::State& state) {
    engine::Debug::SetEcho(false);
    GameFramework::CLog::SetIsShowLog(false);
    GameFramework::AppSetting::MineGameName = "Arena";
    GameFramework::RegisterFrameworkTypes();
    Sdk::RegisterTypes();
    // The process id keeps two runs at the same time from sharing a data folder.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("gf-bench-restore-" + std::to_string(::getpid()));
    engine::PlayerSettings settings;
    settings.dataPath = (folder / "data").string();
    settings.persistentDataPath = (folder / "persistent").string();
    std::filesystem::create_directories(settings.persistentDataPath);
    // Held in an optional so that reset() can destroy the player before its folder is removed.
    std::optional<engine::Player> player;
    player.emplace(settings);
    auto& app = platform::android::AndroidApp::Instance();
    app.Reset();

    // Half the products are non-consumables; the store holds 1,000 paid orders of them.
    std::string table = "<Products>";
    for (int p = 0; p < kProducts; ++p)
        table += R"(<Product GameKey="k)" + std::to_string(p) + R"(" productID="p)" + std::to_string(p) + R"(" productType=")" +
                 (p % 2 ? "1" : "0") + R"("/>)";
    table += "</Products>";
    // Order o buys product o % 50, so each product has 20 orders: p7 belongs to orders 7, 57, 107
    // and so on up to 957.
    for (int o = 0; o < kOrders; ++o) app.Purchases().orders["GPA." + std::to_string(o)] = {"p" + std::to_string(o % kProducts), true};
    CountingProcedure procedure;
    procedure.OnProductTableLoaded(table);
    player->Step();

    long restores = 0;
    for (auto _ : state) {
        procedure.StartRestore();
        player->Step();  // the phone's answer arrives
        ++restores;
    }
    // Three rounds, for example, must have counted exactly 3,000.
    if (procedure.deliveries != restores * kOrders) state.SkipWithError("an order was delivered more or less than once per restore");
    state.counters["orders"] = kOrders;
    state.SetItemsProcessed(restores * kOrders);
    Sdk::IapManager::Instance()->CloseIapProcedure();
    app.Reset();
    player.reset();
    // With an error code passed in, a failed removal does not throw.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_RestoreOfAThousandOrders)->Unit(benchmark::kMillisecond);

} // namespace
