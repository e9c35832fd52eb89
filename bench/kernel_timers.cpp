// One TimeModule::Update with 10,000 active timers of every family: deadlines with an
// every-second handler, every-second handlers, millisecond countdowns, loop timers and frame
// timers. The wall clock advances 16 ms per update by hand; no timer completes.

#include "engine/log/Debug.h"
#include "engine/player/Player.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/TimeModule.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>

namespace {

using namespace std::chrono;

void BM_TimeModuleUpdate(benchmark::State& state) {
    const int total = static_cast<int>(state.range(0));
    auto now = std::make_shared<system_clock::time_point>(sys_days{year{2024} / 3 / 10} + hours{12});
    engine::WallClock::SetSource([now] { return *now; });
    engine::Debug::SetEcho(false);
    // Creation logs one information line per loop timer; the tick itself logs nothing.
    GameFramework::CLog::ActiveLogTag(GameFramework::CLog::DefaultActiveTags & ~GameFramework::LogTAG::Time);

    engine::Player player;
    player.Step(1.0f / 60.0f);
    GameFramework::TimeModule time;
    time.Init({});
    time.Update(0, 0);

    std::int64_t calls = 0;
    const int perFamily = total / 5;
    for (int i = 0; i < perFamily; ++i) {
        time.SetCountDown(86400 + i, [&](int) { ++calls; }, [&](int, int) { ++calls; });
        time.SetEverySecond([&](int, int) { ++calls; }, 1 + i % 5);
        time.SetCountDownByMillisecond(3'600'000 + i, [&](int) { ++calls; }, [&](int, int) { ++calls; });
        time.AddLoopTimer(1 + i % 30, false, [&](int) { ++calls; }, true, i % 2 == 0);
        time.AddFrameTimer(3600.0f + static_cast<float>(i), i % 2 == 0, [&] { ++calls; }, [&](float) { ++calls; });
    }
    const float dt = engine::Time::DeltaTime();
    const float realDt = engine::Time::UnscaledDeltaTime();
    *now += milliseconds{16};
    time.Update(dt, realDt);  // pending loop and frame timers enter their tables here

    for (auto _ : state) {
        *now += milliseconds{16};
        time.Update(dt, realDt);
    }
    benchmark::DoNotOptimize(calls);
    state.counters["timers"] = static_cast<double>(perFamily * 5);
    state.counters["callbacks/update"] =
        benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kAvgIterations);

    time.Shutdown();
    engine::WallClock::SetSource({});
    GameFramework::CLog::ActiveLogTag(GameFramework::CLog::DefaultActiveTags);
    engine::Debug::SetEcho(true);
}
BENCHMARK(BM_TimeModuleUpdate)->Arg(10'000)->Unit(benchmark::kMicrosecond);

} // namespace
