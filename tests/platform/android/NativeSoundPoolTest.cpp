// The phone's pool of short sounds: what a preload keeps, what a play hears, and what it says of
// files it cannot read, whether it reads them at the preload or at their first play.
#include "engine/assets/AudioClip.h"
#include "engine/assets/SoundFile.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/player/Player.h"
#include "platform/android/NativeSoundPool.h"
#include "tests/engine/core/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using engine::SoundFile;
using platform::android::NativeSoundPool;

// A sine of 660 Hz with a peak of 0.4, well inside the range of -1 to 1, so nothing is clipped
// when it is encoded.
std::vector<float> Tone(int frames, int rate) {
    std::vector<float> out(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) out[static_cast<std::size_t>(i)] = 0.4f * std::sin(6.2831853f * 660.0f * static_cast<float>(i) / static_cast<float>(rate));
    return out;
}

std::vector<std::uint8_t> Encoded(SoundFile::Format format) {
    std::string error;
    // One channel with 11025 frames at 22050 frames a second gives half a second of sound.
    auto bytes = SoundFile::Encode(Tone(11025, 22050), 1, 22050, format, error);
    EXPECT_FALSE(bytes.empty()) << error;
    return bytes;
}

std::vector<std::uint8_t> Text(const std::string& text) { return {text.begin(), text.end()}; }

/// An Ogg file whose first page is there and whose headers are not.
std::vector<std::uint8_t> BrokenOgg() {
    auto bytes = Encoded(SoundFile::Format::OggVorbis);
    // What is left still looks like an Ogg file at its start, so the preload keeps it and the
    // failure appears when the first play decodes it.
    bytes.resize(40);
    return bytes;
}

class NativeSoundPoolTest : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(folder); }
    void TearDown() override {
        // The pool is ended before its files are deleted, so it holds nothing that refers to them.
        pool.End();
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    std::string Write(const std::string& leaf, const std::vector<std::uint8_t>& bytes) const {
        const fs::path path = folder / leaf;
        // Binary mode keeps the bytes unchanged. The temporary stream closes at the end of the
        // statement, so the file can be read as soon as the path is returned.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }
    /// The clip the pool's voice plays.
    static const engine::AudioClip* Playing() {
        // The voice is found through the scene by its object's name. A missing object, source or
        // clip all give null, which callers check before use.
        engine::GameObject* host = engine::GameObject::Find("NativeSoundPool");
        engine::AudioSource* source = host ? host->GetComponent<engine::AudioSource>() : nullptr;
        return source ? source->GetClip() : nullptr;
    }

    fs::path folder = fs::temp_directory_path() / ("gf-sound-pool-" + std::to_string(::getpid()));
    // The player is declared before the pool, so it is built first and destroyed last and the
    // engine is there for the pool's whole life.
    engine::Player player;
    NativeSoundPool pool;
};

TEST_F(NativeSoundPoolTest, APlayedFileSoundsAsItsDecodedClipWhenItWasDecoded) {
    struct Case {
        const char* leaf;
        SoundFile::Format format;
    };
    for (const Case c : {Case{"tone.ogg", SoundFile::Format::OggVorbis}, Case{"tone.wav", SoundFile::Format::Wav}}) {
        SCOPED_TRACE(c.leaf);
        const auto bytes = Encoded(c.format);
        std::string error;
        // The same bytes are decoded directly, without the pool, to get the clip that is expected.
        // The name given here matches the file's name without its ending.
        const auto expected = SoundFile::Decode("tone", bytes, error);
        ASSERT_TRUE(expected) << error;
        const std::string path = Write(c.leaf, bytes);
        enginetest::LogCapture log;

        // Preload takes a list separated by commas; a comma at the end adds no empty entry.
        pool.Preload(path + ",");
        EXPECT_TRUE(pool.Has(path));
        const int voice = pool.Play(path, false, 1.0f, 0.0f, 1.0f);
        EXPECT_GT(voice, 0);
        const engine::AudioClip* clip = Playing();
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->GetName(), "tone");
        EXPECT_EQ(clip->channels, expected->channels);
        EXPECT_EQ(clip->frequency, expected->frequency);
        EXPECT_EQ(clip->length, expected->length);
        // Samples can be compared exactly even for lossy Vorbis, because both sides decode the
        // same encoded bytes rather than being compared with the original tone.
        EXPECT_EQ(clip->samples, expected->samples);
        // A second play reuses the clip.
        pool.Stop(voice);
        EXPECT_GT(pool.Play(path, false, 1.0f, 0.0f, 1.0f), 0);
        // Comparing the pointers proves that the file was not decoded a second time; equal content
        // alone would not.
        EXPECT_EQ(Playing(), clip);
        EXPECT_EQ(log.Count(engine::LogType::Warning), 0);
        pool.End();
        // Removal takes effect with a frame. Without this step the next format could still find
        // the old voice by name.
        player.Step();  // the voices' sources go
    }
}

TEST_F(NativeSoundPoolTest, AFileItCannotReadIsLoggedOnceAndLeavesThePool) {
    struct Case {
        const char* leaf;
        std::vector<std::uint8_t> bytes;
        bool keptByThePreload;  // read at its first play
    };
    // The first three are refused by the preload. The last one passes it and fails at its first
    // play, so both places that can report a file are covered.
    const Case cases[] = {
        {"text.ogg", Text("not a sound"), false},
        {"empty.wav", {}, false},
        {"cut.wav", Text("RIFF and nothing more"), false},
        {"cut.ogg", BrokenOgg(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leaf);
        const std::string path = Write(c.leaf, c.bytes);
        const std::string warning = "NativeSoundPool: cannot read " + path;
        // A new capture for each file starts its count at zero, so the single warning expected
        // below belongs to this file.
        enginetest::LogCapture log;

        pool.Preload(path + ",");
        EXPECT_EQ(pool.Has(path), c.keptByThePreload);
        // The warning comes at the preload exactly when the file was not kept; otherwise it must
        // not have appeared yet.
        EXPECT_EQ(log.Contains(engine::LogType::Warning, warning), !c.keptByThePreload);
        EXPECT_EQ(pool.Play(path, false, 1.0f, 0.0f, 1.0f), 0);
        EXPECT_FALSE(pool.Has(path));
        // The file has left the pool by now, so this play returns 0 without reading it again, and
        // the warning count below stays at 1.
        EXPECT_EQ(pool.Play(path, false, 1.0f, 0.0f, 1.0f), 0);
        EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
        EXPECT_TRUE(log.Contains(engine::LogType::Warning, warning));
        EXPECT_EQ(pool.PlayingCount(), 0);
    }
}

TEST_F(NativeSoundPoolTest, AFileNotYetPlayedCanBeUnloadedAndPreloadedAgain) {
    const std::string path = Write("tone.ogg", Encoded(SoundFile::Format::OggVorbis));
    // The same path twice makes one entry: the single Unload below is enough to remove it.
    pool.Preload(path + "," + path + ",");
    EXPECT_TRUE(pool.Has(path));
    pool.Unload(path);
    EXPECT_FALSE(pool.Has(path));
    // Play does not load a file by itself; a path the pool does not hold gives 0, although the
    // file is still on disk.
    EXPECT_EQ(pool.Play(path, false, 1.0f, 0.0f, 1.0f), 0);
    // A single path without a comma is a valid list too.
    pool.Preload(path);
    EXPECT_GT(pool.Play(path, false, 1.0f, 0.0f, 1.0f), 0);
    pool.End();
    EXPECT_FALSE(pool.Has(path));
}

} // namespace
