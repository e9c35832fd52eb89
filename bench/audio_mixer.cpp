// The software mixer: one second of 48 kHz stereo from 32 playing sources, in frames of 1/60 s.
// The "realtime" counter is seconds of audio mixed per second of wall time: far above 1.
#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/player/Player.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// Mixes looping sine clips of differing channel count, sample rate, pitch and spatial blend, and
// compares the audio produced with the wall time spent. The player is created before the sources,
// and each source takes a clip from Tone, which gives ownership of it to the engine. Setup stays
// outside the measured loop.
engine::AudioClip* Tone(int i) {
    auto clip = std::make_unique<engine::AudioClip>("tone" + std::to_string(i));
    clip->channels = 1 + (i % 2);
    clip->frequency = i % 3 == 0 ? 44100 : 48000;
    // Two seconds of interleaved samples, to agree with length below: Tone(0) is mono at 44100 Hz,
    // so it gets 88200 values.
    clip->samples.resize(static_cast<std::size_t>(clip->frequency * clip->channels) * 2);
    for (std::size_t k = 0; k < clip->samples.size(); ++k) clip->samples[k] = 0.1f * std::sin(0.01f * static_cast<float>(k * (i + 1)));
    clip->length = 2.0f;
    return engine::Asset::Adopt(std::move(clip));
}

void BM_MixThirtyTwoSourcesForOneSecond(benchmark::State& state) {
    engine::Player player;
    for (int i = 0; i < 32; ++i) {
        auto* s = engine::GameObject::Create("s")->AddComponent<engine::AudioSource>();
        s->SetPlayOnAwake(false);
        s->SetClip(Tone(i));
        // Without looping, a source at the highest pitch, 2.05, would use up its two-second clip
        // within one second of output.
        s->SetLoop(true);
        s->SetPitch(0.5f + 0.05f * static_cast<float>(i));
        s->SetSpatialBlend(i % 2 == 0 ? 0.0f : 1.0f);
        s->Play();
    }
    std::vector<float> buffer(2 * 800);
    double wall = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < 60; ++frame) engine::AudioSystem::Mix(buffer, 800);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(buffer.data());
    }
    // Each iteration mixes one second, so 50 iterations in 0.5 s of wall time give 100.
    state.counters["realtime"] = benchmark::Counter(static_cast<double>(state.iterations()) / wall);
}
BENCHMARK(BM_MixThirtyTwoSourcesForOneSecond)->Unit(benchmark::kMillisecond);

} // namespace
