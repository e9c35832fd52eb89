#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

/// Sound files in memory, through libsndfile: WAV (16-bit PCM) and Ogg Vorbis.
class SoundFile {
public:
    enum class Format { Wav, OggVorbis };

    SoundFile() = delete;

    /// True when `bytes` start like a WAV or an Ogg file.
    static bool LooksLikeSoundFile(std::span<const std::uint8_t> bytes);
    /// The clip held in `bytes`, samples decoded to interleaved floats; null with `error` set when
    /// the file cannot be read.
    static std::unique_ptr<AudioClip> Decode(const std::string& name, std::span<const std::uint8_t> bytes, std::string& error);
    /// `samples` (interleaved, -1..1) as a file of that format; empty with `error` set on failure.
    static std::vector<std::uint8_t> Encode(std::span<const float> samples, int channels, int frequency, Format format,
                                            std::string& error);
};

} // namespace engine
