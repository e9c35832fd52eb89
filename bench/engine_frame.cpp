// One Player::Step with 10,000 behaviours on 10,000 objects, each Update doing a little
// arithmetic: the cost of the frame loop itself (items are behaviour updates). A second
// benchmark keeps 1,000 live behaviours beside many that are not (objects deactivated, or
// components disabled): the frame should cost what the live ones cost.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/player/Player.h"
#include "engine/time/Time.h"

#include <benchmark/benchmark.h>

namespace {

class Spinner : public engine::Behaviour {
public:
    float speed = 1.0f;  ///< degrees per second
    float angle = 0.0f;  ///< degrees, kept in [0, 360)

protected:
    void Update() override {
        angle += speed * engine::Time::DeltaTime();
        if (angle >= 360.0f) angle -= 360.0f;
    }
};

void BM_PlayerStep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Player player(engine::PlayerSettings{.frameSeconds = 1.0f / 60.0f});
    for (int i = 0; i < count; ++i)
        engine::GameObject::Create("Spinner")->AddComponent<Spinner>()->speed = 90.0f + static_cast<float>(i % 7);
    player.Step();  // every Start runs here, outside the measured frames

    for (auto _ : state) player.Step();

    state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(BM_PlayerStep)->Arg(10000)->Unit(benchmark::kMicrosecond);

/// range(0): live behaviours; range(1): idle ones; range(2): 0 idle by deactivated objects, 1 by
/// disabled components (their objects stay active).
void BM_PlayerStepBesideIdle(benchmark::State& state) {
    const int live = static_cast<int>(state.range(0));
    const int idle = static_cast<int>(state.range(1));
    const bool byComponent = state.range(2) != 0;
    engine::Player player(engine::PlayerSettings{.frameSeconds = 1.0f / 60.0f});
    // Idle and live interleave, as a match's leftovers sit among the objects still playing.
    const int total = live + idle;
    int madeLive = 0;
    for (int i = 0; i < total; ++i) {
        const bool isLive = static_cast<long long>(madeLive) * total < static_cast<long long>(i + 1) * live && madeLive < live;
        engine::GameObject* go = engine::GameObject::Create("Spinner");
        auto* spinner = go->AddComponent<Spinner>();
        spinner->speed = 90.0f + static_cast<float>(i % 7);
        if (isLive) {
            ++madeLive;
        } else if (byComponent) {
            spinner->SetEnabled(false);
        } else {
            go->SetActive(false);
        }
    }
    player.Step();

    for (auto _ : state) player.Step();

    state.SetItemsProcessed(state.iterations() * live);
    state.counters["idle"] = static_cast<double>(idle);
}

BENCHMARK(BM_PlayerStepBesideIdle)
    ->ArgsProduct({{1000}, {0, 10000, 100000}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

} // namespace
