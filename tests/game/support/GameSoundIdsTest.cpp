// Sounds by table id: rows of "AudioConfig", clips from the built-in resources folder, the
// game's audio manager, and the level a listener hears in the mixed stream.
#include "engine/app/Application.h"
#include "engine/assets/SoundFile.h"
#include "framework/data/GlobalData.h"
#include "framework/data/UserDataPrefs.h"
#include "game/data/meta/ChangeSkinCtr.h"
#include "game/data/config/ConfigMgr.h"
#include "game/data/RegisterTypes.h"
#include "game/data/hub/MVRModule.h"
#include "game/support/AudioControl.h"
#include "game/support/AudioDefine.h"
#include "game/support/AudioManager.h"
#include "game/support/RegisterTypes.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/game/support/GameTestSupport.h"

#include <filesystem>
#include <fstream>

namespace {

using namespace Proj_ylm;
using GameFramework::AudioCompositeType;
using GameFramework::GlobalData;
using audiotest::SineRms;

constexpr float kAmplitude = 0.5f;
constexpr const char* kFolder = "TestSoundIds";

class GameSoundIdsTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The clips go into an install folder of the test's own, removed with its persistent
        // folder whatever the outcome.
        StartPlayer({.dataPath = (persistentFolder / "install").string()});
        RegisterSupportTypes();
        RegisterDataTypes();  // as at start: the data layer fills in the sound ids' tables
        Audio::AudioManager::ResetShared();
        engine::PlayerPrefs::DeleteAll();
        ConfigMgr::Release();
        GameFramework::UserDataPrefs::OnInit();  // the settings' store
        resources = std::filesystem::path(engine::Application::DataPath()) / "Resources" / kFolder;
        std::filesystem::create_directories(resources);
        WriteTone("Tone.wav", 1.0f);
        WriteTone("Whole.wav", 1.0f);  // reached by a path without any dot
        auto& table = ConfigMgr::Instance()->dicAudio;
        // Ids 101 to 131: the tone at a volume that names the id, so the level tells which played.
        for (int id = 101; id <= 131; ++id) table[id] = Row(id, VolumeOf(id), std::string(kFolder) + "/Tone.wav");
        table[156] = Row(156, 0.5, std::string(kFolder) + "/Tone.wav");
        table[200] = Row(200, 1.0, "");
        table[201] = Row(201, 1.0, std::string(kFolder) + "/Missing.ogg");
        table[202] = Row(202, 1.0, std::string(kFolder) + ".v2/Tone.wav");
        table[203] = Row(203, 1.0, std::string(kFolder) + "/Whole");
        output.emplace();
        manager = Audio::AudioManager::Instance();
        player->Step();  // the manager's first frame
    }
    void TearDown() override {
        output.reset();
        Audio::AudioManager::ResetShared();
        ConfigMgr::Release();
        ChangeSkinCtr::Release();
        GameTest::TearDown();
    }

    static double VolumeOf(int id) { return 0.2 + 0.025 * (id - 101); }
    static std::shared_ptr<AudioConfig> Row(int id, double vol, std::string path) {
        auto row = std::make_shared<AudioConfig>();
        row->id = id, row->Vol = vol, row->ResPath = std::move(path);
        return row;
    }
    void WriteTone(const std::string& name, float seconds) const {
        const int rate = 48000;
        std::vector<float> samples(static_cast<std::size_t>(seconds * rate));
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = kAmplitude * std::sin(2.0f * 3.14159265f * 440.0f * static_cast<float>(i) / rate);
        std::string error;
        const auto bytes = engine::SoundFile::Encode(samples, 1, rate, engine::SoundFile::Format::Wav, error);
        ASSERT_FALSE(bytes.empty()) << error;
        std::ofstream(resources / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    void Run(double seconds) { player->Run(static_cast<int>(std::lround(seconds * 60.0))); }
    float Recent(double seconds) const { return output->RecentRms(seconds); }
    /// The level the tone of row `id` makes on its own.
    static float LevelOf(int id) { return static_cast<float>(VolumeOf(id)) * SineRms(kAmplitude); }

    std::filesystem::path resources;
    std::optional<audiotest::CapturedOutput> output;
    Audio::AudioManager* manager = nullptr;
};

// Usage: a button click through the game hub is heard at its row's volume, then ends with its clip.
TEST_F(GameSoundIdsTest, AClickIsHeardAtItsRowVolumeAndEndsWithItsClip) {
    MVRModule::Audio()->PlayBtnClick();
    Run(0.5);
    EXPECT_NEAR(Recent(0.4), LevelOf(113), 0.005f);
    Run(1.0);
    EXPECT_EQ(Recent(0.4), 0.0f);
    EXPECT_TRUE(manager->SoundFxPool().empty());
}

TEST_F(GameSoundIdsTest, TheGameSoundSettingGatesEveryEffectSound) {
    struct Case {
        float setting;
        bool heard;
    };
    for (const Case& c : {Case{0.0f, false}, Case{0.1f, false}, Case{0.11f, true}, Case{1.0f, true}}) {
        SCOPED_TRACE(c.setting);
        GlobalData::SoundGameVolume(c.setting);
        AudioDefine::I()->PlayCloseUI();
        Run(0.3);
        if (c.heard)
            EXPECT_NEAR(Recent(0.2), LevelOf(114), 0.005f);
        else
            EXPECT_EQ(Recent(0.2), 0.0f);
        manager->StopAllSFX();
        Run(0.1);
    }
}

TEST_F(GameSoundIdsTest, SingleRenewsOneSoundWhileParallelLayersTwo) {
    AudioDefine::I()->PlaySound(AudioCompositeType::Single, 113);
    Run(0.5);
    AudioDefine::I()->PlaySound(AudioCompositeType::Single, 113);  // renews the time of the first, not its sound
    EXPECT_EQ(manager->SoundFxPool().size(), 1u);
    Run(0.3);
    EXPECT_EQ(manager->SoundFxPool().size(), 1u);
    EXPECT_NEAR(Recent(0.2), LevelOf(113), 0.01f);  // one copy heard
    Run(0.5);  // past the end of its clip, which was not restarted: the effect is over
    EXPECT_TRUE(manager->SoundFxPool().empty());
    manager->StopAllSFX();
    Run(0.1);

    AudioDefine::I()->PlaySound(113);
    AudioDefine::I()->PlaySound(113);
    EXPECT_EQ(manager->SoundFxPool().size(), 2u);
    Run(0.3);
    EXPECT_NEAR(Recent(0.2), 2.0f * LevelOf(113), 0.01f);  // the two copies add up in phase
}

TEST_F(GameSoundIdsTest, TheKillCountAnnouncementPlaysItsSound) {
    struct Case {
        int count;
        int id;  ///< 0: silence
    };
    for (const Case& c : {Case{0, 0}, Case{1, 125}, Case{2, 124}, Case{3, 129}, Case{4, 130}, Case{5, 128}, Case{6, 126},
                          Case{7, 127}, Case{9, 127}, Case{-1, 127}}) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(AudioDefine::BroadcastSoundId(c.count), c.id);
        AudioDefine::I()->PlayBroadcast(c.count);
        Run(0.3);
        EXPECT_NEAR(Recent(0.2), c.id ? LevelOf(c.id) : 0.0f, 0.004f);
        manager->StopAllSFX();
        Run(0.1);
    }
}

TEST_F(GameSoundIdsTest, TheWinSoundLayersItsTwoRowsAndIsLogged) {
    AudioDefine::I()->PlayWinSound();
    Run(0.3);
    EXPECT_NEAR(Recent(0.2), LevelOf(131) + 0.5f * SineRms(kAmplitude), 0.01f);
    EXPECT_EQ(Logged(engine::LogType::Log, "胜利音效播放"), 1);
}

TEST_F(GameSoundIdsTest, BadRowsAndMissingClipsAreLoggedAndPlayNothing) {
    struct Case {
        int id;
        std::vector<std::string> errors;
    };
    const std::vector<Case> cases = {
        {999, {"这个音乐配置没有找到：999"}},
        {200, {"音乐路径为空：ID200", "这个音乐没有找到：200"}},
        {201, {"这个音乐没有找到：201"}},
        {202, {"这个音乐没有找到：202"}},  // cut at the dot of the folder name
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        capture->Clear();
        EXPECT_EQ(AudioControl::I()->PlaySoundFx(c.id, false), nullptr);
        for (const std::string& e : c.errors) EXPECT_EQ(Logged(engine::LogType::Error, e), 1) << e;
        Run(0.1);
        EXPECT_EQ(Recent(0.05), 0.0f);
        EXPECT_TRUE(manager->SoundFxPool().empty());
    }
    capture->Clear();
    EXPECT_EQ(AudioControl::I()->GetAudioClipByID(999), nullptr);
    EXPECT_EQ(Logged(engine::LogType::Error, "audioconfig 配置表中不存在这个ID999"), 1);
    EXPECT_EQ(AudioControl::I()->GetConfig(999), nullptr);
    EXPECT_EQ(AudioControl::I()->PlayRandomRepeatSoundFx(113, [] {}), nullptr);
    EXPECT_EQ(Logged(engine::LogType::Error, "这个音乐没有找到：113"), 1);
}

TEST_F(GameSoundIdsTest, ASilencedGameAnswersNoSourceWithoutALog) {
    GlobalData::SoundGameVolume(0.0f);
    capture->Clear();
    EXPECT_EQ(AudioControl::I()->PlaySoundFx(201, false), nullptr);  // its clip is missing, yet nothing is said
    EXPECT_EQ(Logged(engine::LogType::Error, ""), 0);
    GlobalData::SoundGameVolume(0.05f);  // below the gate of the sound ids, but not silent
    ASSERT_NE(AudioControl::I()->PlaySoundFx(113, false), nullptr);
}

TEST_F(GameSoundIdsTest, ClipsLoadOnceAndAPathWithoutADotIsUsedWhole) {
    engine::AudioClip* first = AudioControl::I()->GetAudioClipByID(203);
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(first->length, 1.0f, 1e-3f);
    std::filesystem::remove(resources / "Whole.wav");
    EXPECT_EQ(AudioControl::I()->GetAudioClipByID(203), first);  // from the cache, not the folder
    ASSERT_NE(AudioControl::I()->PlaySoundFx(203, false), nullptr);
    Run(0.3);
    EXPECT_NEAR(Recent(0.2), SineRms(kAmplitude), 0.005f);
}

TEST_F(GameSoundIdsTest, ALoopingSoundOutlastsItsClipUntilStopped) {
    bool ended = false;
    engine::AudioSource* source = AudioControl::I()->PlayLoopSoundFx(103, [&ended] { ended = true; });
    ASSERT_NE(source, nullptr);
    Run(2.5);
    EXPECT_NEAR(Recent(0.4), LevelOf(103), 0.005f);
    AudioControl::I()->StopAudioSource(source);
    Run(0.3);
    EXPECT_EQ(Recent(0.2), 0.0f);
    EXPECT_TRUE(manager->SoundFxPool().empty());
}

TEST_F(GameSoundIdsTest, LoopMusicStartsTheRowAsMusicAndResumesTheSameClip) {
    GlobalData::SoundGameVolume(0.0f);  // music is not gated by the game-sound setting
    AudioControl::I()->PlayLoopMusic(101);
    Run(0.5);
    EXPECT_EQ(manager->CurrentMusicClip(), AudioControl::I()->GetAudioClipByID(101));
    EXPECT_NEAR(Recent(0.4), LevelOf(101), 0.005f);
    manager->PauseBGM();
    Run(0.2);
    EXPECT_EQ(Recent(0.15), 0.0f);
    const float at = manager->MusicSource()->GetTime();
    AudioControl::I()->PlayLoopMusic(101);  // the same clip: resumed where it was
    Run(0.2);
    EXPECT_NEAR(manager->MusicSource()->GetTime(), at + 0.2f, 0.05f);
    EXPECT_NEAR(Recent(0.15), LevelOf(101), 0.005f);
}

TEST_F(GameSoundIdsTest, TheSwingOfAWeaponPlaysItsWaveRowAndABrokenRowPlaysNothing) {
    auto weapon = [](int id, std::string wave) {
        auto w = std::make_shared<WeaponConfig>();
        w->id = id, w->wave = std::move(wave);
        return w;
    };
    auto& weapons = ConfigMgr::Instance()->dicWeapon;
    weapons[1] = weapon(1, "111");
    weapons[2] = weapon(2, "1a2");
    ChangeSkinCtr::I()->SetNowUseId(ChangeSkinEnum::Arms, 1);
    AudioDefine::I()->PlayWaveWeapon();
    Run(0.3);
    EXPECT_NEAR(Recent(0.2), LevelOf(111), 0.005f);
    manager->StopAllSFX();
    Run(0.1);

    AudioDefine::I()->PlayWaveWeapon(2);
    AudioDefine::I()->PlayWaveWeapon(7);
    Run(0.3);
    EXPECT_EQ(Recent(0.2), 0.0f);
    EXPECT_EQ(Logged(engine::LogType::Error, "Weapon配置表的wave不是数字：2 \"1a2\""), 1);
    EXPECT_EQ(Logged(engine::LogType::Error, "Weapon配置表没有对应id7"), 1);
}

} // namespace
