/*
 * Encodes generated sine tones to WAV and Ogg Vorbis bytes in memory, decodes them and compares
 * the clip with the input. Sine builds the input and Rms reduces a signal to one loudness figure,
 * so that a lossy format can be checked without matching samples one by one. Failures are expected
 * as an empty byte vector or a null clip, with the reason in the error string passed by reference.
 * The last test sends the same bytes through an asset bundle.
 */
#include "engine/assets/SoundFile.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleWriter.h"
#include "engine/assets/AudioClip.h"
#include "tests/engine/audio/AudioTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::SoundFile;

// Samples are interleaved with the same value in each channel: in stereo, channel 1 of frame 3 is
// at index 3 * 2 + 1 = 7. The peak is 0.5, so the RMS is about 0.354 over whole cycles.
std::vector<float> Sine(int frames, int channels, float hz, int rate) {
    std::vector<float> out(static_cast<std::size_t>(frames * channels));
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            out[static_cast<std::size_t>(i * channels + c)] = 0.5f * std::sin(6.2831853f * hz * static_cast<float>(i) / static_cast<float>(rate));
    return out;
}

// Sums in double so that many small squares don't lose precision. An empty vector gives 0 / 0, a
// NaN, which fails the comparisons made on it here.
float Rms(const std::vector<float>& v) {
    double sum = 0;
    for (float x : v) sum += double(x) * x;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(v.size())));
}

struct FormatCase {
    SoundFile::Format format;
    int channels;
    int rate;
    const char* magic;
};

class SoundFileFormats : public ::testing::TestWithParam<FormatCase> {};

TEST_P(SoundFileFormats, EncodedFileDecodesToTheSameSound) {
    const FormatCase c = GetParam();
    const int frames = c.rate / 2;  // half a second
    const auto samples = Sine(frames, c.channels, 440.0f, c.rate);
    std::string error;
    const auto bytes = SoundFile::Encode(samples, c.channels, c.rate, c.format, error);
    ASSERT_FALSE(bytes.empty()) << error;
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), c.magic);
    EXPECT_TRUE(SoundFile::LooksLikeSoundFile(bytes));

    auto clip = SoundFile::Decode("tone", bytes, error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->GetName(), "tone");
    EXPECT_EQ(clip->channels, c.channels);
    EXPECT_EQ(clip->frequency, c.rate);
    EXPECT_NEAR(clip->length, 0.5f, 0.01f);
    // Vorbis is lossy, so loudness is compared instead of samples; 0.02 is about 6 percent of the
    // expected 0.354.
    EXPECT_NEAR(Rms(clip->samples), Rms(samples), 0.02f);
}

INSTANTIATE_TEST_SUITE_P(All, SoundFileFormats,
                         ::testing::Values(FormatCase{SoundFile::Format::Wav, 1, 22050, "RIFF"},
                                           FormatCase{SoundFile::Format::Wav, 2, 44100, "RIFF"},
                                           FormatCase{SoundFile::Format::OggVorbis, 1, 44100, "OggS"},
                                           FormatCase{SoundFile::Format::OggVorbis, 2, 48000, "OggS"}));

TEST(SoundFile, TheSameSoundEncodesToTheSameBytes) {
    const auto samples = Sine(8000, 2, 500.0f, 16000);
    std::string error;
    for (auto format : {SoundFile::Format::Wav, SoundFile::Format::OggVorbis}) {
        const auto a = SoundFile::Encode(samples, 2, 16000, format, error);
        const auto b = SoundFile::Encode(samples, 2, 16000, format, error);
        ASSERT_FALSE(a.empty());
        EXPECT_EQ(a, b);
        EXPECT_TRUE(SoundFile::Decode("again", a, error)) << error;  // the page checksums still hold
    }
}

TEST(SoundFile, WavKeepsSamplesToSixteenBits) {
    const auto samples = Sine(1000, 1, 300.0f, 8000);
    std::string error;
    auto clip = SoundFile::Decode("a", SoundFile::Encode(samples, 1, 8000, SoundFile::Format::Wav, error), error);
    ASSERT_TRUE(clip);
    ASSERT_EQ(clip->samples.size(), samples.size());
    // One 16-bit step is about 1/32768, so this allows roughly two steps of rounding.
    for (std::size_t i = 0; i < samples.size(); ++i) ASSERT_NEAR(clip->samples[i], samples[i], 1.0f / 16000);
}

TEST(SoundFile, BrokenBytesAreRefusedWithAReason) {
    std::string error;
    const auto good = SoundFile::Encode(Sine(100, 1, 300.0f, 8000), 1, 8000, SoundFile::Format::Wav, error);
    // Keeps the 12-byte RIFF/WAVE header and drops the chunks after it, so there is neither a
    // format nor sample data.
    std::vector<std::uint8_t> truncated(good.begin(), good.begin() + 12);
    const std::vector<std::uint8_t> garbage{'R', 'I', 'F', 'F', 1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (const auto& bytes : {truncated, garbage, std::vector<std::uint8_t>{}}) {
        // Without this, a message left by the previous input would satisfy the check below.
        error.clear();
        EXPECT_FALSE(SoundFile::Decode("x", bytes, error));
        EXPECT_FALSE(error.empty());
    }
    // Three samples can't form whole stereo frames: one would be left over.
    EXPECT_TRUE(SoundFile::Encode(std::vector<float>(3, 0.0f), 2, 8000, SoundFile::Format::Wav, error).empty());
}

TEST(SoundFile, BundledClipIsTheDecodedSoundFile) {
    std::string error;
    const auto bytes = SoundFile::Encode(Sine(4410, 2, 440.0f, 44100), 2, 44100, SoundFile::Format::OggVorbis, error);
    engine::AssetBundleWriter writer;
    ASSERT_TRUE(writer.AddRaw("Click", engine::AssetKind::AudioClip, bytes));
    auto bundle = engine::AssetBundle::LoadFromMemory(writer.ToBytes());
    ASSERT_TRUE(bundle);
    auto* clip = bundle->LoadAsset<engine::AudioClip>("Click");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->channels, 2);
    // 4410 frames at 44100 Hz last 0.1 s.
    EXPECT_NEAR(clip->length, 0.1f, 0.005f);
    EXPECT_GT(Rms(clip->samples), 0.3f);
    bundle->Unload(true);
}

} // namespace
