// Whole matches played by the bot in the built game, headless on one core: the program is run
// with --matches N and a fixed seed, and its own end-of-run lines give the frames it ran.
//   BM_ArenaMatches/N  one run of N matches (boot and exit included); counters: matches and
//                      frames per second of the run
#include "bench/ArenaProgramRun.h"

#include <benchmark/benchmark.h>

#include <regex>
#include <string>

namespace {

/// Runs the game for `matches` matches; answers the frames it ran, or -1 when it failed.
long RunMatches(const benchsupport::DataFolder& data, long matches) {
    data.Clear();  // each run starts from the first launch
    const auto out = benchsupport::RunArena("--matches " + std::to_string(matches) + " --seed 1", data.path);
    std::smatch m;
    if (!out || !std::regex_search(*out, m, std::regex(R"(\((\d+) frames run)"))) return -1;
    return std::stol(m[1]);
}

void BM_ArenaMatches(benchmark::State& state) {
    benchsupport::DataFolder data("bench_arena_matches");
    const long matches = state.range(0);
    long frames = 0;
    for (auto _ : state) {
        frames = RunMatches(data, matches);
        if (frames < 0) {
            state.SkipWithError("the game did not play its matches to the end");
            break;
        }
    }
    state.counters["matches/s"] = benchmark::Counter(static_cast<double>(matches), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

BENCHMARK(BM_ArenaMatches)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
