// Opening a bundle of 1,000, 10,000 and 50,000 entries and loading one asset from it: the time
// grows with the entries (the table is read once), not with their square.
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleWriter.h"
#include "engine/assets/TextAsset.h"
#include "engine/log/Debug.h"
#include "engine/player/Player.h"

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Builds bundles of small text assets in memory and times opening them, once with a single load
// and once with a load of each entry. BundleOf makes the bytes for a size on first request and
// keeps them for the whole process, so both benchmarks share them and neither times the writing.
const std::vector<std::uint8_t>& BundleOf(int entries) {
    static std::map<int, std::vector<std::uint8_t>> bundles;
    // A new key starts as an empty vector, which means not built yet. Map nodes do not move, so
    // references returned earlier stay valid when another size is added.
    auto& bytes = bundles[entries];
    if (bytes.empty()) {
        engine::AssetBundleWriter writer;
        for (int i = 0; i < entries; ++i) writer.AddAsset(engine::TextAsset("asset_" + std::to_string(i), "text"));
        bytes = writer.ToBytes();
    }
    return bytes;
}

void BM_OpenAndLoadOneAsset(benchmark::State& state) {
    engine::Player player;
    const int entries = static_cast<int>(state.range(0));
    const auto& bytes = BundleOf(entries);
    // The last asset added, asset_999 for 1000 entries.
    const std::string last = "asset_" + std::to_string(entries - 1);
    for (auto _ : state) {
        auto bundle = engine::AssetBundle::LoadFromMemory(bytes);
        benchmark::DoNotOptimize(bundle->LoadAsset<engine::TextAsset>(last));
        // Unloading happens inside the loop, so its time is part of the result.
        bundle->Unload(true);
    }
    state.SetComplexityN(entries);
    state.counters["entries"] = entries;
}
BENCHMARK(BM_OpenAndLoadOneAsset)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_LoadEveryAsset(benchmark::State& state) {
    engine::Player player;
    const int entries = static_cast<int>(state.range(0));
    const auto& bytes = BundleOf(entries);
    for (auto _ : state) {
        auto bundle = engine::AssetBundle::LoadFromMemory(bytes);
        for (const auto& entry : bundle->Entries()) benchmark::DoNotOptimize(bundle->LoadAsset(entry.name, entry.kind));
        bundle->Unload(true);
    }
    // The entry count is the N of the complexity fit; a lookup that scanned the table for each
    // load would show up here as quadratic growth.
    state.SetComplexityN(entries);
}
BENCHMARK(BM_LoadEveryAsset)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
