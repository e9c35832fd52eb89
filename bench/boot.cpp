// The classic boot of the built game, whole, beside its floor: the same reads of the bundle
// index, the manifest bundle and the configuration bundle, the decipher of the configuration
// bundle and the parse of its tables, with nothing else around them.
//   BM_ClassicBootProcess  runs the game program until it reaches the game's start and quits
//                          (no matches)
//                          (process start, dynamic loading and exit included)
//   BM_BootFloor           the reads, decipher and parse in this process
#include "engine/assets/AssetBundle.h"
#include "engine/assets/TextAsset.h"
#include "framework/data/ConfigTableText.h"
#include "framework/resources/BundleForms.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

using GameFramework::BundleForms;
using GameFramework::BundleStoredForm;
using GameFramework::ConfigTableText;

const std::string kBundleFolder = std::string(GF_ARENA_DATA_DIR) + "/StreamingAssets/Android/Arena";

/// A temporary data folder for the runs of the game.
struct DataFolder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("bench_boot_" + std::to_string(::getpid()));
    DataFolder() { std::filesystem::create_directories(path); }
    ~DataFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

/// Runs the game program to the game's start; answers its exit status (-1 when it did not run).
int RunGame(const std::string& dataDir) {
    std::vector<std::string> args{GF_ARENA_EXE, "--matches", "0", "--data-dir", dataDir};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, GF_ARENA_EXE, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void BM_ClassicBootProcess(benchmark::State& state) {
    DataFolder data;
    for (auto _ : state) {
        if (const int status = RunGame(data.path.string()); status != 0) {
            state.SkipWithError(("the game exited with " + std::to_string(status)).c_str());
            break;
        }
    }
}

void BM_BootFloor(benchmark::State& state) {
    std::size_t tables = 0;
    for (auto _ : state) {
        const auto index = BundleForms::ReadAllBytes(kBundleFolder + "/ABFiles.txt");
        const auto manifest = BundleForms::ReadAllBytes(kBundleFolder + "/Arena");
        benchmark::DoNotOptimize(index.data());
        benchmark::DoNotOptimize(manifest.data());
        const auto config = BundleForms::ReadFile(BundleStoredForm::ClassicWholeFile, "data/config.pakx",
                                                  kBundleFolder + "/data/config.pakx");
        auto bundle = config.ok ? engine::AssetBundle::LoadFromMemory(config.bytes) : nullptr;
        if (!bundle) {
            state.SkipWithError("the configuration bundle does not open");
            break;
        }
        tables = 0;
        for (const std::string& name : bundle->GetAllAssetNames()) {
            const auto* text = bundle->LoadAsset<engine::TextAsset>(name);
            if (!text) continue;
            // JSON tables in their wrapper form; the tips are "^"-separated records.
            try {
                auto rows = ConfigTableText::Parse(text->GetText(), GameFramework::ConfigTextForm::Wrapper);
                benchmark::DoNotOptimize(rows);
            } catch (const GameFramework::ConfigTableError&) {
                auto records = ConfigTableText::ParseRawRecords(name, text->GetText());
                benchmark::DoNotOptimize(records);
            }
            ++tables;
        }
    }
    state.counters["tables"] = static_cast<double>(tables);
}

} // namespace

BENCHMARK(BM_ClassicBootProcess)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BootFloor)->Unit(benchmark::kMillisecond);
