// The effects module: 1,000 effects shown and closed (table lookup, effect objects, registry;
// the template loads are started and given up with the effects).
#include "engine/player/Player.h"
#include "framework/effects_audio/EffectModule.h"
#include "framework/startup/RegisterTypes.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ShowAndCloseAThousandEffects(benchmark::State& state) {
    engine::Player player;
    GameFramework::RegisterFrameworkTypes();
    GameFramework::EffectModule module;
    module.Init({});
    std::map<int, std::shared_ptr<GameFramework::EffectData>> table;
    for (int id = 1; id <= 4; ++id) {
        auto row = std::make_shared<GameFramework::EffectData>();
        row->id = id;
        row->type = id == 4 ? 3 : 0;
        row->res = "Missing";
        table[id] = row;
    }
    module.SetEffectData(table);
    std::vector<int> uids(1000);
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) uids[static_cast<std::size_t>(i)] = module.Show(1 + i % 4, nullptr);
        for (int uid : uids) module.Close(uid);
        player.Step();
    }
    module.Shutdown();
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ShowAndCloseAThousandEffects)->Unit(benchmark::kMillisecond);

} // namespace
