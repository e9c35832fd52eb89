#include "engine/app/PlayerPrefs.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoundFile.h"
#include "game/support/AudioManager.h"
#include "game/support/RegisterTypes.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/engine/web/LoopbackHttpServer.h"
#include "tests/game/support/GameTestSupport.h"

#include <filesystem>
#include <fstream>
#include <thread>

namespace {

using Audio::AudioManager;
using Audio::MusicTransition;
using audiotest::MakeTone;
using audiotest::SineRms;

class GameAudioManagerTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Proj_ylm::RegisterSupportTypes();
        AudioManager::ResetShared();
        engine::PlayerPrefs::DeleteAll();
        output.emplace();
        a = MakeTone("a", 8.0f, 440.0f, 0.5f);
        b = MakeTone("b", 8.0f, 440.0f, 0.5f);
    }
    void TearDown() override {
        output.reset();
        AudioManager::ResetShared();
        GameTest::TearDown();
    }
    AudioManager* Manager() {
        auto* m = AudioManager::Instance();
        player->Step();  // the manager's first frame
        return m;
    }
    void Run(double seconds) { player->Run(static_cast<int>(std::lround(seconds * 60.0))); }
    float Recent(double seconds) const { return output->RecentRms(seconds); }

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
    EXPECT_NEAR(Recent(0.4), 0.5f * SineRms(0.5f), 0.005f);
    m->PlayBGM(a);  // the current clip: nothing happens
    EXPECT_NEAR(m->MusicSource()->GetTime(), 0.5f, 0.05f);
    m->PauseBGM();
    Run(0.2);
    EXPECT_EQ(Recent(0.15), 0.0f);
    m->ResumeBGM();
    Run(0.2);
    EXPECT_GT(Recent(0.15), 0.1f);
}

TEST_F(GameAudioManagerTest, StoredSettingsApplyAfterTheFirstFrameAndStay) {
    engine::PlayerPrefs::SetInt("BGMMute", 0);
    engine::PlayerPrefs::SetFloat("BGMVol", 0.6f);
    auto* m = Manager();
    m->PlayBGM(a);
    Run(0.5);
    EXPECT_FALSE(m->IsMusicOn());
    EXPECT_FLOAT_EQ(m->MusicVolume(), 0.6f);
    EXPECT_TRUE(m->MusicSource()->GetMute());
    EXPECT_EQ(Recent(0.4), 0.0f);
    m->IsMusicOn(true);
    Run(0.2);
    EXPECT_NEAR(Recent(0.15), 0.6f * SineRms(0.5f), 0.005f);
}

TEST_F(GameAudioManagerTest, LinearFadeGoesDownThenTheNewClipComesUp) {
    auto* m = Manager();
    m->MusicVolume(0.8f);
    m->PlayBGM(a);
    Run(0.5);
    const double t0 = output->Sink().Seconds();
    m->PlayBGM(b, MusicTransition::LinearFade, 1.0f);
    m->PlayBGM(a, MusicTransition::CrossFade, 1.0f);  // refused while a transition runs
    Run(2.5);
    auto& s = output->Sink();
    EXPECT_GT(s.Rms(t0, t0 + 0.2), 2.0f * s.Rms(t0 + 0.75, t0 + 0.95));  // falling
    EXPECT_LT(s.Rms(t0 + 1.05, t0 + 1.25), 0.5f * s.Rms(t0 + 1.75, t0 + 1.95));  // rising
    EXPECT_NEAR(s.Rms(t0 + 2.2, t0 + 2.5), 0.8f * SineRms(0.5f), 0.01f);
    EXPECT_EQ(m->CurrentMusicClip(), b);
    EXPECT_NEAR(m->MusicSource()->GetTime(), 1.4f, 0.1f);  // b started at its beginning after the fade-out
}

TEST_F(GameAudioManagerTest, CrossFadeRunsBothClipsThenKeepsTheNewOneWhereItIs) {
    auto* m = Manager();
    m->PlayBGM(a);
    Run(0.5);
    m->PlayBGM(b, MusicTransition::CrossFade, 2.0f);
    Run(1.0);
    ASSERT_NE(m->FadeInSource(), nullptr);
    EXPECT_NEAR(m->MusicSource()->GetVolume() + m->FadeInSource()->GetVolume(), 1.0f, 0.02f);
    EXPECT_LT(m->MusicSource()->GetVolume(), 0.6f);
    Run(1.2);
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
    m->MusicVolume(1.7f);
    EXPECT_EQ(m->MusicVolume(), 1.0f);
    float db = -1.0f;
    ASSERT_TRUE(mixer->GetFloat("MusicVol", db));
    EXPECT_FLOAT_EQ(db, 0.0f);  // full volume is 0 dB, not +20
    m->MusicVolume(-0.2f);
    EXPECT_EQ(m->MusicVolume(), 0.0f);
    mixer->GetFloat("MusicVol", db);
    EXPECT_FLOAT_EQ(db, -80.0f);
    m->MusicVolume(0.5f);
    m->PlayBGM(a);
    Run(0.3);
    // Heard through the group: source 0.5, group -6 dB (0.5) again.
    EXPECT_NEAR(Recent(0.2), 0.25f * SineRms(0.5f), 0.005f);
    mixer->SetFloat("MusicVol", 0.0f);  // changed behind the manager's back: the watch takes it over
    Run(0.2);
    EXPECT_FLOAT_EQ(m->MusicVolume(), 1.0f);
    EXPECT_NEAR(AudioManager::MixerToLinear(AudioManager::LinearToMixer(0.25f)), 0.25f, 1e-5f);
}

TEST_F(GameAudioManagerTest, MasterMuteAndPreferencesSavedAtDestruction) {
    auto* m = Manager();
    m->IsMasterMute(true);
    EXPECT_TRUE(m->IsMasterMute());
    EXPECT_FALSE(m->IsSoundOn());
    m->IsMasterMute(false);
    EXPECT_TRUE(m->IsMusicOn() && m->IsSoundOn());
    m->SoundVolume(0.3f);
    m->IsMusicOn(false);
    engine::Object::Destroy(m->GetGameObject());
    player->Step();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("BGMMute", 9), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SFXMute", 9), 1);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("SFXVol"), 0.3f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("BGMVol"), 1.0f);
}

TEST_F(GameAudioManagerTest, SoundEffectLoopsForItsDurationAndEndsWithItsCallback) {
    auto* m = Manager();
    auto* clip = MakeTone("beep", 1.0f);
    int calls = 0;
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
    EXPECT_EQ(m->PlaySFX(clip, {}, 0.0f, 1.0f, false, 1.0f, {}), nullptr);
    EXPECT_EQ(m->PlaySFX(nullptr, 1.0f), nullptr);
}

TEST_F(GameAudioManagerTest, SingletonRequestsRefreshOneEffectAndRepeatsAlwaysDo) {
    auto* m = Manager();
    auto* clip = MakeTone("click", 0.5f);
    auto* first = m->PlaySFX(clip, {}, 2.0f, 1.0f, true, 1.0f, {});
    Run(1.0);
    auto* again = m->PlaySFX(clip, {}, 2.0f, 1.0f, true, 1.0f, {});
    EXPECT_EQ(again, first);
    EXPECT_EQ(m->SoundFxPool().size(), 1u);
    EXPECT_NEAR(m->SoundFxPool()[0]->time, 2.0f, 1e-4f);
    (void)m->PlaySFX(clip, {}, 2.0f, 1.0f, false, 1.0f, {});
    (void)m->PlaySFX(clip, {}, 2.0f, 1.0f, false, 1.0f, {});
    EXPECT_EQ(m->SoundFxPool().size(), 3u);
    m->StopAllSFX();
    EXPECT_TRUE(m->SoundFxPool().empty());

    auto* r1 = m->RepeatSFX(clip, {}, 4, 1.0f, false, 1.0f, {});
    auto* r2 = m->RepeatSFX(clip, {}, 4, 1.0f, false, 1.0f, {});
    EXPECT_EQ(r1, r2);
    EXPECT_FLOAT_EQ(m->SoundFxPool()[0]->duration, 2.0f);
    (void)m->RepeatSFX(clip, {}, -1, 1.0f, true, 1.0f, {});
    EXPECT_EQ(m->SoundFxPool().back()->duration, Audio::SoundEffect::Forever);
    auto* once = m->RepeatSFX(clip, {}, 0, 1.0f, true, 1.0f, {});
    EXPECT_FALSE(once->GetLoop());
}

TEST_F(GameAudioManagerTest, OneEffectEndsPerFrameNewestFirstAndStopRunsTheCallback) {
    auto* m = Manager();
    auto* clip = MakeTone("tick", 0.5f);
    std::vector<std::string> order;
    (void)m->PlaySFX(clip, {}, 0.5f, 1.0f, false, 1.0f, [&] { order.push_back("old"); });
    (void)m->PlaySFX(clip, {}, 0.5f, 1.0f, false, 1.0f, [&] { order.push_back("new"); });
    player->RunUntil([&] { return !order.empty(); }, 120);
    EXPECT_EQ(order, std::vector<std::string>{"new"});
    player->Step();
    EXPECT_EQ(order, (std::vector<std::string>{"new", "old"}));

    int stopped = 0;
    auto* s = m->PlaySFX(clip, {}, 5.0f, 1.0f, false, 1.0f, [&] { ++stopped; });
    m->StopAudioSource(s);
    EXPECT_EQ(stopped, 1);
    (void)m->PlaySFX(clip, {}, 5.0f, 1.0f, false, 1.0f, [&] { ++stopped; });
    m->StopAllSFX();
    EXPECT_EQ(stopped, 1);
}

TEST_F(GameAudioManagerTest, ShortFormsPlayAtTheSquareOfTheEffectsVolumeUntilItIsApplied) {
    auto* m = Manager();
    m->SoundVolume(0.5f);
    (void)m->PlaySFX(MakeTone("s", 4.0f), 2.0f);
    Run(0.3);
    EXPECT_NEAR(Recent(0.2), 0.25f * SineRms(0.5f), 0.005f);
    m->SoundVolume(1.0f);
    Run(0.2);
    EXPECT_NEAR(Recent(0.15), 0.5f * SineRms(0.5f), 0.005f);
}

TEST_F(GameAudioManagerTest, ClipsByPathByFolderAndThePlaylist) {
    const auto resources = std::filesystem::path(engine::Application::DataPath()) / "Resources" / "TestMusic";
    std::filesystem::create_directories(resources);
    std::string error;
    for (const char* name : {"b_song", "a_song"}) {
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
    ASSERT_EQ(m->Playlist().size(), 2u);
    EXPECT_EQ(m->Playlist()[0]->GetName(), "a_song");
    EXPECT_EQ(m->GetClipFromPlaylist("b_song")->GetName(), "b_song");
    m->RemoveFromPlaylist(MakeTone("stranger", 0.1f));
    EXPECT_EQ(capture->Count(engine::LogType::Warning, "stranger does not exist in the playlist."), 1);
    EXPECT_EQ(m->Playlist().size(), 2u);
    m->RemoveFromPlaylist(m->Playlist()[0]);
    EXPECT_EQ(m->Playlist().size(), 1u);
    std::filesystem::remove_all(resources);
}

TEST_F(GameAudioManagerTest, ClipByUrlFromALoopbackServerAndAConnectionErrorIsLogged) {
    std::string error;
    std::vector<float> samples(4800, 0.2f);
    const auto bytes = engine::SoundFile::Encode(samples, 1, 48000, engine::SoundFile::Format::OggVorbis, error);
    enginetest::LoopbackHttpServer server;
    server.Route("/jingle.ogg", [&](const enginetest::HttpExchange&) {
        enginetest::HttpReply reply;
        reply.body.assign(bytes.begin(), bytes.end());
        return reply;
    });
    enginetest::RefusingPort refusing;
    auto* m = Manager();
    engine::AudioClip* got = nullptr;
    bool called = false;
    m->LoadClip(server.Url("/jingle.ogg"), true, [&](engine::AudioClip* c) { called = true, got = c; });
    for (int i = 0; i < 5000 && !called; ++i) {  // the answer comes from a worker thread
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        player->Step();
    }
    ASSERT_TRUE(called);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->GetName(), "jingle");
    EXPECT_EQ(m->Playlist().size(), 1u);

    called = false;
    const std::string bad = refusing.Url("/none.ogg");
    m->LoadClip(bad, true, [&](engine::AudioClip* c) { called = true, got = c; });
    for (int i = 0; i < 5000 && !called; ++i) {  // the answer comes from a worker thread
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        player->Step();
    }
    ASSERT_TRUE(called);
    EXPECT_EQ(got, nullptr);
    EXPECT_EQ(capture->Count("Error downloading audio clip at " + bad + " : "), 1);
    EXPECT_EQ(m->Playlist().size(), 1u);
}

} // namespace
