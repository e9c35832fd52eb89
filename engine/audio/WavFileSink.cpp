/*
 * Streams interleaved stereo floats into a 16-bit WAV through libsndfile; a null handle, after a
 * failed open or Close, turns Write into a no-op.
 */
#include "engine/audio/WavFileSink.h"

#include <sndfile.h>

namespace engine {

WavFileSink::WavFileSink(const std::string& path, int frequency) {
    SF_INFO info{};
    info.channels = 2;
    info.samplerate = frequency;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    m_file = sf_open(path.c_str(), SFM_WRITE, &info);
    // Clipping limits samples beyond full scale, which could otherwise wrap around in the 16-bit
    // conversion.
    if (!m_file) m_error = path + ": " + sf_strerror(nullptr);
    else sf_command(m_file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
}

WavFileSink::~WavFileSink() { Close(); }

void WavFileSink::Close() {
    if (m_file) sf_close(m_file);
    m_file = nullptr;
}

void WavFileSink::Write(std::span<const float> stereo, int /*frequency*/) {
    if (!m_file) return;
    sf_writef_float(m_file, stereo.data(), static_cast<sf_count_t>(stereo.size() / 2));
}

} // namespace engine
