// A long run of whole matches in the built game: whether the thousandth match costs what the
// first did. The program plays --matches N --revive decline with a fixed seed; each of its
// result lines is timed as it arrives, and the process's peak memory is read when the 100th
// and the last match end.
//   BM_ArenaMatchDrift/N  counters: total seconds, matches per second, seconds of matches 2-101 and
//                         of the last 100, their ratio, peak memory (MB) after 100 and
//                         after N matches, and its growth between them; the label sets them
//                         against the goals (under 20 s, last/first within 10%, under 2 MB growth)
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

/// Peak resident memory of process `pid` in MB (VmHWM), or -1.
double PeakMb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return -1;
}

struct DriftRun {
    bool ok = false;
    double totalSeconds = 0;
    std::vector<double> matchEnds;  ///< seconds since the start, one per finished match
    double peakAfter100 = -1;
    double peakAtEnd = -1;
};

DriftRun RunMatches(const std::filesystem::path& dataDir, long matches) {
    DriftRun run;
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
    int out[2];
    if (::pipe(out) != 0) return run;
    const std::string count = std::to_string(matches), dir = dataDir.string();
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], 1);
        ::close(out[0]);
        ::close(out[1]);
        std::freopen("/dev/null", "w", stderr);
        ::execl(GF_ARENA_EXE, GF_ARENA_EXE, "--matches", count.c_str(), "--revive", "decline", "--seed", "1", "--data-dir",
                dir.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    FILE* lines = ::fdopen(out[0], "r");
    char buffer[1024];
    while (lines && std::fgets(buffer, sizeof buffer, lines)) {
        if (std::string(buffer).rfind("match ", 0) != 0) continue;
        run.matchEnds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (run.matchEnds.size() == 100) run.peakAfter100 = PeakMb(pid);
        if (static_cast<long>(run.matchEnds.size()) == matches) run.peakAtEnd = PeakMb(pid);
    }
    if (lines) std::fclose(lines);
    int status = 0;
    ::waitpid(pid, &status, 0);
    run.totalSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && static_cast<long>(run.matchEnds.size()) == matches;
    return run;
}

void BM_ArenaMatchDrift(benchmark::State& state) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / ("bench_arena_drift_" + std::to_string(::getpid()));
    const long matches = state.range(0);
    DriftRun run;
    for (auto _ : state) {
        run = RunMatches(data, matches);
        if (!run.ok) {
            state.SkipWithError("the game did not play its matches to the end");
            break;
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
    if (!run.ok || run.matchEnds.size() < 200) return;
    const auto& ends = run.matchEnds;
    // Windows of 100 matches from one match end to another, so the boot is in neither.
    const double first100 = ends[100] - ends[0];
    const double last100 = ends.back() - ends[ends.size() - 101];
    state.counters["total_s"] = run.totalSeconds;
    state.counters["matches/s"] = static_cast<double>(matches) / run.totalSeconds;
    state.counters["first100_s"] = first100;
    state.counters["last100_s"] = last100;
    state.counters["last/first"] = last100 / first100;
    state.counters["peakMB@100"] = run.peakAfter100;
    state.counters["peakMB@end"] = run.peakAtEnd;
    const double growth = run.peakAtEnd - run.peakAfter100;
    state.counters["growthMB"] = growth;
    const auto mark = [](bool met) { return met ? "met" : "MISSED"; };
    char label[160];
    std::snprintf(label, sizeof label, "goals: total<20s %s, last/first<=1.10 %s, growth<2MB %s",
                  mark(run.totalSeconds < 20.0), mark(last100 / first100 <= 1.10), mark(growth < 2.0));
    state.SetLabel(label);
}

} // namespace

BENCHMARK(BM_ArenaMatchDrift)->Arg(1000)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);
