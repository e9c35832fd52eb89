// Cost of one analytics event from the game's call to the phone's record of it, with the log
// switched off as in a release build, and of writing the largest and the smallest event class as JSON.
#include "engine/log/Debug.h"
#include "engine/player/Player.h"
#include "framework/data/AppSetting.h"
#include "framework/kernel/CLog.h"
#include "platform/android/AndroidApp.h"
#include "sdk/report/ReportManager.h"
#include "sdk/report/events/ReportEvents.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

namespace {

struct FillAll {
    void operator()(std::string_view, const std::string& v) const { const_cast<std::string&>(v) = "value"; }
    void operator()(std::string_view, const std::optional<int>& v) const { const_cast<std::optional<int>&>(v) = 12345; }
};

void BM_EventFromGameToPhone(benchmark::State& state) {
    engine::Debug::SetEcho(false);
    GameFramework::CLog::SetIsShowLog(false);
    GameFramework::AppSetting::MineGameName = "Arena";
    std::optional<engine::Player> player;
    player.emplace(engine::PlayerSettings{});
    auto* report = Sdk::ReportManager::Instance();
    auto& app = platform::android::AndroidApp::Instance();
    app.ClearCalls();
    app.ClearEvents();
    std::size_t recorded = 0;
    for (auto _ : state) {
        report->NewReportVideoShow("revive", "p1", "p2");
        if (app.Events().size() > 4096) {
            recorded += app.Events().size();
            app.ClearEvents();
            app.ClearCalls();
        }
    }
    recorded += app.Events().size();
    if (recorded < static_cast<std::size_t>(state.iterations())) state.SkipWithError("the phone did not record every event");
    app.ClearCalls();
    app.ClearEvents();
    player.reset();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EventFromGameToPhone);

// Writes `report` as JSON once an iteration.
template <class Event>
void ToJsonLoop(benchmark::State& state, const Event& report) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string json = report.ToJson();
        bytes += json.size();
        benchmark::DoNotOptimize(json.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}

void BM_ToJsonLargestEvent(benchmark::State& state) {
    Sdk::game_complete report;
    report.game_name = "Arena";
    FillAll fill;
    report.VisitProperties(fill);
    ToJsonLoop(state, report);
}
BENCHMARK(BM_ToJsonLargestEvent);

// The class without keys of its own: only `game_name` is written.
void BM_ToJsonSmallestEvent(benchmark::State& state) {
    Sdk::user_level_update report;
    report.game_name = "Arena";
    ToJsonLoop(state, report);
}
BENCHMARK(BM_ToJsonSmallestEvent);

} // namespace
