// One Player::Step with 10,000 behaviours on 10,000 objects, each Update doing a little
// arithmetic: the cost of the frame loop itself (items are behaviour updates).
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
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

} // namespace
