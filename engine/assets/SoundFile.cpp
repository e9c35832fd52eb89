/*
 * Decodes sound bytes to interleaved float samples and encodes them back, with libsndfile working
 * on a byte vector instead of a disk file. Decode and Encode each keep a MemoryFile on the stack
 * and pass its address as the user pointer that the callbacks cast back, so it must outlive the
 * SNDFILE handle. Both refuse formats outside the same channel and rate limits and report failure
 * through the error string.
 */
#include "engine/assets/SoundFile.h"

#include "engine/assets/AudioClip.h"

#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace engine {

namespace {

/// A growable byte buffer libsndfile reads from and writes to.
struct MemoryFile {
    std::vector<std::uint8_t> bytes;
    sf_count_t at = 0;
};

sf_count_t Length(void* user) { return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->bytes.size()); }

sf_count_t Seek(sf_count_t offset, int whence, void* user) {
    auto* f = static_cast<MemoryFile*>(user);
    sf_count_t base = whence == SEEK_CUR ? f->at : whence == SEEK_END ? static_cast<sf_count_t>(f->bytes.size()) : 0;
    // Clamped at the start but not at the end: a position past the end is kept, where Read yields
    // nothing and Write first grows the buffer.
    f->at = std::max<sf_count_t>(0, base + offset);
    return f->at;
}

sf_count_t Read(void* out, sf_count_t count, void* user) {
    auto* f = static_cast<MemoryFile*>(user);
    const sf_count_t size = static_cast<sf_count_t>(f->bytes.size());
    // With 10 bytes held, position 8 and count 4, this gives 2. Past the end the difference is
    // negative and clamps to 0, so nothing is copied.
    const sf_count_t n = std::clamp<sf_count_t>(size - f->at, 0, count);
    if (n > 0) std::memcpy(out, f->bytes.data() + f->at, static_cast<std::size_t>(n));
    f->at += n;
    return n;
}

sf_count_t Write(const void* in, sf_count_t count, void* user) {
    auto* f = static_cast<MemoryFile*>(user);
    const auto end = static_cast<std::size_t>(f->at + count);
    // Grows only when the write passes the end. After a seek back, existing bytes are overwritten
    // in place, as when a WAV header is updated; a gap left by a seek forward is filled with
    // zeros.
    if (end > f->bytes.size()) f->bytes.resize(end);
    std::memcpy(f->bytes.data() + f->at, in, static_cast<std::size_t>(count));
    f->at += count;
    return count;
}

sf_count_t Tell(void* user) { return static_cast<MemoryFile*>(user)->at; }

SF_VIRTUAL_IO& Io() {
    // The callbacks stand in the field order of SF_VIRTUAL_IO. They hold no state of their own, so
    // one table serves every file.
    static SF_VIRTUAL_IO io{Length, Seek, Read, Write, Tell};
    return io;
}

/// Gives every page of an Ogg stream one fixed serial number (libsndfile draws a random one), with
/// its checksum made anew, so the same sound always encodes to the same bytes.
void FixOggSerial(std::vector<std::uint8_t>& bytes) {
    // Lookup table for the Ogg page checksum: a CRC-32 with polynomial 0x04c11db7, highest bit
    // first, starting from 0 and without a final inversion. Built once, on first use.
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t r = i << 24;
            for (int k = 0; k < 8; ++k) r = (r & 0x80000000u) ? (r << 1) ^ 0x04c11db7u : r << 1;
            t[i] = r;
        }
        return t;
    }();
    std::size_t at = 0;
    while (at + 27 <= bytes.size() && std::memcmp(bytes.data() + at, "OggS", 4) == 0) {
        const std::size_t segments = bytes[at + 26];
        if (at + 27 + segments > bytes.size()) return;
        std::size_t size = 27 + segments;
        // A page is a 27-byte header, its segment table and the segments, whose lengths the table
        // lists. Two segments of 255 and 10 bytes give 27 + 2 + 265 = 294.
        for (std::size_t i = 0; i < segments; ++i) size += bytes[at + 27 + i];
        if (at + size > bytes.size()) return;
        const std::uint8_t serial[4] = {0x47, 0x46, 0x41, 0x53};
        std::memcpy(bytes.data() + at + 14, serial, 4);
        // The checksum is defined over the page with its own field zeroed, so this must come after
        // the serial is set and before the sum is taken.
        std::memset(bytes.data() + at + 22, 0, 4);
        std::uint32_t crc = 0;
        for (std::size_t i = 0; i < size; ++i) crc = (crc << 8) ^ table[((crc >> 24) & 0xff) ^ bytes[at + i]];
        // The field is stored lowest byte first.
        for (int i = 0; i < 4; ++i) bytes[at + 22 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(crc >> (8 * i));
        at += size;
    }
}

constexpr int kMaxChannels = 8;
constexpr int kMaxRate = 192000;
// 192000 * 600 = 115,200,000 frames; a lower rate may therefore run longer than ten minutes.
constexpr sf_count_t kMaxFrames = sf_count_t{kMaxRate} * 60 * 10;  // ten minutes at the highest rate

} // namespace

bool SoundFile::LooksLikeSoundFile(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 4) return false;
    return std::memcmp(bytes.data(), "RIFF", 4) == 0 || std::memcmp(bytes.data(), "OggS", 4) == 0;
}

std::unique_ptr<AudioClip> SoundFile::Decode(const std::string& name, std::span<const std::uint8_t> bytes, std::string& error) {
    MemoryFile file{{bytes.begin(), bytes.end()}, 0};
    SF_INFO info{};
    SNDFILE* sf = sf_open_virtual(&Io(), SFM_READ, &info, &file);
    if (!sf) {
        error = std::string("not a readable sound file (") + sf_strerror(nullptr) + ")";
        return nullptr;
    }
    std::unique_ptr<AudioClip> clip;
    // Checked before the sample buffer is sized from these header values.
    if (info.channels < 1 || info.channels > kMaxChannels || info.samplerate < 1 || info.samplerate > kMaxRate ||
        info.frames < 0 || info.frames > kMaxFrames) {
        error = "the sound file's format is out of range";
    } else {
        clip = std::make_unique<AudioClip>(name);
        clip->channels = info.channels;
        clip->frequency = info.samplerate;
        clip->samples.resize(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
        const sf_count_t got = sf_readf_float(sf, clip->samples.data(), info.frames);
        // The header may promise more frames than can be read, so the buffer shrinks to those that
        // arrived; a negative count leaves it empty.
        clip->samples.resize(static_cast<std::size_t>(std::max<sf_count_t>(got, 0)) * static_cast<std::size_t>(info.channels));
        clip->length = static_cast<float>(static_cast<double>(got) / info.samplerate);
    }
    sf_close(sf);
    return clip;
}

std::vector<std::uint8_t> SoundFile::Encode(std::span<const float> samples, int channels, int frequency, Format format,
                                            std::string& error) {
    // The channel test comes first, so the modulo never divides by zero. A sample count that is no
    // multiple of the channels would leave a partial frame.
    if (channels < 1 || channels > kMaxChannels || frequency < 1 || frequency > kMaxRate ||
        samples.size() % static_cast<std::size_t>(channels) != 0) {
        error = "the sound's format is out of range";
        return {};
    }
    MemoryFile file;
    SF_INFO info{};
    info.channels = channels;
    info.samplerate = frequency;
    info.format = format == Format::Wav ? (SF_FORMAT_WAV | SF_FORMAT_PCM_16) : (SF_FORMAT_OGG | SF_FORMAT_VORBIS);
    SNDFILE* sf = sf_open_virtual(&Io(), SFM_WRITE, &info, &file);
    if (!sf) {
        error = std::string("the sound file cannot be written (") + sf_strerror(nullptr) + ")";
        return {};
    }
    const auto frames = static_cast<sf_count_t>(samples.size() / static_cast<std::size_t>(channels));
    const sf_count_t written = sf_writef_float(sf, samples.data(), frames);
    // Closing writes out what the encoder still holds, so file.bytes is complete only after this
    // call.
    sf_close(sf);
    if (written != frames) {
        error = "the sound file was cut short";
        return {};
    }
    if (format == Format::OggVorbis) FixOggSerial(file.bytes);
    return std::move(file.bytes);
}

} // namespace engine
