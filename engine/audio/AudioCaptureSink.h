#pragma once

#include "engine/audio/AudioSink.h"

#include <vector>

namespace engine {

/// Keeps the whole stream in memory, so tests and tools can measure it.
class AudioCaptureSink : public AudioSink {
public:
    void Write(std::span<const float> stereo, int frequency) override;

    /// Every sample so far, interleaved left, right.
    const std::vector<float>& Samples() const { return m_samples; }
    int Frequency() const { return m_frequency; }
    /// Seconds of audio received.
    double Seconds() const;
    /// Root mean square over both channels between the two times (seconds); 0 for an empty span.
    float Rms(double from, double to) const;
    /// Largest absolute sample between the two times.
    float Peak(double from, double to) const;
    /// Root mean square of one channel (0 left, 1 right) between the two times.
    float ChannelRms(int channel, double from, double to) const;
    void Clear() { m_samples.clear(); }

private:
    std::vector<float> m_samples;
    int m_frequency = 48000;
};

} // namespace engine
