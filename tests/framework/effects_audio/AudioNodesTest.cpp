/*
 * Plays row ids from the shared table through sequence, single and parallel nodes, then compares
 * the announced start and end guids with the captured stream. The fixture first loads table and
 * clips, next starts the audio manager and last begins to listen, so the two guid lists fill from
 * the test's own Play calls. Each test then moves virtual time with Run and checks at moments
 * chosen against the clip lengths, such as 0.3 s into a half-second clip.
 */
#include "framework/effects_audio/AudioFadeAction.h"
#include "framework/effects_audio/AudioParallel.h"
#include "framework/effects_audio/AudioSequence.h"
#include "framework/effects_audio/AudioSingle.h"
#include "tests/framework/effects_audio/AudioModuleTestSupport.h"

namespace {

using namespace GameFramework;
using audiomoduletest::AudioModuleTest;
using audiomoduletest::Row;
using audiomoduletest::ToneRms;

class AudioNodeTest : public AudioModuleTest {
protected:
    void SetUp() override {
        AudioModuleTest::SetUp();
        // Row 9 shares the clip of row 1 but has volume 1.0 instead of 0.5, so it is heard at the
        // full ToneRms.
        StartAudio({{9, 2, 1, 1, 0, 0, 1.0f, "Audio/Once/Tone1.wav"}});  // a second half-second once row
        AudioManager::Instance()->InitAudioManager();
        Listen();
    }
    std::shared_ptr<AudioCompositeBase> Node(AudioCompositeType type) { return AudioManager::Instance()->CreateNode(type, nullptr); }
    static std::vector<int> Ids(std::initializer_list<int> ids) { return ids; }
};

// Usage: a sequence plays its sounds one after another and announces each start and end.
TEST_F(AudioNodeTest, SequencePlaysInOrderOneAfterAnother) {
    auto node = Node(AudioCompositeType::Sequence);
    const auto ids = Ids({1, 9, 2});  // the loop row plays once inside a sequence
    EXPECT_FALSE(node->Play(&ids).has_value());
    Run(0.3);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_TRUE(ends.empty());
    Run(0.5);
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(ends, std::vector<int>{starts[0]});
    // The three half-second clips end near 0.5, 1.0 and 1.5 s. Stopping at 2.3 s leaves well over
    // the 0.3 s of silence measured below.
    Run(1.5);
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_EQ(ends.size(), 3u);
    EXPECT_EQ(ends[1], starts[1]);
    EXPECT_EQ(ends[2], starts[2]);
    EXPECT_EQ(output->RecentRms(0.3), 0.0f);
}

TEST_F(AudioNodeTest, SequenceMovesOnPastAnIdThatCannotPlay) {
    auto node = Node(AudioCompositeType::Sequence);
    const auto ids = Ids({555, 6, 9});  // no row; no clip; a real sound
    (void)node->Play(&ids);
    Run(0.3);
    ASSERT_EQ(starts.size(), 1u);
    // Ids 555 and 6 each announce an end without a start, while the half-second clip of row 9 is
    // still sounding.
    EXPECT_EQ(ends.size(), 2u);
    EXPECT_GT(output->RecentRms(0.2), 0.1f);
}

TEST_F(AudioNodeTest, SequenceStopStopsTheHeadDropsTheRestAndEndsTheNode) {
    auto node = std::static_pointer_cast<AudioSequence>(Node(AudioCompositeType::Sequence));
    const auto ids = Ids({9, 1, 7});
    (void)node->Play(&ids);
    Run(0.2);
    node->Stop(0);
    Run(1.0);
    EXPECT_EQ(starts.size(), 1u);
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_EQ(node->QueueLength(), 0u);
    EXPECT_EQ(node->GetNodeObject(), nullptr);
    // The clip would sound until about 0.5 s if left alone. This window covers 0.4 to 1.2 s, so a
    // head that kept playing would be heard in it.
    EXPECT_EQ(output->RecentRms(0.8), 0.0f);
}

TEST_F(AudioNodeTest, SingleStopsTheCurrentSoundForTheNewOne) {
    auto node = Node(AudioCompositeType::Single);
    const auto a = Ids({7}), b = Ids({9});
    (void)node->Play(&a);
    Run(0.3);
    ASSERT_EQ(starts.size(), 1u);
    (void)node->Play(&b);  // a once action ends at once, the new one follows
    // No frame runs between Play and this check, so the end has to be announced inside the Play
    // call.
    EXPECT_EQ(ends, std::vector<int>{starts[0]});
    Run(0.2);
    ASSERT_EQ(starts.size(), 2u);
}

TEST_F(AudioNodeTest, SingleWaitsForAFadeToEndAndAThirdRequestStillPlays) {
    auto node = std::static_pointer_cast<AudioSingle>(Node(AudioCompositeType::Single));
    const auto fade = Ids({3}), b = Ids({7}), c = Ids({9});
    (void)node->Play(&fade);
    Run(1.5);
    ASSERT_EQ(starts.size(), 1u);
    (void)node->Play(&b);
    Run(0.3);
    (void)node->Play(&c);  // asked again while the fade fades out: the fade must not be cut short
    EXPECT_TRUE(ends.empty());
    // This brings the time since the first request to 0.8 s, still within the fade. The next half
    // second reaches 1.3 s, past its end and well before the four-second clip would finish by
    // itself.
    Run(0.5);
    EXPECT_EQ(starts.size(), 1u);  // still fading out
    Run(0.5);
    ASSERT_EQ(ends.size(), 1u);
    ASSERT_EQ(starts.size(), 2u);  // the last request plays after the fade's end
    Run(0.2);
    EXPECT_NEAR(output->RecentRms(0.1), ToneRms, 0.02f);
    EXPECT_EQ(node->NextAction(), nullptr);
}

TEST_F(AudioNodeTest, ParallelAnswersGuidsAndStopsByVoiceType) {
    auto node = std::static_pointer_cast<AudioParallel>(Node(AudioCompositeType::Parallel));
    const std::vector<int> none;
    EXPECT_FALSE(node->Play(&none).has_value());
    EXPECT_FALSE(node->Play(nullptr).has_value());
    const auto ids = Ids({2, 7});  // music loop and a sound
    auto guids = node->Play(&ids);
    ASSERT_TRUE(guids.has_value());
    ASSERT_EQ(guids->size(), 2u);
    EXPECT_LT((*guids)[0], (*guids)[1]);
    Run(0.3);
    EXPECT_EQ(node->StartedGuids(), *guids);
    // Two equal tones in phase add their amplitudes, so the RMS doubles from about 0.354 to 0.707.
    // The loop keeps phase because 0.5 s of 300 Hz is 150 whole cycles.
    EXPECT_NEAR(output->RecentRms(0.2), 2.0f * ToneRms, 0.05f);  // same tone, in phase
    node->Stop(static_cast<int>(VoiceType::Music));
    EXPECT_EQ(node->StartedGuids(), std::vector<int>{(*guids)[1]});
    Run(0.2);
    EXPECT_NEAR(output->RecentRms(0.15), ToneRms, 0.02f);
    node->StopByGUID((*guids)[1]);
    EXPECT_TRUE(node->StartedGuids().empty());
    EXPECT_NE(node->GetNodeObject(), nullptr);  // the node stays usable
    auto again = node->Play(&ids);
    EXPECT_TRUE(again.has_value());
}

TEST_F(AudioNodeTest, ParallelPlaysUnderTheObjectLastNamed) {
    auto node = Node(AudioCompositeType::Parallel);
    auto* role = engine::GameObject::Create("role");
    const auto ids = Ids({7});
    (void)node->Play(role, &ids);
    Run(0.1);
    ASSERT_EQ(role->GetTransform()->GetChildCount(), 1);
    (void)node->Play(&ids);
    Run(0.1);
    // Play without an object still uses the role from the call before, and the first two-second
    // sound is not over yet, hence two children.
    EXPECT_EQ(role->GetTransform()->GetChildCount(), 2);
    node->Destroy();
    Run(0.05);
    EXPECT_NE(engine::GameObject::Find("role"), nullptr);  // the caller's object is not the node's
}

} // namespace
