#pragma once
// Shared by the audio tests of every layer: generated clips and a player whose mixed output is
// captured, so tests measure what a listener would hear.
#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioCaptureSink.h"
#include "engine/audio/AudioSystem.h"
#include "engine/player/Player.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

namespace audiotest {

/// A sine tone clip owned by the asset store; peak `amplitude`, so its RMS is amplitude / sqrt(2).
inline engine::AudioClip* MakeTone(const std::string& name, float seconds, float hz = 440.0f, float amplitude = 0.5f,
                                   int channels = 1, int rate = 48000) {
    auto clip = std::make_unique<engine::AudioClip>(name);
    clip->channels = channels;
    clip->frequency = rate;
    const auto frames = static_cast<std::size_t>(seconds * static_cast<float>(rate));
    clip->samples.resize(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < frames; ++i) {
        const float v = amplitude * std::sin(2.0f * std::numbers::pi_v<float> * hz * static_cast<float>(i) / static_cast<float>(rate));
        for (int c = 0; c < channels; ++c) clip->samples[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] = v;
    }
    clip->length = static_cast<float>(frames) / static_cast<float>(rate);
    return engine::Asset::Adopt(std::move(clip));
}

/// RMS of a full-scale sine of peak `amplitude`.
inline float SineRms(float amplitude) { return amplitude / std::sqrt(2.0f); }

/// Installs a capture sink for its lifetime (frames of 1/60 s give 800 output frames each).
class CapturedOutput {
public:
    CapturedOutput() : m_sink(std::make_shared<engine::AudioCaptureSink>()) {
        engine::AudioSystem::ResetClock();
        engine::AudioSystem::SetSink(m_sink);
    }
    ~CapturedOutput() {
        engine::AudioSystem::SetSink(nullptr);
        engine::AudioSystem::ResetClock();
    }
    CapturedOutput(const CapturedOutput&) = delete;
    CapturedOutput& operator=(const CapturedOutput&) = delete;

    engine::AudioCaptureSink& Sink() const { return *m_sink; }
    /// RMS of the last `seconds` captured.
    float RecentRms(double seconds) const { return m_sink->Rms(m_sink->Seconds() - seconds, m_sink->Seconds()); }

private:
    std::shared_ptr<engine::AudioCaptureSink> m_sink;
};

} // namespace audiotest
