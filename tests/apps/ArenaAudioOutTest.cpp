// The arena program's mixed sound written to a file: a stereo WAV of the run's length that the
// engine's own decoder reads back, and a clear refusal of a file that cannot be written.
#include "engine/assets/AudioClip.h"
#include "engine/assets/SoundFile.h"
#include "tests/apps/ArenaProgram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <vector>

namespace Arena {
namespace {

TEST(ArenaAudioOut, ARunWritesItsMixedSoundAsAStereoWaveOfItsLength) {
    ArenaInstall install("audio-out", Content::Shared);
    const auto wav = install.Root() / "run.wav";
    const auto outcome = install.Run({"--frames", "120", "--audio-out", wav.string()});
    ASSERT_EQ(outcome.exitStatus, 0) << outcome.output;
    std::ifstream in(wav, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string error;
    auto clip = engine::SoundFile::Decode("run", bytes, error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->channels, 2);
    EXPECT_EQ(clip->frequency, 48000);
    EXPECT_NEAR(clip->length, 2.0f, 1.0f / 60.0f);  // 120 frames of 1/60 s
    for (float s : clip->samples) ASSERT_TRUE(s >= -1.0f && s <= 1.0f);
}

// A whole match is heard: the hall's music and the match's sounds reach the file, so its level
// is far from silence, and no sample clips.
TEST(ArenaAudioOut, AWholeMatchIsHeardInTheFile) {
    ArenaInstall install("audio-out-match", Content::Shared);
    const auto wav = install.Root() / "match.wav";
    const auto outcome = install.Run({"--matches", "1", "--seed", "1", "--audio-out", wav.string()});
    ASSERT_EQ(outcome.exitStatus, 0) << outcome.output;
    std::ifstream in(wav, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string error;
    auto clip = engine::SoundFile::Decode("match", bytes, error);
    ASSERT_NE(clip, nullptr) << error;
    ASSERT_GT(clip->length, 1.0f);
    double sum = 0;
    for (float s : clip->samples) {
        ASSERT_TRUE(s >= -1.0f && s <= 1.0f);
        sum += double(s) * s;
    }
    EXPECT_GT(std::sqrt(sum / double(clip->samples.size())), 0.02);
}

// The sound follows the frames, not the machine: two runs with one seed write the same file,
// fades and all.
TEST(ArenaAudioOut, TwoRunsWithOneSeedWriteTheSameSound) {
    std::vector<std::vector<std::uint8_t>> files;
    for (const char* name : {"audio-same-a", "audio-same-b"}) {
        ArenaInstall install(name, Content::Shared);
        const auto wav = install.Root() / "match.wav";
        const auto outcome = install.Run({"--matches", "1", "--seed", "7", "--revive", "decline", "--audio-out", wav.string()});
        ASSERT_EQ(outcome.exitStatus, 0) << outcome.output;
        std::ifstream in(wav, std::ios::binary);
        files.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ASSERT_GT(files[0].size(), 44u);
    EXPECT_EQ(files[0].size(), files[1].size());
    EXPECT_TRUE(files[0] == files[1]) << "the two runs' sound differs";
}

TEST(ArenaAudioOut, AFileThatCannotBeWrittenIsRefusedBeforeTheRun) {
    ArenaInstall install("audio-out-bad", Content::Shared);
    const auto outcome = install.Run({"--frames", "10", "--audio-out", (install.Root() / "missing" / "run.wav").string()});
    EXPECT_EQ(outcome.exitStatus, 2);
    EXPECT_NE(outcome.output.find("arena: --audio-out:"), std::string::npos) << outcome.output;
    EXPECT_FALSE(std::filesystem::exists(install.Root() / "missing"));
}

} // namespace
} // namespace Arena
