/*
 * Tests the audio manager as a whole: reading its table, making the root and listener objects,
 * handing one-shot files to the native pool, storing and broadcasting volumes, numbering nodes,
 * and tearing down. StartAudio adds a test's rows to those the fixture brings, and
 * InitAudioManager then reads them, so rows and camera must be in place before that call. The
 * recording pool and the log capture show what the manager sent out. The manager is reached
 * through Instance, and initialisation may be retried after a failure or repeated after Destroy.
 */
#include "engine/audio/AudioListener.h"
#include "framework/data/KeywordEncryption.h"
#include "framework/effects_audio/AudioCompositeBase.h"
#include "framework/ui/UIModule.h"

#include <set>
#include "tests/framework/effects_audio/AudioModuleTestSupport.h"

namespace {

using namespace GameFramework;
using audiomoduletest::AudioModuleTest;
using audiomoduletest::Row;

// The expected path is built with the same name encoding that the framework provides, so the tests
// do not depend on what the encoded game name looks like.
std::string PoolPath(const std::string& folderAndFile) {
    return AppSetting::PlatformName + "/" + KeywordEncryption::GetValue(AppSetting::GetMineGameName()) + "/" + folderAndFile;
}

// Usage: the module reads its table after the configuration bundle, makes its objects and hands
// the one-shot files to the native pool as one text.
TEST_F(AudioModuleTest, InitReadsTheTableMakesRootAndListenerAndPreloadsOnceFiles) {
    // The paths vary in letter case, and one folder merely begins with "once", to show how loosely
    // one-shot files are recognised. The last row names the same file as the fixture's row 1.
    StartAudio({{20, 2, 1, 1, 0, 0, 1.0f, "Sounds/AUDIO/ONCE/Big.wav"},
                {21, 2, 1, 1, 0, 0, 1.0f, "x/audio/onceMore/Click.wav"},
                {22, 2, 1, 1, 0, 0, 1.0f, "Audio/Once/Tone1.wav"}});
    auto* audio = AudioManager::Instance();
    audio->InitAudioManager();
    ASSERT_TRUE(audio->IsInitialised());
    EXPECT_EQ(audio->GetAudioData(3)->Ptype, 3);
    EXPECT_EQ(audio->GetAudioData(99), nullptr);
    ASSERT_NE(audio->AudioRoot(), nullptr);
    EXPECT_EQ(audio->AudioRoot()->GetName(), "AudioRoot");
    ASSERT_NE(audio->AudioListener(), nullptr);
    EXPECT_EQ(audio->AudioListener()->GetGameObject()->GetName(), "AudioListener");

    const std::string tone = PoolPath("audio/once/Tone1.wav");
    ASSERT_EQ(pool->preloads.size(), 1u);
    // Folders are lowered in case while file names keep theirs, and a comma follows each entry,
    // the last included. The shared file is listed twice, once for row 1 and once for row 22, so
    // duplicates are not merged.
    EXPECT_EQ(pool->preloads[0], tone + "," + PoolPath("sounds/audio/once/Big.wav") + "," +
                                     PoolPath("x/audio/oncemore/Click.wav") + "," + tone + ",");
    EXPECT_EQ(audio->GetAndroidAudioID(1), tone);
    EXPECT_EQ(audio->GetAndroidAudioID(22), tone);
    // Row 3 is in the table but is not a one-shot file, so it has no pool path and the answer is
    // an empty text.
    EXPECT_EQ(audio->GetAndroidAudioID(3), "");
    EXPECT_EQ(capture->Count("开始预加载音频"), 1);

    audio->InitAudioManager();  // once only
    EXPECT_EQ(pool->preloads.size(), 1u);
}

TEST_F(AudioModuleTest, TheListenerFollowsTheUIModulesCameraKeepingItsPlace) {
    engine::GameObject* eye = engine::GameObject::Create("UICamera");
    eye->GetTransform()->SetPosition({3, 4, -10});
    // The camera has to be registered before initialisation, because that is when the listener is
    // made and attached to it.
    GameFrameEntry::GetModule<UIModule>()->UICamera = eye->AddComponent<engine::Camera>();
    StartAudio({{20, 2, 1, 1, 0, 0, 1.0f, "Audio/Once/Tone1.wav"}});
    auto* audio = AudioManager::Instance();
    audio->InitAudioManager();
    ASSERT_NE(audio->AudioListener(), nullptr);
    engine::Transform* ear = audio->AudioListener()->GetTransform();
    EXPECT_EQ(ear->GetParent(), eye->GetTransform());
    // The listener stays at the world origin while its parent stands at (3, 4, -10) without
    // rotation, so its local position is the parent's with every sign reversed.
    EXPECT_EQ(ear->GetLocalPosition(), (engine::Vector3{-3, -4, 10}));  // the world origin, where it was made
}

TEST_F(AudioModuleTest, WithoutTheConfigurationBundleNothingHappensAndALaterCallRetries) {
    StartAudio();
    // StartAudio has provided the bundle, so it is taken away again to make the first call fail.
    ConfigRead::configRes.reset();
    auto* audio = AudioManager::Instance();
    audio->InitAudioManager();
    EXPECT_FALSE(audio->IsInitialised());
    EXPECT_EQ(capture->Count(engine::LogType::Error, "Audio:配置文件AB资源为null"), 1);
    EXPECT_TRUE(pool->preloads.empty());
    EXPECT_EQ(audio->AudioRoot(), nullptr);

    UseTable({{1, 2, 1, 1, 0, 0, 1.0f, "Audio/Sfx/Tone.wav"}});
    // The failed call left the manager uninitialised, which is what allows this one to do the work
    // instead of returning early.
    audio->InitAudioManager();
    EXPECT_TRUE(audio->IsInitialised());
    ASSERT_EQ(pool->preloads.size(), 1u);
    // The pool is still called once, with an empty text, when the table names no one-shot file.
    EXPECT_EQ(pool->preloads[0], "");  // no one-shot file
}

TEST_F(AudioModuleTest, DuplicateIdKeepsTheFirstRowAndUnsafePathsNeverReachThePool) {
    // Id 1 already belongs to a fixture row. The other two paths both contain the one-shot folder,
    // so only their ".." part and leading slash keep them from the pool.
    StartAudio({{1, 2, 1, 2, 0, 0, 1.0f, "Audio/Once/Other.wav"},
                {30, 2, 1, 1, 0, 0, 1.0f, "Audio/Once/../../../etc/passwd.wav"},
                {31, 2, 1, 1, 0, 0, 1.0f, "/Audio/Once/abs.wav"}});
    auto* audio = AudioManager::Instance();
    audio->InitAudioManager();
    EXPECT_EQ(capture->Count(engine::LogType::Error, "表[音效表]中有相同键(1)"), 1);
    EXPECT_EQ(audio->GetAudioData(1)->ResPath, "Audio/Once/Tone1.wav");
    ASSERT_EQ(pool->preloads.size(), 1u);
    EXPECT_EQ(pool->preloads[0].find(".."), std::string::npos);
    EXPECT_EQ(pool->preloads[0].find("abs"), std::string::npos);
    // The rejected rows answer with an empty text, just like rows that are not one-shot files.
    EXPECT_EQ(audio->GetAndroidAudioID(30), "");
    EXPECT_EQ(audio->GetAndroidAudioID(31), "");
    EXPECT_EQ(capture->Count(engine::LogType::Error, "passwd"), 1);
}

TEST_F(AudioModuleTest, VolumesAreStoredAndBroadcastMusicFirst) {
    StartAudio();
    EXPECT_EQ(GlobalData::SoundGameVolume(), 1.0f);  // never set
    EXPECT_EQ(GlobalData::MusicGameVolume(), 1.0f);
    std::vector<std::pair<int, float>> heard;
    MsgDispatcher::AddEventListener(GlobalEventType::GlobalVolumeChange, EventHandler::From(this, "v", [&](const ObjectArray* a) {
        // The event carries the voice type first and the volume second; both are copied out, so
        // the list can be compared after the calls.
        heard.emplace_back(static_cast<int>((*a)[0].Get<VoiceType>()), (*a)[1].Get<float>());
    }));
    AudioManager::Instance()->SetGameVolume(0.0f);
    EXPECT_EQ(GlobalData::SoundGameVolume(), 0.0f);
    EXPECT_EQ(GlobalData::MusicGameVolume(), 0.0f);
    // The value 7 is neither music nor sound, yet it is still broadcast, as the last entry of the
    // expected list shows.
    AudioManager::Instance()->SetMusicGameVolume(static_cast<VoiceType>(7), 0.4f);  // stores nothing
    EXPECT_EQ(GlobalData::SoundGameVolume(), 0.0f);
    EXPECT_EQ(heard, (std::vector<std::pair<int, float>>{{1, 0.0f}, {2, 0.0f}, {7, 0.4f}}));
}

TEST_F(AudioModuleTest, CreateNodeBeforeInitMakesTheRootFirstAndIdsNeverRepeat) {
    StartAudio();
    auto* audio = AudioManager::Instance();
    // InitAudioManager has not been called here, so CreateNode must bring about the root and
    // listener itself before it can attach the node.
    auto node = audio->CreateNode(AudioCompositeType::Parallel, nullptr);
    ASSERT_NE(node, nullptr);
    ASSERT_NE(audio->AudioRoot(), nullptr);
    EXPECT_NE(audio->AudioListener(), nullptr);
    EXPECT_EQ(node->GetNodeObject()->GetName(), "parallel_" + std::to_string(node->GetNodeId()));
    EXPECT_EQ(node->GetNodeObject()->GetTransform()->GetParent(), audio->AudioRoot()->GetTransform());
    EXPECT_GE(node->GetNodeId(), 1);
    EXPECT_LE(node->GetNodeId(), 9999);
    std::set<int> ids{node->GetNodeId()};
    for (int i = 0; i < 200; ++i) ids.insert(audio->CreateNode(AudioCompositeType::Single, nullptr)->GetNodeId());
    // A set drops repeated values, so a size of 1 + 200 = 201 proves that no id was given twice.
    EXPECT_EQ(ids.size(), 201u);
    EXPECT_EQ(audio->NodeCount(), 201u);
    // An unknown type gives null and registers nothing, so the node count stays at 201.
    EXPECT_EQ(audio->CreateNode(static_cast<AudioCompositeType>(9), nullptr), nullptr);
    EXPECT_EQ(audio->NodeCount(), 201u);
    audio->DestroyNode(node->GetNodeId());
    EXPECT_EQ(audio->GetNode(node->GetNodeId()), nullptr);
}

TEST_F(AudioModuleTest, DestroyEndsThePoolAndEverythingAndCanRepeat) {
    StartAudio();
    auto* audio = AudioManager::Instance();
    audio->InitAudioManager();
    auto* ui = UIAudioManager::Instance();
    (void)ui->Play(AudioCompositeType::Parallel, {2});
    Run(0.2);
    EXPECT_GT(output->RecentRms(0.1), 0.1f);
    audio->Destroy();
    // Lets the output run on after the teardown, so the measured stretch holds only what is played
    // after Destroy.
    Run(0.2);
    EXPECT_EQ(output->RecentRms(0.1), 0.0f);
    EXPECT_EQ(pool->ends, 1);
    EXPECT_FALSE(audio->IsInitialised());
    EXPECT_EQ(audio->NodeCount(), 0u);
    EXPECT_EQ(engine::GameObject::Find("AudioRoot"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("AudioListener"), nullptr);
    EXPECT_NE(UIAudioManager::Instance(), nullptr);
    audio->Destroy();
    // The pool is told to end on each Destroy, even when nothing was initialised in between.
    EXPECT_EQ(pool->ends, 2);
    audio->InitAudioManager();  // reads and preloads again
    EXPECT_TRUE(audio->IsInitialised());
    // Destroy also cleared the initialised state, so the table is read anew and the pool gets a
    // second preload text.
    EXPECT_EQ(pool->preloads.size(), 2u);
}

} // namespace
