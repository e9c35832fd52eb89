// Animation and audio join every player's frame through the entries they install in the core:
// animation before the animation hooks, audio after the render hooks; an empty entry is skipped.
#include "engine/animation/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/FrameSystems.h"
#include "engine/player/Player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::FramePhase;
using engine::FrameSystems;

// The installed entries are plain function pointers, so the lambdas put there can capture nothing
// and reach the test's journal through this global.
std::vector<std::string>* g_journal = nullptr;

/// Puts the installed entries back when a test ends.
class FrameSystemsTest : public ::testing::Test {
protected:
    // The entries are shared by the whole process, so a replaced one would leak into later tests.
    // The pointer is cleared because the journal it names was local to the test body.
    void TearDown() override {
        FrameSystems::Installed() = m_saved;
        g_journal = nullptr;
    }

    // Copied while the fixture is constructed, before the test body can change the entries.
    FrameSystems m_saved = FrameSystems::Installed();
};

TEST_F(FrameSystemsTest, AnimationAndAudioInstallTheirEntries) {
    EXPECT_EQ(FrameSystems::Installed().animate, &engine::AnimationSystem::Evaluate);
    EXPECT_EQ(FrameSystems::Installed().renderAudio, &engine::AudioSystem::RenderFrame);
}

TEST_F(FrameSystemsTest, EachFrameCallsThemAtTheirPoints) {
    std::vector<std::string> journal;
    g_journal = &journal;
    // Must not capture, or it would no longer convert to the entry's type. It relies on
    // `g_journal` having been set above.
    FrameSystems::Installed().animate = [](float deltaTime, float unscaledDeltaTime) {
        g_journal->push_back("animate " + std::to_string(deltaTime) + " " + std::to_string(unscaledDeltaTime));
    };
    FrameSystems::Installed().renderAudio = [](float realSeconds) {
        g_journal->push_back("audio " + std::to_string(realSeconds));
    };
    {
        // 0.25 is exact in binary, so to_string prints it as 0.250000 without rounding. The time
        // scale is left alone, so the scaled and unscaled deltas are equal.
        engine::Player player(engine::PlayerSettings{.frameSeconds = 0.25f});
        player.AddFrameHook(FramePhase::Animation, [&] { journal.push_back("animation hook"); });
        player.AddFrameHook(FramePhase::Render, [&] { journal.push_back("render hook"); });
        player.Step();
    }
    const std::vector<std::string> expected = {"animate 0.250000 0.250000", "animation hook", "render hook",
                                               "audio 0.250000"};
    EXPECT_EQ(journal, expected);
}

TEST_F(FrameSystemsTest, EmptyEntriesAreSkipped) {
    // Both entries are now null, so the frame has to check them before it calls. The hooks of the
    // same phases still run, in both frames.
    FrameSystems::Installed() = FrameSystems{};
    std::vector<std::string> journal;
    engine::Player player;
    player.AddFrameHook(FramePhase::Animation, [&] { journal.push_back("animation hook"); });
    player.AddFrameHook(FramePhase::Render, [&] { journal.push_back("render hook"); });
    player.Run(2);
    const std::vector<std::string> expected = {"animation hook", "render hook", "animation hook", "render hook"};
    EXPECT_EQ(journal, expected);
}

} // namespace
