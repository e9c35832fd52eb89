/*
 * Plays music and effects through the audio manager frame by frame and checks both its own state
 * (clips, effect pool, callbacks, stored preferences) and the loudness of the mixed output.
 * Manager() fetches the shared instance and steps one frame, after which the stored settings are
 * in force; Run() then advances time and Recent() measures the newest stretch of sound. Expected
 * loudness is the product of the volumes involved and the RMS of a sine tone. The shared manager
 * and the preferences outlive a single test, so they are cleared around each one.
 */
#include "engine/app/PlayerPrefs.h"
#include "engine/audio/AudioMixer.h"
#include "engine/assets/SoundFile.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/time/Time.h"
#include "game/support/AudioManager.h"
#include "game/support/RegisterTypes.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/engine/web/LoopbackHttpServer.h"
#include "tests/game/support/GameTestSupport.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <thread>

namespace {

using Audio::AudioManager;
using Audio::MusicTransition;
using audiotest::MakeTone;
using audiotest::SineRms;

// A manager reads stored settings when it starts and writes them when it is destroyed, so each
// test begins with no shared manager and an empty store.
class GameAudioManagerTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Clips by path come from an install folder of the test's own, removed with its
        // persistent folder whatever the outcome.
        StartPlayer({.dataPath = (persistentFolder / "install").string()});
        Proj_ylm::RegisterSupportTypes();
        AudioManager::ResetShared();
        engine::PlayerPrefs::DeleteAll();
        output.emplace();
        // Both tones have the same pitch and level, so a change in loudness comes from the
        // manager's volumes and not from the clip. Eight seconds outlast the music runs below.
        a = MakeTone("a", 8.0f, 440.0f, 0.5f);
        b = MakeTone("b", 8.0f, 440.0f, 0.5f);
    }
    void TearDown() override {
        // The capture ends before the manager is forgotten and the base fixture takes the player
        // down.
        output.reset();
        AudioManager::ResetShared();
        GameTest::TearDown();
    }
    AudioManager* Manager() {
        auto* m = AudioManager::Instance();
        player->Step();  // the manager's first frame
        return m;
    }
    // Time advances at 60 frames a second, so Run(0.5) is 30 steps. Rounding keeps a product that
    // lands just below a whole number from losing a frame.
    void Run(double seconds) { player->Run(static_cast<int>(std::lround(seconds * 60.0))); }
    float Recent(double seconds) const { return output->RecentRms(seconds); }

    // Optional so that set-up can start the capture once the player exists and TearDown can end it
    // early.
    std::optional<audiotest::CapturedOutput> output;
    engine::AudioClip* a = nullptr;
    engine::AudioClip* b = nullptr;
};

// Usage: the background music plays at the music volume into the mixed stream.
TEST_F(GameAudioManagerTest, MusicPlaysAtTheMusicVolume) {
    auto* m = Manager();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->GetGameObject()->GetName(), "AudioManager");
    EXPECT_EQ(AudioManager::Instance(), m);
    m->MusicVolume(0.5f);
    m->PlayBGM(a);
    Run(0.5);
    EXPECT_EQ(m->CurrentMusicClip(), a);
    EXPECT_TRUE(m->IsMusicPlaying());
    // The window of 0.4 s leaves out the first 0.1 s of the run, where the sound starts. A sine of
    // amplitude 0.5 has an RMS of about 0.354, so half volume gives about 0.177.
    EXPECT_NEAR(Recent(0.4), 0.5f * SineRms(0.5f), 0.005f);
    m->PlayBGM(a);  // the current clip: nothing happens
    // A restart would have put the time back to 0.
    EXPECT_NEAR(m->MusicSource()->GetTime(), 0.5f, 0.05f);
    m->PauseBGM();
    Run(0.2);
    // The window is shorter than the 0.2 s run, so it holds only sound made after the pause and
    // can be compared with exact zero.
    EXPECT_EQ(Recent(0.15), 0.0f);
    m->ResumeBGM();
    Run(0.2);
    EXPECT_GT(Recent(0.15), 0.1f);
}

TEST_F(GameAudioManagerTest, StoredSettingsApplyAfterTheFirstFrameAndStay) {
    // Despite its name the key holds the on flag: 0 means the music is off, as IsMusicOn shows
    // below.
    engine::PlayerPrefs::SetInt("BGMMute", 0);
    engine::PlayerPrefs::SetFloat("BGMVol", 0.6f);
    auto* m = Manager();
    m->PlayBGM(a);
    Run(0.5);
    EXPECT_FALSE(m->IsMusicOn());
    EXPECT_FLOAT_EQ(m->MusicVolume(), 0.6f);
    // Music that is off is muted, while the clip stays assigned to the source; switching it on
    // makes it heard again without another PlayBGM.
    EXPECT_TRUE(m->MusicSource()->GetMute());
    EXPECT_EQ(Recent(0.4), 0.0f);
    m->IsMusicOn(true);
    Run(0.2);
    EXPECT_NEAR(Recent(0.15), 0.6f * SineRms(0.5f), 0.005f);
}

// A manager set to keep its own volume at start ignores the stored one; otherwise the stored
// volume wins. The on flags come from the store either way.
TEST_F(GameAudioManagerTest, AVolumeKeptAtStartOverridesTheStoredOne) {
    const struct {
        bool useFieldOnStart;
        float music;
        float sound;
    } cases[] = {{true, 0.3f, 0.4f}, {false, 0.6f, 0.7f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.useFieldOnStart);
        AudioManager::ResetShared();
        // The keys are written anew in each round because a destroyed manager saves its own
        // settings: the first round leaves 0.3 under BGMVol, which the second would read instead
        // of 0.6.
        engine::PlayerPrefs::SetFloat("BGMVol", 0.6f);
        engine::PlayerPrefs::SetFloat("SFXVol", 0.7f);
        engine::PlayerPrefs::SetInt("BGMMute", 0);
        engine::GameObject* go = engine::GameObject::Create("Placed");
        // The object stays inactive while the fields are set, so the component starts at
        // SetActive(true) with them in place. Added to an active object, it could start before
        // they are known.
        go->SetActive(false);
        auto* m = go->AddComponent<AudioManager>();
        m->_useMusicVolOnStart = c.useFieldOnStart;
        m->_useSfxVolOnStart = c.useFieldOnStart;
        m->_musicVolumeField = 0.3f;
        m->_soundFxVolumeField = 0.4f;
        go->SetActive(true);
        player->Step();
        EXPECT_FLOAT_EQ(m->MusicVolume(), c.music);
        EXPECT_FLOAT_EQ(m->SoundVolume(), c.sound);
        EXPECT_FALSE(m->IsMusicOn());
        engine::Object::Destroy(go);
        player->Step();
    }
}

// Each save writes its own keys (the on flags as 1/0); clearing removes all four.
TEST_F(GameAudioManagerTest, PreferenceSavesWriteTheirKeysAndClearRemovesAll) {
    auto* m = Manager();
    m->MusicVolume(0.25f);
    m->SoundVolume(0.75f);
    m->IsMusicOn(false);
    const char* const all[] = {"BGMVol", "SFXVol", "BGMMute", "SFXMute"};
    const struct {
        const char* name;
        std::function<void()> save;
        std::set<std::string> written;
    } cases[] = {
        {"music", [m] { m->SaveBGMPreferences(); }, {"BGMVol", "BGMMute"}},
        {"effects", [m] { m->SaveSFXPreferences(); }, {"SFXVol", "SFXMute"}},
        {"all", [m] { m->SaveAllPreferences(); }, {"BGMVol", "SFXVol", "BGMMute", "SFXMute"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty store before each save means that a key found afterwards was written by that
        // save alone.
        engine::PlayerPrefs::DeleteAll();
        c.save();
        for (const char* key : all) EXPECT_EQ(engine::PlayerPrefs::HasKey(key), c.written.count(key) == 1) << key;
    }
    // The last case saved everything, so its values are still in the store. The default of 9 for
    // the flags tells a missing key from a stored 0.
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("BGMVol"), 0.25f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("SFXVol"), 0.75f);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("BGMMute", 9), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SFXMute", 9), 1);
    engine::PlayerPrefs::SetInt("Other", 5);
    m->ClearAllPreferences();
    for (const char* key : all) EXPECT_FALSE(engine::PlayerPrefs::HasKey(key)) << key;
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Other", 0), 5);  // other keys stay
}

TEST_F(GameAudioManagerTest, LinearFadeGoesDownThenTheNewClipComesUp) {
    auto* m = Manager();
    m->MusicVolume(0.8f);
    m->PlayBGM(a);
    Run(0.5);
    // Later windows are measured from the output's own clock at the moment the transition begins.
    const double t0 = output->Sink().Seconds();
    m->PlayBGM(b, MusicTransition::LinearFade, 1.0f);
    m->PlayBGM(a, MusicTransition::CrossFade, 1.0f);  // refused while a transition runs
    Run(2.5);
    auto& s = output->Sink();
    // The old clip takes the first second to fade out and the new one the next second to fade in.
    // Comparing an early with a late window inside each second shows the direction without fixing
    // the exact curve.
    EXPECT_GT(s.Rms(t0, t0 + 0.2), 2.0f * s.Rms(t0 + 0.75, t0 + 0.95));  // falling
    EXPECT_LT(s.Rms(t0 + 1.05, t0 + 1.25), 0.5f * s.Rms(t0 + 1.75, t0 + 1.95));  // rising
    EXPECT_NEAR(s.Rms(t0 + 2.2, t0 + 2.5), 0.8f * SineRms(0.5f), 0.01f);
    EXPECT_EQ(m->CurrentMusicClip(), b);
    // The fade-out takes 1 s of the 2.5 s run, which leaves b roughly 1.4 to 1.5 s into its clip.
    EXPECT_NEAR(m->MusicSource()->GetTime(), 1.4f, 0.1f);  // b started at its beginning after the fade-out
}

TEST_F(GameAudioManagerTest, CrossFadeRunsBothClipsThenKeepsTheNewOneWhereItIs) {
    auto* m = Manager();
    m->PlayBGM(a);
    Run(0.5);
    m->PlayBGM(b, MusicTransition::CrossFade, 2.0f);
    // Stops halfway through the 2 s cross fade, where each source should be near 0.5 and the two
    // volumes still add up to 1.
    Run(1.0);
    ASSERT_NE(m->FadeInSource(), nullptr);
    EXPECT_NEAR(m->MusicSource()->GetVolume() + m->FadeInSource()->GetVolume(), 1.0f, 0.02f);
    EXPECT_LT(m->MusicSource()->GetVolume(), 0.6f);
    Run(1.2);
    // After 2.2 s the fade is over: the second source is gone and b belongs to the music source.
    // Its time of 2.2 s shows that the hand-over did not restart the clip.
    EXPECT_EQ(m->FadeInSource(), nullptr);
    EXPECT_EQ(m->CurrentMusicClip(), b);
    EXPECT_EQ(m->MusicSource()->GetClip(), b);
    EXPECT_NEAR(m->MusicSource()->GetTime(), 2.2f, 0.1f);
    EXPECT_NEAR(Recent(0.1), SineRms(0.5f), 0.01f);
}

TEST_F(GameAudioManagerTest, VolumesClampAndTheMixerReadsDecibels) {
    auto* m = Manager();
    auto mixer = engine::AudioMixer::Create("Main");
    mixer->ExposeParameter("MusicVol", 0.0f);
    m->SetMusicMixer(mixer->AddGroup("Music", "MusicVol"), "MusicVol");
    // Values outside 0 to 1 are clamped before they are stored or sent to the mixer, so 1.7
    // becomes 1 and -0.2 becomes 0.
    m->MusicVolume(1.7f);
    EXPECT_EQ(m->MusicVolume(), 1.0f);
    // Starts at a value the test does not expect, so that a read which wrote nothing would be
    // noticed.
    float db = -1.0f;
    ASSERT_TRUE(mixer->GetFloat("MusicVol", db));
    EXPECT_FLOAT_EQ(db, 0.0f);  // full volume is 0 dB, not +20
    m->MusicVolume(-0.2f);
    EXPECT_EQ(m->MusicVolume(), 0.0f);
    mixer->GetFloat("MusicVol", db);
    // Silence has no finite decibel value, so volume 0 is sent as the floor of -80 dB.
    EXPECT_FLOAT_EQ(db, -80.0f);
    m->MusicVolume(0.5f);
    m->PlayBGM(a);
    Run(0.3);
    // Heard through the group: source 0.5, group -6 dB (0.5) again.
    EXPECT_NEAR(Recent(0.2), 0.25f * SineRms(0.5f), 0.005f);
    mixer->SetFloat("MusicVol", 0.0f);  // changed behind the manager's back: the watch takes it over
    // The mixer is watched frame by frame, so frames have to pass before the manager's volume
    // follows from 0.5 to 1.
    Run(0.2);
    EXPECT_FLOAT_EQ(m->MusicVolume(), 1.0f);
    // The two conversions undo each other: 0.25 is about -12 dB and comes back as 0.25.
    EXPECT_NEAR(AudioManager::MixerToLinear(AudioManager::LinearToMixer(0.25f)), 0.25f, 1e-5f);
}

TEST_F(GameAudioManagerTest, MasterMuteAndPreferencesSavedAtDestruction) {
    auto* m = Manager();
    // The master mute works through both on flags, so muting turns music and effects off and
    // lifting it turns both on.
    m->IsMasterMute(true);
    EXPECT_TRUE(m->IsMasterMute());
    EXPECT_FALSE(m->IsSoundOn());
    m->IsMasterMute(false);
    EXPECT_TRUE(m->IsMusicOn() && m->IsSoundOn());
    m->SoundVolume(0.3f);
    m->IsMusicOn(false);
    engine::Object::Destroy(m->GetGameObject());
    // Destroy takes effect at the end of the frame, so the preferences are written only once this
    // step has run.
    player->Step();
    // Music was switched off and effects were left on, hence 0 and 1. The music volume was not
    // touched and is saved at its default of 1.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("BGMMute", 9), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SFXMute", 9), 1);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("SFXVol"), 0.3f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("BGMVol"), 1.0f);
}

TEST_F(GameAudioManagerTest, SoundEffectLoopsForItsDurationAndEndsWithItsCallback) {
    auto* m = Manager();
    auto* clip = MakeTone("beep", 1.0f);
    int calls = 0;
    // The duration of 3 s is longer than the 1 s clip, so the source loops and the pool's
    // countdown ends it, not the clip. The callback is silent at 2.5 s and has run once by 3.5 s.
    auto* source = m->PlaySFX(clip, {}, 3.0f, 1.0f, false, 1.0f, [&] { ++calls; });
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->GetLoop());
    EXPECT_EQ(source->GetGameObject()->GetName(), "TempAudio");
    Run(2.5);
    EXPECT_EQ(calls, 0);
    EXPECT_GT(Recent(0.3), 0.3f);
    Run(1.0);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(m->SoundFxPool().empty());
    EXPECT_EQ(Recent(0.3), 0.0f);
    // A duration of zero or a null clip yields no source, so callers have to expect null.
    EXPECT_EQ(m->PlaySFX(clip, {}, 0.0f, 1.0f, false, 1.0f, {}), nullptr);
    EXPECT_EQ(m->PlaySFX(nullptr, 1.0f), nullptr);
}

TEST_F(GameAudioManagerTest, SingletonRequestsRefreshOneEffectAndRepeatsAlwaysDo) {
    auto* m = Manager();
    auto* clip = MakeTone("click", 0.5f);
    auto* first = m->PlaySFX(clip, {}, 2.0f, 1.0f, true, 1.0f, {});
    Run(1.0);
    // A singleton request for a clip already sounding returns the existing source and sets its
    // countdown back to the full 2 s, where about 1 s was left. The pool does not grow.
    auto* again = m->PlaySFX(clip, {}, 2.0f, 1.0f, true, 1.0f, {});
    EXPECT_EQ(again, first);
    EXPECT_EQ(m->SoundFxPool().size(), 1u);
    EXPECT_NEAR(m->SoundFxPool()[0]->time, 2.0f, 1e-4f);
    (void)m->PlaySFX(clip, {}, 2.0f, 1.0f, false, 1.0f, {});
    (void)m->PlaySFX(clip, {}, 2.0f, 1.0f, false, 1.0f, {});
    // Requests without the singleton flag get an entry of their own, so two more make three.
    EXPECT_EQ(m->SoundFxPool().size(), 3u);
    m->StopAllSFX();
    EXPECT_TRUE(m->SoundFxPool().empty());

    // Repeating the same clip refreshes the running effect even with the singleton flag off. Four
    // repeats of a 0.5 s clip make a duration of 2 s.
    auto* r1 = m->RepeatSFX(clip, {}, 4, 1.0f, false, 1.0f, {});
    auto* r2 = m->RepeatSFX(clip, {}, 4, 1.0f, false, 1.0f, {});
    EXPECT_EQ(r1, r2);
    EXPECT_FLOAT_EQ(m->SoundFxPool()[0]->duration, 2.0f);
    (void)m->RepeatSFX(clip, {}, -1, 1.0f, true, 1.0f, {});
    // A negative repeat count means no end, stored as the Forever duration.
    EXPECT_EQ(m->SoundFxPool().back()->duration, Audio::SoundEffect::Forever);
    auto* once = m->RepeatSFX(clip, {}, 0, 1.0f, true, 1.0f, {});
    // With a count of 0 the clip plays without looping.
    EXPECT_FALSE(once->GetLoop());
}

TEST_F(GameAudioManagerTest, OneEffectEndsPerFrameNewestFirstAndStopRunsTheCallback) {
    auto* m = Manager();
    auto* clip = MakeTone("tick", 0.5f);
    std::vector<std::string> order;
    (void)m->PlaySFX(clip, {}, 0.5f, 1.0f, false, 1.0f, [&] { order.push_back("old"); });
    (void)m->PlaySFX(clip, {}, 0.5f, 1.0f, false, 1.0f, [&] { order.push_back("new"); });
    // Both effects run out together, but the pool is walked from the newest and ends one per
    // frame. The run stops at the first callback, when only the newer has ended; the 120 frames
    // are just a limit.
    player->RunUntil([&] { return !order.empty(); }, 120);
    EXPECT_EQ(order, std::vector<std::string>{"new"});
    player->Step();
    EXPECT_EQ(order, (std::vector<std::string>{"new", "old"}));

    int stopped = 0;
    auto* s = m->PlaySFX(clip, {}, 5.0f, 1.0f, false, 1.0f, [&] { ++stopped; });
    // Stopping a single source runs its callback within the call, with no frame needed.
    m->StopAudioSource(s);
    EXPECT_EQ(stopped, 1);
    (void)m->PlaySFX(clip, {}, 5.0f, 1.0f, false, 1.0f, [&] { ++stopped; });
    // Stopping everything drops the callbacks: the count stays at 1 although a second effect was
    // pending.
    m->StopAllSFX();
    EXPECT_EQ(stopped, 1);
}

TEST_F(GameAudioManagerTest, ShortFormsPlayAtTheSquareOfTheEffectsVolumeUntilItIsApplied) {
    auto* m = Manager();
    m->SoundVolume(0.5f);
    (void)m->PlaySFX(MakeTone("s", 4.0f), 2.0f);
    Run(0.3);
    // The short form hands over the effects volume as the relative volume, and the effects volume
    // is applied on top: 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(Recent(0.2), 0.25f * SineRms(0.5f), 0.005f);
    // Setting the volume recomputes running effects as relative volume times effects volume. The
    // relative 0.5 is kept, so the result is 0.5 * 1.0 and not 1.0.
    m->SoundVolume(1.0f);
    Run(0.2);
    EXPECT_NEAR(Recent(0.15), 0.5f * SineRms(0.5f), 0.005f);
}

TEST_F(GameAudioManagerTest, ClipsByPathByFolderAndThePlaylist) {
    // Clips by path are looked up below a Resources folder in the data path, without their file
    // extension.
    const auto resources = std::filesystem::path(engine::Application::DataPath()) / "Resources" / "TestMusic";
    std::filesystem::create_directories(resources);
    std::string error;
    // The files are written with b_song first, while the playlist is expected to begin with
    // a_song.
    for (const char* name : {"b_song", "a_song"}) {
        // 2400 samples at 24000 Hz give the 0.1 s that the loaded clip reports.
        std::vector<float> samples(2400, 0.1f);
        auto bytes = engine::SoundFile::Encode(samples, 1, 24000, engine::SoundFile::Format::Wav, error);
        std::ofstream(resources / (std::string(name) + ".wav"), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                                                        static_cast<std::streamsize>(bytes.size()));
    }
    auto* m = Manager();
    auto* clip = m->LoadClip("TestMusic/a_song", true);
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->length, 0.1f, 1e-3f);
    EXPECT_EQ(m->LoadClip("TestMusic/none", false), nullptr);
    EXPECT_EQ(capture->Count(engine::LogType::Error, "AudioClip 'TestMusic/none' not found at location"), 1);
    m->LoadPlaylist("TestMusic", true);
    // The list has two entries although a_song was loaded beforehand, so it is not listed twice.
    ASSERT_EQ(m->Playlist().size(), 2u);
    EXPECT_EQ(m->Playlist()[0]->GetName(), "a_song");
    EXPECT_EQ(m->GetClipFromPlaylist("b_song")->GetName(), "b_song");
    // Removing a clip that is not in the list only logs a warning and leaves the list as it was.
    m->RemoveFromPlaylist(MakeTone("stranger", 0.1f));
    EXPECT_EQ(capture->Count(engine::LogType::Warning, "stranger does not exist in the playlist."), 1);
    EXPECT_EQ(m->Playlist().size(), 2u);
    m->RemoveFromPlaylist(m->Playlist()[0]);
    EXPECT_EQ(m->Playlist().size(), 1u);
}

TEST_F(GameAudioManagerTest, ClipByUrlFromALoopbackServerAndAConnectionErrorIsLogged) {
    std::string error;
    std::vector<float> samples(4800, 0.2f);
    const auto bytes = engine::SoundFile::Encode(samples, 1, 48000, engine::SoundFile::Format::OggVorbis, error);
    enginetest::LoopbackHttpServer server;
    // The handler refers to the encoded bytes without copying them up front, so they are declared
    // before the server and outlive it.
    server.Route("/jingle.ogg", [&](const enginetest::HttpExchange&) {
        enginetest::HttpReply reply;
        reply.body.assign(bytes.begin(), bytes.end());
        return reply;
    });
    enginetest::RefusingPort refusing;
    auto* m = Manager();
    engine::AudioClip* got = nullptr;
    bool called = false;
    m->LoadClip(server.Url("/jingle.ogg"), engine::SoundFile::Format::OggVorbis, true, [&](engine::AudioClip* c) { called = true, got = c; });
    // The result is delivered while the player steps, so sleeping alone would not be enough. The
    // limit of 5000 rounds ends the test if no answer comes.
    for (int i = 0; i < 5000 && !called; ++i) {  // the answer comes from a worker thread
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        player->Step();
    }
    ASSERT_TRUE(called);
    ASSERT_NE(got, nullptr);
    // The clip is named after the last part of the URL without its extension.
    EXPECT_EQ(got->GetName(), "jingle");
    EXPECT_EQ(m->Playlist().size(), 1u);

    // The variable got still holds the first clip, so finding null afterwards proves that the
    // failed request reported null itself.
    called = false;
    const std::string bad = refusing.Url("/none.ogg");
    m->LoadClip(bad, engine::SoundFile::Format::OggVorbis, true, [&](engine::AudioClip* c) { called = true, got = c; });
    for (int i = 0; i < 5000 && !called; ++i) {  // the answer comes from a worker thread
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        player->Step();
    }
    ASSERT_TRUE(called);
    EXPECT_EQ(got, nullptr);
    EXPECT_EQ(capture->Count("Error downloading audio clip at " + bad + " : "), 1);
    EXPECT_EQ(m->Playlist().size(), 1u);
}

TEST_F(GameAudioManagerTest, ClipByUrlOfAnotherSchemeOrAnotherTypeIsRefused) {
    const auto folder = persistentFolder / "local";
    std::filesystem::create_directories(folder);
    std::string error;
    std::vector<float> samples(4800, 0.2f);
    // The data is a valid Ogg file, so a refusal below is due to the address and not to the
    // content.
    const auto ogg = engine::SoundFile::Encode(samples, 1, 48000, engine::SoundFile::Format::OggVorbis, error);
    std::ofstream(folder / "local.ogg", std::ios::binary).write(reinterpret_cast<const char*>(ogg.data()),
                                                                 static_cast<std::streamsize>(ogg.size()));
    auto* m = Manager();
    // A local file the engine's web request would read: refused at once, nothing fetched.
    for (const std::string& url : {"file://" + (folder / "local.ogg").string(), "jar:file://" + folder.string() + "!/assets/local.ogg",
                                  (folder / "local.ogg").string(), std::string("ftp://127.0.0.1/a.ogg")}) {
        bool called = false;
        // A clip that is not null at first, so that null afterwards must have come from the
        // callback.
        engine::AudioClip* got = MakeTone("placeholder", 0.1f);
        m->LoadClip(url, engine::SoundFile::Format::OggVorbis, true, [&](engine::AudioClip* c) { called = true, got = c; });
        // A few frames are enough, since a refusal does not wait for a worker thread.
        player->Run(3);
        EXPECT_TRUE(called) << url;
        EXPECT_EQ(got, nullptr) << url;
        EXPECT_EQ(capture->Count(engine::LogType::Error, "Error downloading audio clip at " + url + " : "), 1) << url;
    }
    EXPECT_TRUE(m->Playlist().empty());

    enginetest::LoopbackHttpServer server;
    server.Route("/jingle.ogg", [&](const enginetest::HttpExchange&) {
        enginetest::HttpReply reply;
        reply.body.assign(ogg.begin(), ogg.end());
        return reply;
    });
    bool called = false;
    engine::AudioClip* got = nullptr;
    // The scheme is accepted this time and the bytes arrive, but they cannot be read as the
    // requested WAV. The callback still runs, with null, and nothing joins the playlist.
    m->LoadClip(server.Url("/jingle.ogg"), engine::SoundFile::Format::Wav, true, [&](engine::AudioClip* c) { called = true, got = c; });
    for (int i = 0; i < 5000 && !called; ++i) {  // the answer comes from a worker thread
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        player->Step();
    }
    ASSERT_TRUE(called);
    EXPECT_EQ(got, nullptr) << "an Ogg file asked for as WAV";
    EXPECT_TRUE(m->Playlist().empty());
}

TEST_F(GameAudioManagerTest, AnEffectWhoseObjectIsDestroyedElsewhereLeavesThePool) {
    auto* m = Manager();
    auto* clip = MakeTone("gone", 2.0f);
    int calls = 0;
    (void)m->PlaySFX(clip, {}, 2.0f, 1.0f, false, 1.0f, [&] { ++calls; });
    auto* kept = m->PlaySFX(clip, {}, 0.5f, 1.0f, false, 1.0f, [&] { ++calls; });
    auto* later = m->PlaySFX(clip, {}, 2.0f, 1.0f, false, 1.0f, [&] { ++calls; });
    ASSERT_EQ(m->SoundFxPool().size(), 3u);
    // The first entry loses its object at once and the last at the end of the frame, so the pool
    // meets a missing object both ways. Two frames let it drop both and keep the middle one.
    engine::Object::DestroyImmediate(m->SoundFxPool()[0]->GetGameObject());
    engine::Object::Destroy(later->GetGameObject());  // at the end of this frame, after the pool's tick
    player->Run(2);
    ASSERT_EQ(m->SoundFxPool().size(), 1u);
    EXPECT_EQ(m->SoundFxPool()[0]->Source(), kept);
    // The kept effect lasts 0.5 s and so ends normally within this second, adding the only
    // callback.
    Run(1.0);
    EXPECT_TRUE(m->SoundFxPool().empty());
    EXPECT_EQ(calls, 1) << "only the effect that ended by itself calls back";
    m->StopAllSFX();
    player->Step();
}

// The pool ages effects on the scaled clock while their sources play on the real one: a clip
// that runs out before its countdown does (a slowed level, a source stopped from outside) still
// ends its effect, so no object stays behind.
TEST_F(GameAudioManagerTest, AnEffectWhoseSourceStoppedBeforeItsTimeRanOutEnds) {
    struct Case {
        const char* what;
        float timeScale;
        bool stopFromOutside;
    };
    for (const Case c : {Case{"a one-shot under time scale 0.5", 0.5f, false}, Case{"a one-shot under time scale 0.25", 0.25f, false},
                         Case{"a long effect whose source is stopped from outside", 1.0f, true}}) {
        auto* m = Manager();
        engine::Time::SetTimeScale(c.timeScale);
        // At time scale 0.5 the countdown for this 0.2 s clip takes 0.4 s of real time, and at
        // 0.25 it takes 0.8 s, while the sound itself is over after 0.2 s.
        auto* clip = MakeTone("swing", 0.2f);
        int calls = 0;
        auto* source = c.stopFromOutside ? m->PlaySFX(clip, {}, 5.0f, 1.0f, false, 1.0f, [&] { ++calls; })
                                         : m->PlaySFX(clip, {}, clip->length, 1.0f, false, 1.0f, [&] { ++calls; });
        ASSERT_NE(source, nullptr) << c.what;
        // The Ref turns false once the object is destroyed, so it can be tested after the effect
        // has ended, when a plain pointer could not.
        engine::Ref<engine::GameObject> object = source->GetGameObject();
        // Three frames are 0.05 s, well inside the 0.2 s clip, so the effect must still be in the
        // pool.
        player->Run(3);
        ASSERT_EQ(m->SoundFxPool().size(), 1u) << c.what << ": still sounding";
        if (c.stopFromOutside) source->Stop();
        // In the stopped case about 4 s of the countdown are left after this run, so only the
        // silent source can have ended the effect.
        Run(1.0);
        EXPECT_TRUE(m->SoundFxPool().empty()) << c.what;
        EXPECT_TRUE(Audio::SoundEffect::All().empty()) << c.what;
        EXPECT_FALSE(object) << c.what << ": its TempAudio object is destroyed";
        EXPECT_EQ(calls, 1) << c.what;
        // The time scale is shared by the whole engine and is put back before the next case.
        engine::Time::SetTimeScale(1.0f);
    }
}

TEST_F(GameAudioManagerTest, ShortFormsWithALocationPlaceTheEffectThere) {
    auto* m = Manager();
    m->SoundVolume(0.5f);
    auto* clip = MakeTone("here", 0.5f);
    int calls = 0;
    struct Case {
        const char* form;
        std::function<engine::AudioSource*()> play;
        bool loops;
        float duration;
    };
    // The expected durations differ by form: PlaySFX keeps the given 2 s, RepeatSFX takes 3 * 0.5
    // = 1.5 s and PlayOneShot uses the clip's own 0.5 s.
    const Case cases[] = {
        {"PlaySFX", [&] { return m->PlaySFX(clip, {3.0f, 4.0f}, 2.0f, false, [&] { ++calls; }); }, true, 2.0f},
        {"RepeatSFX", [&] { return m->RepeatSFX(clip, {3.0f, 4.0f}, 3, false, [&] { ++calls; }); }, true, 1.5f},
        {"PlayOneShot", [&] { return m->PlayOneShot(clip, {3.0f, 4.0f}, [&] { ++calls; }); }, false, 0.5f},
    };
    for (const Case& c : cases) {
        calls = 0;
        engine::AudioSource* source = c.play();
        ASSERT_NE(source, nullptr) << c.form;
        const engine::Vector3 at = source->GetTransform()->GetPosition();
        EXPECT_FLOAT_EQ(at.x, 3.0f) << c.form;
        EXPECT_FLOAT_EQ(at.y, 4.0f) << c.form;
        // The location has two coordinates, so the effect is placed at depth 0.
        EXPECT_FLOAT_EQ(at.z, 0.0f) << c.form;
        EXPECT_EQ(source->GetTransform()->GetParent(), m->GetTransform()) << c.form;
        EXPECT_EQ(source->GetLoop(), c.loops) << c.form;
        EXPECT_FLOAT_EQ(source->GetVolume(), 0.25f) << c.form << ": the effects volume as the relative volume";
        EXPECT_FLOAT_EQ(m->SoundFxPool().back()->duration, c.duration) << c.form;
        // Running 0.2 s beyond the duration leaves room for the frame in which the pool ends the
        // effect.
        Run(c.duration + 0.2);
        EXPECT_EQ(calls, 1) << c.form;
        EXPECT_TRUE(m->SoundFxPool().empty()) << c.form;
    }
}

TEST_F(GameAudioManagerTest, OneShotRandomRepeatAndPausingAllEffects) {
    auto* m = Manager();
    auto* shortClip = MakeTone("short", 0.5f);
    auto* longClip = MakeTone("long", 1.0f);
    int shotCalls = 0;
    auto* pitched = m->PlayOneShot(shortClip, {}, 1.0f, 1.5f, {});
    ASSERT_NE(pitched, nullptr);
    EXPECT_FLOAT_EQ(pitched->GetPitch(), 1.5f);
    // Clears the pool, so that entry 0 below is the next one-shot.
    m->StopAudioSource(pitched);
    auto* shot = m->PlayOneShot(shortClip, {}, 0.8f, 1.0f, [&] { ++shotCalls; });
    ASSERT_NE(shot, nullptr);
    EXPECT_FALSE(shot->GetLoop());
    EXPECT_FLOAT_EQ(shot->GetVolume(), 0.8f);
    EXPECT_FALSE(m->SoundFxPool()[0]->singleton);
    EXPECT_FLOAT_EQ(m->SoundFxPool()[0]->duration, 0.5f) << "the clip's length";
    EXPECT_EQ(m->PlayOneShot(nullptr), nullptr);

    const std::vector<engine::AudioClip*> set{shortClip, longClip};
    int randomCalls = 0;
    auto* random = m->RepeatRandomSFX(set, true, 1.0f, [&] { ++randomCalls; });
    ASSERT_NE(random, nullptr);
    EXPECT_TRUE(random->GetLoop());
    // An empty set offers nothing to pick from and yields null.
    EXPECT_EQ(m->RepeatRandomSFX({}, false, 1.0f, {}), nullptr);
    std::set<std::string> heard;
    // The clips last 0.5 s and 1 s, so ten seconds bring roughly ten to twenty picks, enough for
    // both names to turn up.
    for (int i = 0; i < 600; ++i) {  // ten seconds: each run-out picks again from the set
        player->Step();
        heard.insert(random->GetClip()->GetName());
    }
    EXPECT_EQ(shotCalls, 1);
    EXPECT_EQ(randomCalls, 0) << "a random repeat never ends by itself";
    EXPECT_EQ(heard, (std::set<std::string>{"short", "long"}));
    ASSERT_EQ(m->SoundFxPool().size(), 1u);

    // Paused effects neither sound nor age.
    auto* timed = m->PlaySFX(longClip, {}, 1.0f, 1.0f, false, 1.0f, {});
    m->PauseAllSFX();
    EXPECT_FALSE(timed->IsPlaying());
    EXPECT_FALSE(random->IsPlaying());
    // The pause lasts twice the timed effect's 1 s duration, so an effect that went on ageing
    // would have left the pool by now.
    Run(2.0);
    EXPECT_EQ(Recent(1.5), 0.0f);
    ASSERT_EQ(m->SoundFxPool().size(), 2u);
    // Entry 0 is the random repeat and entry 1 the timed effect, which still has its full second.
    // After resuming, half a second of play brings it down to 0.5.
    EXPECT_NEAR(m->SoundFxPool()[1]->time, 1.0f, 1e-4f);
    m->ResumeAllSFX();
    EXPECT_TRUE(timed->IsPlaying() && random->IsPlaying());
    Run(0.5);
    EXPECT_GT(Recent(0.3), 0.1f);
    EXPECT_NEAR(m->SoundFxPool()[1]->time, 0.5f, 0.05f);
}

TEST_F(GameAudioManagerTest, MusicWithVolumePitchAndPositionByClipAndByPath) {
    const auto resources = std::filesystem::path(engine::Application::DataPath()) / "Resources" / "TestBgm";
    std::filesystem::create_directories(resources);
    std::string error;
    std::vector<float> samples(48000 * 4, 0.1f);
    auto bytes = engine::SoundFile::Encode(samples, 1, 48000, engine::SoundFile::Format::Wav, error);
    std::ofstream(resources / "theme.wav", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                                   static_cast<std::streamsize>(bytes.size()));
    auto* m = Manager();
    // The last three arguments are volume, pitch and start position; the volume given here becomes
    // the manager's music volume.
    m->PlayBGM(a, MusicTransition::Swift, 1.0f, 0.4f, 2.0f, 3.0f);
    EXPECT_FLOAT_EQ(m->MusicVolume(), 0.4f);
    EXPECT_FLOAT_EQ(m->MusicSource()->GetPitch(), 2.0f);
    EXPECT_NEAR(m->MusicSource()->GetTime(), 3.0f, 1e-3f);
    Run(0.5);
    // Half a second at pitch 2 moves the clip by 1 s, from 3 to 4.
    EXPECT_NEAR(m->MusicSource()->GetTime(), 4.0f, 0.05f) << "twice as fast from 3 s";
    EXPECT_NEAR(Recent(0.4), 0.4f * SineRms(0.5f), 0.01f);

    // A cross fade of zero length switches at once: no frame runs before the checks, yet the music
    // source is already at 1.5 s in the new clip.
    m->PlayBGM(std::string("TestBgm/theme"), MusicTransition::CrossFade, 0.0f, 0.7f, 1.0f, 1.5f);
    ASSERT_NE(m->CurrentMusicClip(), nullptr);
    EXPECT_EQ(m->CurrentMusicClip()->GetName(), "theme");
    EXPECT_FLOAT_EQ(m->MusicVolume(), 0.7f);
    EXPECT_NEAR(m->MusicSource()->GetTime(), 1.5f, 1e-3f);
    // The volume of 0.1 passed with the missing path must not be taken over either, so the lookup
    // has to succeed before any setting changes.
    m->PlayBGM(std::string("TestBgm/none"), MusicTransition::Swift, 1.0f, 0.1f);
    EXPECT_EQ(m->CurrentMusicClip()->GetName(), "theme") << "a missing clip changes nothing";
    EXPECT_FLOAT_EQ(m->MusicVolume(), 0.7f);
}

TEST_F(GameAudioManagerTest, InstanceTakesAManagerAlreadyInTheLoadedScenes) {
    auto* placed = engine::GameObject::Create("Placed")->AddComponent<AudioManager>();
    EXPECT_EQ(AudioManager::Instance(), placed);
    // Only the shared pointer is cleared while the object stays in its scene, so the next request
    // has to search the scenes.
    AudioManager::ResetShared();  // forgotten, as after a new run in the same process
    EXPECT_EQ(AudioManager::Instance(), placed) << "found again, not made anew";
    int managers = 0;
    // Objects kept across scene loads live in a scene of their own, so both are counted; a
    // duplicate in either would raise the total above 1.
    for (engine::Scene* scene : {engine::SceneManager::GetActiveScene(), engine::SceneManager::DontDestroyOnLoadScene()})
        if (scene)
            for (engine::GameObject* root : scene->GetRootGameObjects()) managers += static_cast<int>(root->GetComponentsInChildren<AudioManager>().size());
    EXPECT_EQ(managers, 1);
}

} // namespace
