// The arena program's mixed sound written to a file: a stereo WAV of the run's length that the
// engine's own decoder reads back, and a clear refusal of a file that cannot be written.
#include "engine/assets/AudioClip.h"
#include "engine/audio/SoundFile.h"
#include "tests/apps/ArenaProgram.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

namespace Arena {
namespace {

TEST(ArenaAudioOut, ARunWritesItsMixedSoundAsAStereoWaveOfItsLength) {
    ArenaInstall install("audio-out");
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

TEST(ArenaAudioOut, AFileThatCannotBeWrittenIsRefusedBeforeTheRun) {
    ArenaInstall install("audio-out-bad");
    const auto outcome = install.Run({"--frames", "10", "--audio-out", (install.Root() / "missing" / "run.wav").string()});
    EXPECT_EQ(outcome.exitStatus, 2);
    EXPECT_NE(outcome.output.find("arena: --audio-out:"), std::string::npos) << outcome.output;
    EXPECT_FALSE(std::filesystem::exists(install.Root() / "missing"));
}

} // namespace
} // namespace Arena
