// Whole matches played by the bot in the built game, headless on one core: the program is run
// with --matches N and a fixed seed, and its own end-of-run lines give the frames it ran.
//   BM_ArenaMatches/N  one run of N matches (boot and exit included); counters: matches and
//                      frames per second of the run
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <unistd.h>

namespace {

/// A temporary data folder for the runs of the game.
struct DataFolder {
    std::filesystem::path path = std::filesystem::temp_directory_path() / ("bench_arena_matches_" + std::to_string(::getpid()));
    DataFolder() { std::filesystem::create_directories(path); }
    ~DataFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

/// Runs the game for `matches` matches; answers the frames it ran, or -1 when it failed.
long RunMatches(const std::string& dataDir, long matches) {
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);  // each run starts from the first launch
    const std::string command = std::string("'") + GF_ARENA_EXE + "' --matches " + std::to_string(matches) +
                                " --seed 1 --data-dir '" + dataDir + "' 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return -1;
    std::string out;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    if (::pclose(pipe) != 0) return -1;
    std::smatch m;
    if (!std::regex_search(out, m, std::regex(R"(\((\d+) frames run)"))) return -1;
    return std::stol(m[1]);
}

void BM_ArenaMatches(benchmark::State& state) {
    DataFolder data;
    const long matches = state.range(0);
    long frames = 0;
    for (auto _ : state) {
        frames = RunMatches(data.path.string(), matches);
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
