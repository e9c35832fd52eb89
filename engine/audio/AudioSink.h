#pragma once

#include <span>

namespace engine {

/// Receives the mixed output: interleaved stereo floats at the mixer's output rate.
class AudioSink {
public:
    virtual ~AudioSink() = default;
    virtual void Write(std::span<const float> stereo, int frequency) = 0;
};

} // namespace engine
