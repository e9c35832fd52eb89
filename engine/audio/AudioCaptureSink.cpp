/*
 * Appends each written block to one growing buffer and measures time windows of it. The measures
 * turn seconds into frame indices through Frames, which applies the rate of the latest Write to
 * the whole buffer.
 */
#include "engine/audio/AudioCaptureSink.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AudioCaptureSink::Write(std::span<const float> stereo, int frequency) {
    m_frequency = frequency;
    m_samples.insert(m_samples.end(), stereo.begin(), stereo.end());
}

double AudioCaptureSink::Seconds() const { return static_cast<double>(m_samples.size() / 2) / m_frequency; }

namespace {
std::pair<std::size_t, std::size_t> Frames(const std::vector<float>& s, int rate, double from, double to) {
    const std::size_t count = s.size() / 2;
    // Clamping before the cast keeps negative or overlong times inside the buffer: at 48000 Hz
    // with one second stored, 0.5 to 2.0 gives frames 24000 to 48000.
    const auto a = static_cast<std::size_t>(std::clamp(from * rate, 0.0, static_cast<double>(count)));
    const auto b = static_cast<std::size_t>(std::clamp(to * rate, 0.0, static_cast<double>(count)));
    // A reversed window becomes empty, so b - a cannot wrap below zero.
    return {a, std::max(a, b)};
}
} // namespace

float AudioCaptureSink::Rms(double from, double to) const {
    auto [a, b] = Frames(m_samples, m_frequency, from, to);
    if (a == b) return 0.0f;
    double sum = 0.0;
    for (std::size_t i = 2 * a; i < 2 * b; ++i) sum += static_cast<double>(m_samples[i]) * m_samples[i];
    return static_cast<float>(std::sqrt(sum / static_cast<double>(2 * (b - a))));
}

float AudioCaptureSink::ChannelRms(int channel, double from, double to) const {
    auto [a, b] = Frames(m_samples, m_frequency, from, to);
    if (a == b) return 0.0f;
    double sum = 0.0;
    for (std::size_t i = a; i < b; ++i) {
        // The lowest bit alone picks the channel, so 2 reads left and 3 reads right.
        const float v = m_samples[2 * i + static_cast<std::size_t>(channel & 1)];
        sum += static_cast<double>(v) * v;
    }
    return static_cast<float>(std::sqrt(sum / static_cast<double>(b - a)));
}

float AudioCaptureSink::Peak(double from, double to) const {
    auto [a, b] = Frames(m_samples, m_frequency, from, to);
    float peak = 0.0f;
    for (std::size_t i = 2 * a; i < 2 * b; ++i) peak = std::max(peak, std::abs(m_samples[i]));
    return peak;
}

} // namespace engine
