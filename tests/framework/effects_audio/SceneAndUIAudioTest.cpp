/*
 * Checks the UI and scene audio managers, which pass a request to a node of the asked kind and
 * create the parallel node when it is first used. Both need the table loaded and AudioManager
 * initialised before they play. The UI manager is followed through stopping and a full Destroy,
 * the scene manager by what each stereo channel holds. The clip naming test needs no player.
 */
#include "engine/audio/AudioListener.h"
#include "framework/effects_audio/AudioParallel.h"
#include "tests/framework/effects_audio/AudioModuleTestSupport.h"

namespace {

using namespace GameFramework;
using audiomoduletest::AudioModuleTest;

TEST_F(AudioModuleTest, UIAudioManagerRoutesByNodeKind) {
    StartAudio();
    AudioManager::Instance()->InitAudioManager();
    Listen();
    auto* ui = UIAudioManager::Instance();
    auto guids = ui->Play(AudioCompositeType::Parallel, {2});
    ASSERT_TRUE(guids.has_value());
    EXPECT_EQ(guids->size(), 1u);
    EXPECT_FALSE(ui->Play(AudioCompositeType::Parallel, {}).has_value());
    // A sequence returns no guids, and neither does an unknown node kind such as 8 or an empty
    // list. An empty result therefore does not tell these cases apart.
    EXPECT_FALSE(ui->Play(AudioCompositeType::Sequence, {9, 1}).has_value());
    EXPECT_FALSE(ui->Play(static_cast<AudioCompositeType>(8), {1}).has_value());
    ASSERT_NE(ui->ParallelNode(), nullptr);
    EXPECT_EQ(ui->ParallelNode()->GetNodeObject()->GetTransform()->GetParent(), AudioManager::Instance()->AudioRoot()->GetTransform());
    Run(0.3);
    EXPECT_GT(output->RecentRms(0.2), 0.3f);

    ui->StopSingleNode(false);  // changes nothing
    EXPECT_EQ(ui->SingleNode(), nullptr);
    ui->StopParallelNode(static_cast<int>(VoiceType::Music));
    // The number in the log line is the voice type that was passed, with Music being 1.
    EXPECT_EQ(capture->Count("StopParallelNode==StopParallelNode[1]"), 1);
    ui->StopAll();
    EXPECT_EQ(ui->ParallelNode(), nullptr);
    Run(0.2);
    EXPECT_EQ(output->RecentRms(0.15), 0.0f);

    AudioManager::Instance()->Destroy();
    // The instance is fetched again after Destroy instead of reusing the earlier pointer, and it
    // starts without a parallel node.
    auto* fresh = UIAudioManager::Instance();
    EXPECT_EQ(fresh->ParallelNode(), nullptr);
    AudioManager::Instance()->InitAudioManager();
    (void)fresh->Play(AudioCompositeType::Parallel, {2});
    EXPECT_NE(fresh->ParallelNode(), nullptr);
}

TEST_F(AudioModuleTest, SceneAudioManagerPlaysSpatialSoundsOnTheNamedObject) {
    StartAudio();
    AudioManager::Instance()->InitAudioManager();
    auto* scene = SceneAudioManager::Instance();
    auto* ear = engine::GameObject::Create("camera");
    auto* left = engine::GameObject::Create("left");
    left->GetTransform()->SetPosition({-3, 0, 0});
    scene->Play(AudioCompositeType::Parallel, left, {7});
    ASSERT_NE(AudioManager::Instance()->AudioRoot(), nullptr);
    ASSERT_NE(AudioManager::Instance()->AudioListener(), nullptr);
    ASSERT_NE(scene->ParallelNode(), nullptr);
    EXPECT_EQ(scene->ParallelNode()->GetNodeObject()->GetName(), "parallel_" + std::to_string(scene->ParallelNode()->GetNodeId()));
    // The listener stays where it is for spatial sound; put it at the origin facing forward.
    AudioManager::Instance()->AudioListener()->GetTransform()->SetParent(ear->GetTransform(), false);
    Run(0.3);
    const double t = output->Sink().Seconds();
    EXPECT_GT(output->Sink().ChannelRms(0, t - 0.2, t), 0.05f);
    // The source is three units to the left of the listener, so the right channel must be exactly
    // silent.
    EXPECT_EQ(output->Sink().ChannelRms(1, t - 0.2, t), 0.0f);  // wholly to the left
    EXPECT_EQ(left->GetTransform()->GetChildCount(), 1);

    scene->Play(AudioCompositeType::Sequence, left, {7});  // only the parallel route plays
    Run(0.05);
    // The two-second sound is still playing after 0.35 s and accounts for the one child. A
    // sequence that played would have added another.
    EXPECT_EQ(left->GetTransform()->GetChildCount(), 1);
    scene->StopAll();
    EXPECT_EQ(scene->ParallelNode(), nullptr);
}

TEST(AudioResUtilTest, ClipAssetNameIsTheFileNameCutAtItsFirstDot) {
    EXPECT_EQ(AudioResUtil::AssetNameOf("Audio/UI/Click.ogg"), "Click");
    // Cutting at the last dot instead would give "Click.v2".
    EXPECT_EQ(AudioResUtil::AssetNameOf("Click.v2.wav"), "Click");
    EXPECT_EQ(AudioResUtil::AssetNameOf("Audio/NoDot"), "NoDot");
}

} // namespace
