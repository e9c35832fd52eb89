/*
 * Plays single audio actions and checks both what is heard and which callbacks arrive. The fixture
 * starts the audio module and reads its table before a test makes an action from a row id, since
 * the row decides clip, volume and timing. A test then calls Play, moves the engine on with Run
 * and measures the output, either over the latest stretch with RecentRms or over a window counted
 * from Mark with Level. The callbacks store guids in two shared lists, so a test that makes
 * several actions has to clear them in between.
 */
#include "framework/effects_audio/AudioFadeAction.h"
#include "framework/effects_audio/AudioLoopAction.h"
#include "framework/effects_audio/AudioLoopFadeAction.h"
#include "framework/effects_audio/AudioOnceAction.h"
#include "framework/effects_audio/AudioParallel.h"
#include "tests/framework/effects_audio/AudioModuleTestSupport.h"

namespace {

using namespace GameFramework;
using audiomoduletest::AudioModuleTest;
using audiomoduletest::ToneRms;

/// Actions made directly under an object, with their callbacks recorded.
class AudioActionTest : public AudioModuleTest {
protected:
    // The order matters: the base fixture and the audio start come first, then the manager reads
    // its table, and only then can Make refer to rows by id.
    void SetUp() override {
        AudioModuleTest::SetUp();
        StartAudio();
        AudioManager::Instance()->InitAudioManager();
        parent = engine::GameObject::Create("node");
    }
    template <class T>
    std::shared_ptr<T> Make(int id) {
        // Both callbacks hold the fixture's pointer and write to its lists, so an action must not
        // report after the fixture is gone.
        return AudioActionBase::Create<T>(parent, id, [this](int g) { started.push_back(g); }, [this](int g) { ended.push_back(g); });
    }
    // A raw pointer that does not own the object. After a test destroys the parent, it must not be
    // used to make further actions.
    engine::GameObject* parent = nullptr;
    std::vector<int> started, ended;
};

// Usage: a once action loads its clip, plays it at the row's volume times the setting, reports
// its start and end with its guid and leaves nothing behind.
TEST_F(AudioActionTest, OnceActionPlaysItsRowAndEnds) {
    GlobalData::SoundGameVolume(0.8f);
    auto action = Make<AudioOnceAction>(1);
    const int guid = action->GetAudioGuid();
    action->Play();
    Mark();
    Run(0.3);
    ASSERT_EQ(started, std::vector<int>{guid});
    ASSERT_NE(action->GetAudioSource(), nullptr);
    EXPECT_EQ(action->GetAudioSource()->GetGameObject()->GetName(), "once_" + std::to_string(guid));
    EXPECT_EQ(action->GetAudioSource()->GetGameObject()->GetTransform()->GetParent(), parent->GetTransform());
    // Row 1 has volume 0.5 and the setting is 0.8, so the tone is expected at 0.4 of its full
    // level.
    EXPECT_NEAR(output->RecentRms(0.15), 0.5f * 0.8f * ToneRms, 0.01f);
    Run(0.5);
    EXPECT_EQ(ended, std::vector<int>{guid});
    EXPECT_TRUE(action->IsDisposed());
    EXPECT_EQ(output->RecentRms(0.2), 0.0f);
    EXPECT_EQ(parent->GetTransform()->GetChildCount(), 0);
    // The pool was asked first (its answer 0 means it plays nothing) and was never stopped.
    EXPECT_EQ(pool->plays.size(), 1u);
    EXPECT_TRUE(pool->stops.empty());
}

TEST_F(AudioActionTest, OnceActionInTheNativePoolKeepsASilentSourceAndStopsThePoolSound) {
    // An answer other than 0 means the pool has taken the sound, and the action keeps that number
    // to adjust and stop it later.
    pool->answerId = 7;
    auto action = Make<AudioOnceAction>(1);
    action->Play();
    Run(0.2);
    EXPECT_EQ(action->NativeSoundId(), 7);
    EXPECT_EQ(output->RecentRms(0.1), 0.0f);  // the pool sounds elsewhere
    AudioManager::Instance()->SetMusicGameVolume(VoiceType::Music, 0.3f);
    EXPECT_TRUE(pool->volumes.empty());  // another voice type: the pool is not touched
    AudioManager::Instance()->SetMusicGameVolume(VoiceType::Sound, 0.5f);
    // The pool receives the row's volume times the new setting, 0.5 * 0.5 = 0.25, not the setting
    // alone.
    EXPECT_EQ(pool->volumes, std::vector<float>{0.25f});
    action->Stop();
    EXPECT_EQ(pool->stops, std::vector<int>{7});
    // No Run comes between, so Stop itself must report the end.
    EXPECT_EQ(ended.size(), 1u);
}

TEST_F(AudioActionTest, OnceActionWithAnEndTimeStopsThere) {
    auto action = Make<AudioOnceAction>(5);  // a three-second Ogg clip ending at one second
    action->Play();
    Mark();
    Run(2.0);
    ASSERT_EQ(ended.size(), 1u);
    // The two windows leave a gap around the one-second mark, so that loading time and frame steps
    // do not blur the result.
    EXPECT_GT(Level(0.2, 0.9), 0.3f);
    EXPECT_EQ(Level(1.1, 2.0), 0.0f);
}

TEST_F(AudioActionTest, PausedOnceActionDoesNotEndAndGoesOnWhenResumed) {
    auto action = Make<AudioOnceAction>(7);  // two seconds
    action->Play();
    Run(0.5);
    action->Pause(true);
    Run(1.0);
    EXPECT_TRUE(ended.empty());
    EXPECT_EQ(output->RecentRms(0.5), 0.0f);
    action->Pause(false);
    // By now 0.5 + 1.0 = 1.5 of the two seconds have been played. If the paused second counted,
    // the clip would be over already; the next Run takes it past its end.
    Run(1.0);
    EXPECT_TRUE(ended.empty());
    EXPECT_GT(output->RecentRms(0.5), 0.3f);
    Run(1.0);
    EXPECT_EQ(ended.size(), 1u);
}

TEST_F(AudioActionTest, LoopActionLoopsUntilStopped) {
    auto action = Make<AudioLoopAction>(2);  // half-second clip
    action->Play();
    Run(2.0);
    EXPECT_TRUE(ended.empty());
    // The last second spans about two passes of the clip, so a gap between passes would pull the
    // level below the full tone.
    EXPECT_NEAR(output->RecentRms(1.0), ToneRms, 0.01f);
    action->Stop();
    Run(0.2);
    EXPECT_EQ(ended.size(), 1u);
    EXPECT_EQ(output->RecentRms(0.15), 0.0f);
}

TEST_F(AudioActionTest, FadeActionRisesHoldsAndFallsOverItsLastSecond) {
    auto action = Make<AudioFadeAction>(3);  // four seconds
    action->Play();
    Run(0.05);  // the clip loads
    Mark();
    Run(4.5);
    // With a straight one-second rise, the first window would measure about 0.17 of the full level
    // and the second about 0.85, far inside the 0.6 limit.
    const float early = Level(0.0, 0.3), late = Level(0.7, 1.0);
    EXPECT_LT(early, 0.6f * late);  // the fade-in is a rising level
    EXPECT_NEAR(Level(1.2, 2.8), ToneRms, 0.01f);
    EXPECT_GT(Level(3.0, 3.3), 1.5f * Level(3.6, 3.9));  // and the fade-out a falling one
    EXPECT_EQ(Level(4.1, 4.5), 0.0f);
    EXPECT_EQ(ended.size(), 1u);
}

TEST_F(AudioActionTest, FadesFollowTheEngineClockWhateverTheWallClockDoes) {
    struct Case {
        const char* name;
        double wallSecondsPerFrameSecond;  ///< 0: the wall clock stands still
    };
    for (const Case& c : {Case{"frozen", 0.0}, Case{"racing", 100.0}}) {
        const double rate = c.wallSecondsPerFrameSecond;
        // The rate is captured by value because the clock source is kept beyond this statement. At
        // 100, one engine second moves the wall clock by 100 seconds; at 0 it stays at the fixed
        // start.
        engine::WallClock::SetSource([rate] {
            const double t = engine::Time::RealtimeSinceStartup() * rate;
            return engine::WallClock::TimePoint(std::chrono::hours(24 * 365 * 50)) +
                   std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(t));
        });
        // Both cases share the fixture's list, so the first case's end must not count in the
        // second.
        ended.clear();
        auto action = Make<AudioFadeAction>(3);  // four seconds
        action->Play();
        Run(0.05);
        Mark();
        Run(0.5);
        // A fade timed by the wall clock would still be near 0 with the frozen clock, and long
        // past its rise with the racing one.
        EXPECT_NEAR(action->GetAudioSource()->GetVolume(), 0.5f, 0.1f) << c.name << ": half-way up after half a second";
        Run(4.0);
        EXPECT_LT(Level(0.0, 0.3), 0.6f * Level(0.7, 1.0)) << c.name;
        EXPECT_NEAR(Level(1.2, 2.8), ToneRms, 0.01f) << c.name;
        EXPECT_GT(Level(3.0, 3.3), 1.5f * Level(3.6, 3.9)) << c.name;
        EXPECT_EQ(Level(4.1, 4.5), 0.0f) << c.name;
        EXPECT_EQ(ended.size(), 1u) << c.name;
    }
}

TEST_F(AudioActionTest, StopDuringTheFadeInFadesOutFromTheLevelReached) {
    GlobalData::SoundGameVolume(0.5f);
    auto action = Make<AudioFadeAction>(3);
    action->Play();
    Run(0.05);
    Mark();
    Run(0.5);
    const float reached = action->GetAudioSource()->GetVolume();
    // Half-way up the one-second rise, times the setting of 0.5, gives about 0.25.
    EXPECT_NEAR(reached, 0.5f * 0.5f, 0.05f);
    action->Stop();
    // Unlike a once action, a fading one does not end inside Stop: it stays in a stopping state
    // until the fade-out is over.
    EXPECT_TRUE(action->IsStopping());
    Run(0.1);
    // No jump: the fade-out starts at the level reached, the setting counted once.
    EXPECT_LE(action->GetAudioSource()->GetVolume(), reached + 1e-4f);
    Run(1.0);
    EXPECT_EQ(ended.size(), 1u);
    EXPECT_EQ(output->RecentRms(0.05), 0.0f);
}

TEST_F(AudioActionTest, ASoundVolumeOfZeroSilencesAFadeAtOnce) {
    auto action = Make<AudioFadeAction>(3);
    action->Play();
    // At 1.5 seconds the rise is finished and the closing fade has not begun, so the volume change
    // meets a steady level.
    Run(1.5);
    EXPECT_GT(output->RecentRms(0.2), 0.3f);
    AudioManager::Instance()->SetMusicGameVolume(VoiceType::Sound, 0.0f);
    Run(0.2);
    EXPECT_EQ(output->RecentRms(0.15), 0.0f);
    action->Stop();
    Run(1.2);
    // The fade-out after Stop must not bring the sound back, so the whole second is checked for
    // silence while the action still runs to its end.
    EXPECT_EQ(output->RecentRms(1.0), 0.0f);
    EXPECT_EQ(ended.size(), 1u);
}

TEST_F(AudioActionTest, LoopFadeDipsAtEveryPassEnd) {
    auto action = Make<AudioLoopFadeAction>(4);  // three-second passes
    action->Play();
    Run(0.05);
    Mark();
    // Seven seconds cover two full passes and part of a third, yet no end may be reported, because
    // a pass end is not the action's end.
    Run(7.0);
    EXPECT_TRUE(ended.empty());
    EXPECT_NEAR(Level(1.2, 1.8), ToneRms, 0.01f);
    EXPECT_LT(Level(2.7, 3.3), 0.8f * ToneRms);  // out at the end of the first pass, in at the next
    EXPECT_NEAR(Level(4.2, 4.8), ToneRms, 0.01f);
    action->Stop();
    Run(1.2);
    EXPECT_EQ(ended.size(), 1u);
}

TEST_F(AudioActionTest, AnActionThatCannotPlayEndsAndReleasesItsRegistrations) {
    for (int id : {6, 999}) {  // clip missing; row missing
        started.clear();
        ended.clear();
        auto action = Make<AudioOnceAction>(id);
        std::weak_ptr<AudioOnceAction> weak = action;
        action->Play();
        // With the test's own reference dropped, the weak pointer expires only if nothing else
        // still holds the action.
        action.reset();
        Run(0.2);
        EXPECT_TRUE(started.empty()) << id;
        // The end is reported even though no start was, so a caller waiting for it is not left
        // hanging.
        EXPECT_EQ(ended.size(), 1u) << id;
        EXPECT_TRUE(weak.expired()) << id;  // the update hub let it go
    }
    auto gone = Make<AudioLoopAction>(2);  // parent destroyed before it plays
    engine::Object::Destroy(parent);
    // Gives the engine frames in which to carry out the destruction before Play looks for the
    // parent.
    Run(0.05);
    ended.clear();
    gone->Play();
    // Checked without a Run, so Play itself must report the end when the parent is gone.
    EXPECT_EQ(ended.size(), 1u);
    EXPECT_TRUE(gone->IsDisposed());
}

TEST_F(AudioActionTest, ASourceDestroyedFromOutsideEndsTheAction) {
    auto action = Make<AudioLoopAction>(2);
    action->Play();
    Run(0.2);
    // The source is a child of this object and goes with it, so the action has to notice the loss
    // during the following Run and end by itself.
    engine::Object::Destroy(parent);
    Run(0.2);
    EXPECT_EQ(ended.size(), 1u);
    EXPECT_TRUE(action->IsDisposed());
}

} // namespace
