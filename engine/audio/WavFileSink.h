#pragma once

#include "engine/audio/AudioSink.h"

#include <string>

struct sf_private_tag;

namespace engine {

/// Writes the stream to a 16-bit stereo WAV file; the file is complete once the sink is
/// destroyed or closed.
class WavFileSink : public AudioSink {
public:
    /// Opens `path` for writing at `frequency`; IsOpen tells whether that worked (Error why not).
    WavFileSink(const std::string& path, int frequency);
    ~WavFileSink() override;
    WavFileSink(const WavFileSink&) = delete;
    WavFileSink& operator=(const WavFileSink&) = delete;

    bool IsOpen() const { return m_file != nullptr; }
    const std::string& Error() const { return m_error; }
    /// Finishes the file; later writes are dropped.
    void Close();
    void Write(std::span<const float> stereo, int frequency) override;

private:
    sf_private_tag* m_file = nullptr;
    std::string m_error;
};

} // namespace engine
