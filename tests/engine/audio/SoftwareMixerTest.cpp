/*
 * Plays generated tones through real sources, a player and the audio system, then measures the
 * mixed output or the source's own clock. A test sets up a source, starts it, runs a number of
 * frames and compares loudness over a time window with the sine's theoretical RMS. The sink and
 * the clock are shared static state of the audio system, so they are reset around each test and,
 * in one test, between two passes. The final test writes the stream to a WAV file and decodes it
 * again.
 */
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/assets/SoundFile.h"
#include "engine/audio/WavFileSink.h"
#include "engine/core/GameObject.h"
#include "tests/engine/audio/AudioTestSupport.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <stdlib.h>

namespace {

using audiotest::MakeTone;
using audiotest::SineRms;
using engine::AudioSource;

class SoftwareMixer : public ::testing::Test {
protected:
    // Must stay above the capture: members are destroyed in reverse order, so the sink is detached
    // and the clock reset while the player still exists.
    engine::Player player;
    audiotest::CapturedOutput out;

    // Turns off play on awake before giving the source its clip, so that the test decides when the
    // sound starts.
    AudioSource* Source(engine::AudioClip* clip, const std::string& name = "src") {
        auto* go = engine::GameObject::Create(name);
        auto* s = go->AddComponent<AudioSource>();
        s->SetPlayOnAwake(false);
        s->SetClip(clip);
        return s;
    }
    /// Runs `seconds` of 1/60 s frames.
    void Run(double seconds) { player.Run(static_cast<int>(seconds * 60.0 + 0.5)); }
};

// Usage: a clip on a source plays into the stream at the source's volume.
TEST_F(SoftwareMixer, PlayingSourceIsHeardAtItsVolume) {
    auto* s = Source(MakeTone("a", 2.0f));
    s->SetVolume(0.5f);
    s->Play();
    Run(0.5);
    EXPECT_NEAR(out.Sink().Seconds(), 0.5, 1e-6);
    // Expected level is 0.5 * 0.354 = 0.177. The window covers the last 0.4 s of 0.5 s and so
    // leaves out the start.
    EXPECT_NEAR(out.RecentRms(0.4), 0.5f * SineRms(0.5f), 0.005f);
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_NEAR(s->GetTime(), 0.5f, 0.01f);
}

TEST_F(SoftwareMixer, MuteIsSilenceButTimeGoesOn) {
    auto* s = Source(MakeTone("a", 2.0f));
    s->SetMute(true);
    s->Play();
    Run(0.5);
    EXPECT_EQ(out.Sink().Peak(0, 1), 0.0f);
    EXPECT_NEAR(s->GetTime(), 0.5f, 0.01f);
}

// With no sink a source is not mixed, yet it must be where a heard one would be, frame by
// frame, to the last bit, and end on the same frame.
TEST_F(SoftwareMixer, SourceNobodyHearsMovesOnExactlyAsAHeardOne) {
    struct Case {
        int rate;
        float pitch;
        float seconds;
        bool loop;
        float startAt;
    };
    // Each clip that doesn't loop runs out within the 2 s simulated below. The third, for example,
    // starts at 0.25 s of 0.7 s and at pitch 1.3 ends after about 0.35 s.
    const Case cases[] = {
        {22050, 1.0f, 0.6f, false, 0.0f}, {22050, 1.0f, 0.5f, true, 0.0f},  {44100, 1.3f, 0.7f, false, 0.25f},
        {48000, 1.0f, 0.4f, false, 0.0f}, {48000, 0.37f, 0.3f, true, 0.1f}, {11025, 2.5f, 2.0f, false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << " Hz, pitch " << c.pitch << (c.loop ? ", looping" : ""));
        auto* s = Source(MakeTone("t" + std::to_string(c.rate), c.seconds, 440.0f, 0.5f, 1, c.rate));
        s->SetPitch(c.pitch);
        s->SetLoop(c.loop);
        // Replays the same source from the same state, with or without a sink, and records its
        // position and playing flag after each step. The clock is reset first so that both passes
        // start from the same point.
        auto play = [&](bool heard) {
            engine::AudioSystem::ResetClock();
            engine::AudioSystem::SetSink(heard ? std::shared_ptr<engine::AudioSink>(std::make_shared<engine::AudioCaptureSink>()) : nullptr);
            s->Stop();
            s->Play();
            s->SetTime(c.startAt);
            std::vector<std::pair<double, bool>> frames;
            for (int i = 0; i < 90; ++i) {
                // Uneven steps, 30 of 1/30 s and 60 of 1/60 s, add up to 2 s and exercise frames
                // of different lengths.
                player.Step(i % 3 == 0 ? 1.0f / 30.0f : 1.0f / 60.0f);
                frames.emplace_back(s->GetPositionFrames(), s->IsPlaying());
            }
            return frames;
        };
        const auto heard = play(true);
        const auto unheard = play(false);
        engine::AudioSystem::SetSink(nullptr);
        ASSERT_EQ(heard.size(), unheard.size());
        for (std::size_t i = 0; i < heard.size(); ++i) {
            // Compares the bit patterns, so even 0.0 and -0.0 count as different. A tolerance
            // would hide small drift between the two paths.
            EXPECT_EQ(std::bit_cast<std::uint64_t>(heard[i].first), std::bit_cast<std::uint64_t>(unheard[i].first)) << "frame " << i;
            EXPECT_EQ(heard[i].second, unheard[i].second) << "frame " << i;
        }
        EXPECT_EQ(heard.back().second, c.loop);  // the clips that do not loop have ended
        s->Stop();
    }
}

TEST_F(SoftwareMixer, SourceThatIsNotLoopingEndsWithItsClip) {
    auto* s = Source(MakeTone("a", 0.5f));
    s->Play();
    Run(1.0);
    EXPECT_FALSE(s->IsPlaying());
    // Reaching the end rewinds the source, whereas a pause keeps its position.
    EXPECT_EQ(s->GetTime(), 0.0f);
    // Both windows stay clear of the clip's end at 0.5 s, so the frame in which it stops can't
    // blur either result.
    EXPECT_GT(out.Sink().Rms(0.0, 0.45), 0.3f);
    EXPECT_EQ(out.Sink().Peak(0.52, 1.0), 0.0f);
}

TEST_F(SoftwareMixer, LoopingSourceWrapsAndKeepsSounding) {
    // 0.25 s of 440 Hz is exactly 110 cycles, so the wrap continues in phase and the level stays
    // that of an unbroken sine.
    auto* s = Source(MakeTone("a", 0.25f));
    s->SetLoop(true);
    s->Play();
    Run(1.0);
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_NEAR(out.Sink().Rms(0.1, 1.0), SineRms(0.5f), 0.01f);
}

TEST_F(SoftwareMixer, StopEndsTheSoundAtOnce) {
    auto* s = Source(MakeTone("a", 2.0f));
    s->Play();
    Run(0.25);
    s->Stop();
    Run(0.25);
    EXPECT_GT(out.Sink().Rms(0.0, 0.25), 0.3f);
    // 15 frames of 800 samples end exactly at 0.25 s, so any fade-out after Stop would show up
    // here.
    EXPECT_EQ(out.Sink().Peak(0.25, 0.5), 0.0f);
    EXPECT_FALSE(s->IsPlaying());
}

TEST_F(SoftwareMixer, PauseHoldsThePositionAndUnPauseGoesOn) {
    auto* s = Source(MakeTone("a", 2.0f));
    s->Play();
    Run(0.25);
    s->Pause();
    Run(0.5);
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_NEAR(s->GetTime(), 0.25f, 0.01f);
    EXPECT_EQ(out.Sink().Peak(0.26, 0.75), 0.0f);
    s->UnPause();
    Run(0.25);
    // The half second spent paused doesn't count: 0.25 s before it plus 0.25 s after it give 0.5
    // s.
    EXPECT_NEAR(s->GetTime(), 0.5f, 0.01f);
    EXPECT_GT(out.RecentRms(0.2), 0.3f);
}

TEST_F(SoftwareMixer, PitchResamplesAndIsClamped) {
    auto* s = Source(MakeTone("a", 1.0f));
    s->SetPitch(2.0f);
    s->Play();
    Run(0.4);
    // 0.4 s of output at pitch 2 uses up 0.8 s of the clip; the next 0.2 s would need 1.2 s, which
    // is past its end.
    EXPECT_NEAR(s->GetTime(), 0.8f, 0.01f);
    Run(0.2);
    EXPECT_FALSE(s->IsPlaying());  // a one-second clip lasts half a second at pitch 2
    s->SetPitch(7.0f);
    // Pitch is limited to the range -3 to 3, and the getter returns the limited value.
    EXPECT_EQ(s->GetPitch(), 3.0f);
    s->SetPitch(-9.0f);
    EXPECT_EQ(s->GetPitch(), -3.0f);
}

TEST_F(SoftwareMixer, StartTimeAndClipChange) {
    auto* s = Source(MakeTone("a", 1.0f));
    // A time set before Play is kept. Starting at 0.75 s leaves 0.25 s to hear, so the output must
    // be silent from 0.3 s on.
    s->SetTime(0.75f);
    s->Play();
    Run(0.5);
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_EQ(out.Sink().Peak(0.3, 0.5), 0.0f);
    s->Play();
    // Changing the clip of a playing source stops and rewinds it; the new clip needs its own Play.
    s->SetClip(MakeTone("b", 1.0f));
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_EQ(s->GetTime(), 0.0f);
}

TEST_F(SoftwareMixer, FlatPanSplitsTheChannels) {
    auto* s = Source(MakeTone("a", 2.0f));
    s->SetPanStereo(1.0f);
    s->Play();
    Run(0.25);
    // Channel 0 is left and channel 1 right. Full right pan must leave exactly nothing on the
    // left, hence the comparison with zero.
    EXPECT_EQ(out.Sink().ChannelRms(0, 0, 0.25), 0.0f);
    EXPECT_GT(out.Sink().ChannelRms(1, 0, 0.25), 0.3f);
}

TEST_F(SoftwareMixer, SpatialSourceFadesWithDistanceAndPansTowardsItsSide) {
    auto* ear = engine::GameObject::Create("ear");
    ear->AddComponent<engine::AudioListener>();
    auto* s = Source(MakeTone("a", 4.0f));
    s->SetSpatialBlend(1.0f);
    s->GetTransform()->SetPosition({0, 0, 2});  // straight ahead, twice the minimum distance
    s->Play();
    Run(0.25);
    EXPECT_NEAR(out.RecentRms(0.2), 0.5f * SineRms(0.5f), 0.005f);  // logarithmic: min / distance
    EXPECT_NEAR(out.Sink().ChannelRms(0, 0.05, 0.25), out.Sink().ChannelRms(1, 0.05, 0.25), 1e-4f);

    // Distance 4 gives a gain of 1 / 4. The windows cover the last 0.2 s of each 0.25 s run, which
    // leaves out the moment of the change.
    s->GetTransform()->SetPosition({4, 0, 0});  // to the right, a quarter
    Run(0.25);
    const double t = out.Sink().Seconds();
    EXPECT_EQ(out.Sink().ChannelRms(0, t - 0.2, t), 0.0f);
    EXPECT_NEAR(out.Sink().ChannelRms(1, t - 0.2, t), 0.25f * SineRms(0.5f), 0.005f);

    s->SetRolloffMode(engine::AudioRolloffMode::Linear);
    // The gain is (7 - 4) / (7 - 1) = 0.5, twice what the logarithmic curve gave at the same
    // place.
    s->SetMaxDistance(7.0f);  // linear between 1 and 7: half way at 4
    Run(0.25);
    EXPECT_NEAR(out.Sink().ChannelRms(1, out.Sink().Seconds() - 0.2, out.Sink().Seconds()), 0.5f * SineRms(0.5f), 0.005f);

    // At distance zero the sound has no side either, so both channels return to the full level.
    ear->GetTransform()->SetPosition({4, 0, 0});  // the listener moves onto the source: full level
    Run(0.25);
    EXPECT_NEAR(out.RecentRms(0.2), SineRms(0.5f), 0.005f);
}

TEST_F(SoftwareMixer, MixerGroupAppliesItsExposedDecibels) {
    auto mixer = engine::AudioMixer::Create("Main");
    mixer->ExposeParameter("MusicVol", 0.0f);
    auto group = mixer->AddGroup("Music", "MusicVol");
    auto* s = Source(MakeTone("a", 4.0f));
    s->SetOutputAudioMixerGroup(group);
    s->Play();

    struct Case {
        float db;
        float gain;
    };
    // Gain is 10^(dB / 20), so -20 dB gives 0.1. At -80 dB it would be 0.0001, which is within the
    // tolerance of the zero expected here.
    for (const Case c : {Case{0.0f, 1.0f}, Case{-6.0206f, 0.5f}, Case{-20.0f, 0.1f}, Case{-80.0f, 0.0f}}) {
        // Changed while the source keeps playing, so the group's level must be picked up by later
        // frames without a restart.
        ASSERT_TRUE(mixer->SetFloat("MusicVol", c.db));
        Run(0.25);
        EXPECT_NEAR(out.RecentRms(0.2), c.gain * SineRms(0.5f), 0.002f) << c.db;
    }
    float v = 0;
    EXPECT_TRUE(mixer->GetFloat("MusicVol", v));
    EXPECT_EQ(v, -80.0f);
    // Setting or reading a name that was never exposed reports false.
    EXPECT_FALSE(mixer->SetFloat("Nope", 1.0f));
    EXPECT_FALSE(mixer->GetFloat("Nope", v));
    EXPECT_EQ(mixer->FindGroup("Music"), group);
}

TEST_F(SoftwareMixer, SourcesAddUpAndDestroyedSourcesLeave) {
    auto* a = Source(MakeTone("a", 2.0f, 440.0f, 0.25f), "a");
    auto* b = Source(MakeTone("b", 2.0f, 440.0f, 0.25f), "b");
    // Both start before the same frame. With a delay between them the phases would differ and the
    // sum would no longer be 0.25 + 0.25 = 0.5.
    a->Play();
    b->Play();
    Run(0.25);
    EXPECT_NEAR(out.RecentRms(0.2), SineRms(0.5f), 0.005f);  // same phase: amplitudes add
    EXPECT_EQ(engine::AudioSystem::PlayingCount(), 2);
    // Takes b's source with it, so b must not be used below this point.
    engine::Object::Destroy(b->GetGameObject());
    Run(0.25);
    EXPECT_NEAR(out.RecentRms(0.2), SineRms(0.25f), 0.005f);
    EXPECT_EQ(engine::AudioSystem::PlayingCount(), 1);
}

TEST_F(SoftwareMixer, DisabledSourceIsNotHeardAndPlayOnAwakeStartsOnEnable) {
    auto* go = engine::GameObject::Create("auto");
    // Deactivated before the component is added, so that the source is first enabled by
    // SetActive(true), when its clip is already set.
    go->SetActive(false);
    auto* s = go->AddComponent<AudioSource>();
    s->SetClip(MakeTone("a", 2.0f));
    Run(0.1);
    EXPECT_FALSE(s->IsPlaying());
    go->SetActive(true);  // play on creation is on by default
    Run(0.25);
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_GT(out.RecentRms(0.2), 0.3f);
}

/// A fresh temporary folder of the test's own, removed whatever the outcome.
class OwnFolder {
public:
    OwnFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "gf-audio-sink-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs a writable string, and pattern
        // then holds the real folder name. If this throws, the destructor doesn't run, and there
        // is no folder to remove.
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        m_path = pattern;
    }
    ~OwnFolder() {
        // The error_code overload reports a failed removal instead of throwing, since an exception
        // leaving a destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    // A copy would remove the same folder a second time, possibly while the other object still
    // uses it.
    OwnFolder(const OwnFolder&) = delete;
    OwnFolder& operator=(const OwnFolder&) = delete;
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

TEST(WavFileSinkTest, RunWrittenToAFileReadsBackAsTheSameStream) {
    const OwnFolder folder;
    const auto path = folder.Path() / "run.wav";
    {
        engine::Player player;
        auto sink = std::make_shared<engine::WavFileSink>(path.string(), engine::AudioSystem::OutputRate);
        ASSERT_TRUE(sink->IsOpen()) << sink->Error();
        engine::AudioSystem::ResetClock();
        engine::AudioSystem::SetSink(sink);
        auto* s = engine::GameObject::Create("s")->AddComponent<AudioSource>();
        s->SetClip(MakeTone("a", 0.5f));
        s->Play();
        player.Run(60);
        // Detach before closing, so that no mixed frame can go to a closed file. The file is read
        // back after both steps.
        engine::AudioSystem::SetSink(nullptr);
        sink->Close();
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    std::string error;
    auto clip = engine::SoundFile::Decode("run", bytes, error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->channels, 2);
    EXPECT_EQ(clip->frequency, engine::AudioSystem::OutputRate);
    // 60 frames of 1/60 s make 1 s, though the tone lasts 0.5 s: the silence after it is written
    // too.
    EXPECT_NEAR(clip->length, 1.0f, 0.001f);

    // The constructor doesn't throw when the file can't be created; callers must ask IsOpen and
    // Error.
    engine::WavFileSink bad("/nonexistent-folder/x.wav", 48000);
    EXPECT_FALSE(bad.IsOpen());
    EXPECT_FALSE(bad.Error().empty());
}

} // namespace
