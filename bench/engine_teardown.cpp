// Teardown of N objects against their creation: destroying every object and letting the frame's
// deferred destruction run, and destroying them at once. Both should grow linearly
// (items are objects).
#include "engine/core/GameObject.h"
#include "engine/player/Player.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// Measures batches of bare game objects under a live player, with one batch made and destroyed per
// iteration so that none piles up. The vector holds plain pointers that dangle once the batch is
// destroyed, so it is rebuilt each time. Whichever half of the cycle is not being measured sits
// between PauseTiming and ResumeTiming.
std::vector<engine::GameObject*> CreateObjects(int count) {
    std::vector<engine::GameObject*> objects;
    objects.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) objects.push_back(engine::GameObject::Create("Object"));
    return objects;
}

void BM_CreateObjects(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Player player(engine::PlayerSettings{.frameSeconds = 1.0f / 60.0f});
    for (auto _ : state) {
        std::vector<engine::GameObject*> objects = CreateObjects(count);
        benchmark::DoNotOptimize(objects.data());
        state.PauseTiming();
        // Destroyed at once because no frame is stepped here, so deferred destruction would never
        // get its turn.
        for (engine::GameObject* go : objects) engine::Object::DestroyImmediate(go);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.SetComplexityN(count);
}

void BM_DestroyObjectsAtEndOfFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Player player(engine::PlayerSettings{.frameSeconds = 1.0f / 60.0f});
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<engine::GameObject*> objects = CreateObjects(count);
        // Gives the new objects their first frame untimed, leaving the measured part with the
        // Destroy calls and one closing frame.
        player.Step();
        state.ResumeTiming();
        for (engine::GameObject* go : objects) engine::Object::Destroy(go);
        player.Step();  // the deferred destruction runs at the end of this frame
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.SetComplexityN(count);
}

// Goes from the oldest object to the newest without stepping a frame, so the time is that of the
// immediate calls alone.
void BM_DestroyObjectsInCreationOrder(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Player player(engine::PlayerSettings{.frameSeconds = 1.0f / 60.0f});
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<engine::GameObject*> objects = CreateObjects(count);
        state.ResumeTiming();
        for (engine::GameObject* go : objects) engine::Object::DestroyImmediate(go);
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.SetComplexityN(count);
}

} // namespace

// Runs 1,000, 10,000 and 100,000 objects and fits the times to a line using the N given to
// SetComplexityN. Quadratic growth would show as a poor fit, with ten times the objects taking
// about a hundred times as long.
BENCHMARK(BM_CreateObjects)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_DestroyObjectsAtEndOfFrame)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_DestroyObjectsInCreationOrder)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
