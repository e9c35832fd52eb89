// The shipped first-start journey played end to end by the built game: a fresh data folder,
// every step of the script, the restarts included.
//   BM_FirstStartJourney  wall time of the whole journey; counters: frames run (every process
//                         of the journey together) and frames per second
#include "bench/ArenaProgramRun.h"

#include <benchmark/benchmark.h>

#include <regex>
#include <string>

namespace {

/// Plays the journey once; answers the frames its processes ran, or -1 when it failed.
long PlayJourney(const benchsupport::DataFolder& data) {
    data.Clear();
    const auto out = benchsupport::RunArena(std::string("--script '") + GF_JOURNEY_DIR + "/first_start.journey' --seed 7", data.path);
    if (!out) return -1;
    long frames = 0;
    static const std::regex run(R"(\((\d+) frames? run)");
    for (auto it = std::sregex_iterator(out->begin(), out->end(), run); it != std::sregex_iterator(); ++it)
        frames += std::stol((*it)[1]);
    return frames;
}

void BM_FirstStartJourney(benchmark::State& state) {
    benchsupport::DataFolder data("bench_first_start_journey");
    long frames = 0;
    for (auto _ : state) {
        frames = PlayJourney(data);
        if (frames < 0) {
            state.SkipWithError("the journey did not pass");
            break;
        }
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

BENCHMARK(BM_FirstStartJourney)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
