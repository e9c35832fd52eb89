// The testers' debugger overlay, on in a test build, on the first scene's object:
//   BM_OverlayFullWindowPass/N  one GUI pass of the full window showing the log viewer with N
//                               captured messages (items are passes)
//   BM_OverlayIconPass          one GUI pass of the frame-rate icon, the overlay's look while
//                               a tester plays (items are passes)
//   BM_OverlayCaptureFromWorker one engine log line written on a worker thread and captured by
//                               the log viewer (items are messages; drained every 1,000)
//   BM_OverlayCaptureStaysFlat/N/On  N million log lines (a frame every 1,000) with the overlay
//                               on and the log page shown (On 1), or in a release build with
//                               the overlay off (On 0); counters: messages listed and waiting,
//                               megabytes counted, the process's resident memory after the run
// bench_match_frame gives the frame time of a match to set these beside.
#include "debug/debugger/DebuggerSystem.h"
#include "debug/debugger/RegisterTypes.h"
#include "debug/debugger/ReporterWindow.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/imgui/GuiPass.h"
#include "engine/log/Debug.h"
#include "engine/player/Player.h"
#include "framework/kernel/CLog.h"
#include "framework/startup/RegisterTypes.h"
#include "platform/android/AndroidApp.h"
#include "sdk/hub/ROZOVAZadezev.h"
#include "sdk/start/FrameworkBridge.h"
#include "sdk/start/RegisterTypes.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

namespace {

using CommonGameModule::Debugger::DebuggerSystem;
using CommonGameModule::Debugger::ReporterWindow;

/// A player with the SDK as a test (or release) build and the overlay on a scene object, its
/// first frame run.
struct OverlayWorld {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("gf-bench-overlay-" + std::to_string(::getpid()));
    std::unique_ptr<engine::Player> player;
    DebuggerSystem* overlay = nullptr;

    explicit OverlayWorld(bool debugBuild = true) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "data" / "StreamingAssets");
        std::filesystem::create_directories(folder / "persistent");
        engine::PlayerSettings settings;
        settings.dataPath = (folder / "data").string();
        settings.persistentDataPath = (folder / "persistent").string();
        player = std::make_unique<engine::Player>(settings);
        GameFramework::RegisterFrameworkTypes();
        Sdk::RegisterTypes();
        Sdk::InstallFrameworkBridge();
        CommonGameModule::Debugger::RegisterDebuggerTypes();
        platform::android::AndroidApp::Instance().Profile().SetFact("isDebugVersion", debugBuild);
        engine::Debug::SetEcho(false);
        Sdk::ROZOVAZadezev::InitSDK();
        player->Step();
        engine::SceneManager::RegisterScene("OverlayBench", [](engine::Scene& scene) {
            scene.CreateGameObject("Debugger")->AddComponent<DebuggerSystem>();
        });
        engine::SceneManager::LoadScene("OverlayBench");
        player->Step();
        overlay = DebuggerSystem::I();
    }
    ~OverlayWorld() {
        player.reset();
        engine::Debug::SetEcho(true);
        std::filesystem::remove_all(folder);
    }
    bool Ok() const { return overlay && overlay->ActiveWindow(); }
};

long ResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

void BM_OverlayFullWindowPass(benchmark::State& state) {
    OverlayWorld world;
    if (!world.Ok()) {
        state.SkipWithError("the overlay did not switch on");
        return;
    }
    ReporterWindow& viewer = world.overlay->ConsoleWindow();
    for (int i = 0; i < state.range(0); ++i) {
        const std::string text = "round " + std::to_string(i % 500) + " hero hit by ball " + std::to_string(i);
        if (i % 10 == 0) engine::Debug::LogError(text);
        else if (i % 5 == 0) engine::Debug::LogWarning(text);
        else engine::Debug::Log(text);
    }
    world.overlay->ShowFullWindow(true);
    world.player->Step();  // drains the messages into the list
    if (viewer.Logs().size() < static_cast<std::size_t>(state.range(0))) {
        state.SkipWithError("the messages were not captured");
        return;
    }
    for (auto _ : state) engine::imgui::GuiPass::Run();
    state.SetItemsProcessed(state.iterations());
    state.counters["messages"] = static_cast<double>(viewer.Logs().size());
}

void BM_OverlayIconPass(benchmark::State& state) {
    OverlayWorld world;
    if (!world.Ok() || world.overlay->ShowFullWindow()) {
        state.SkipWithError("the overlay does not show its icon");
        return;
    }
    for (auto _ : state) engine::imgui::GuiPass::Run();
    state.SetItemsProcessed(state.iterations());
}

void BM_OverlayCaptureFromWorker(benchmark::State& state) {
    OverlayWorld world;
    if (!world.Ok()) {
        state.SkipWithError("the overlay did not switch on");
        return;
    }
    ReporterWindow& viewer = world.overlay->ConsoleWindow();
    const std::string text = "worker: loaded chunk 12 of the arena in 3 ms";
    std::int64_t written = 0;
    // The worker writes while this thread only waits: real time is the worker's, its start included.
    for (auto _ : state) {
        std::thread worker([&] {
            for (int i = 0; i < 1000; ++i) engine::Debug::Log(text);
        });
        worker.join();
        written += 1000;
        state.PauseTiming();
        world.player->Step();  // the frame's drain, outside the timing
        state.ResumeTiming();
    }
    state.SetItemsProcessed(written);
    state.counters["kept"] = static_cast<double>(viewer.Logs().size());
}

void BM_OverlayCaptureStaysFlat(benchmark::State& state) {
    const bool on = state.range(1) != 0;
    OverlayWorld world(on);
    if (!world.overlay || world.overlay->ActiveWindow() != on) {
        state.SkipWithError("the overlay is not in the asked state");
        return;
    }
    ReporterWindow& viewer = world.overlay->ConsoleWindow();
    if (on) world.overlay->ShowFullWindow(true);
    const long total = state.range(0) * 1000000;
    for (auto _ : state) {
        for (long i = 0; i < total; ++i) {
            engine::Debug::Log("match " + std::to_string(i / 1000) + " line " + std::to_string(i));
            if (i % 1000 == 999) world.player->Step();
        }
    }
    state.SetItemsProcessed(state.iterations() * total);
    state.counters["listed"] = static_cast<double>(viewer.Logs().size());
    state.counters["waiting"] = static_cast<double>(viewer.PendingCount());
    state.counters["MB counted"] = static_cast<double>(viewer.TotalMemUsage() + viewer.PendingMemUsage());
    state.counters["RSS MB"] = static_cast<double>(ResidentKb()) / 1024.0;
}

} // namespace

BENCHMARK(BM_OverlayFullWindowPass)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OverlayIconPass)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OverlayCaptureFromWorker)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_OverlayCaptureStaysFlat)
    ->Args({1, 1})
    ->Args({4, 1})
    ->Args({1, 0})
    ->Args({4, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
