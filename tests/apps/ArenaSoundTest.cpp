// The shipped sounds, after a real boot on the content the build wrote: every sound id the game
// plays resolves to a clip through the game's sound ids, and what they play is heard in the
// mixed stream.
#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "framework/data/GlobalData.h"
#include "framework/effects_audio/AudioCompositeBase.h"
#include "framework/effects_audio/SceneAudioManager.h"
#include "framework/effects_audio/UIAudioManager.h"
#include "game/data/config/ConfigMgr.h"
#include "game/support/AudioControl.h"
#include "game/support/AudioDefine.h"
#include "game/support/AudioManager.h"
#include "tests/apps/ArenaTestSupport.h"
#include "tests/engine/audio/AudioTestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>

namespace Arena {
namespace {

using Proj_ylm::AudioControl;
using Proj_ylm::AudioDefine;
using Proj_ylm::ConfigMgr;

class ArenaSoundTest : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        Audio::AudioManager::ResetShared();
        output.emplace();
        ASSERT_TRUE(BootUntilStarted({}));
        // The role manager's start-up starts the music; each case starts from silence.
        for (int i = 0; i < 120 && Recent(0.05) == 0.0f; ++i) player->Step();
        StopAllSounds();
        Run(0.1);
    }
    void TearDown() override {
        output.reset();
        Audio::AudioManager::ResetShared();
        ArenaTest::TearDown();
    }
    void Run(double seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60.0 + 0.5); i < n; ++i) player->Step();
    }
    float Recent(double seconds) const { return output->RecentRms(seconds); }

    std::optional<audiotest::CapturedOutput> output;
};

TEST_F(ArenaSoundTest, EverySoundTheGamePlaysHasAClipThatLoads) {
    std::set<int> ids = {101, 103};
    for (int id = 108; id <= 131; ++id) ids.insert(id);
    for (int id : {156, 157, 158, 163, 164, 165, 166}) ids.insert(id);
    const ConfigMgr* config = ConfigMgr::Instance();
    ASSERT_FALSE(config->dicWeapon.empty());
    for (const auto& [id, weapon] : config->dicWeapon) ids.insert(std::stoi(weapon->wave));
    for (const auto& [id, ball] : config->dicBall) ids.insert(ball->killHit);
    for (int id : ids) {
        SCOPED_TRACE(id);
        engine::AudioClip* clip = AudioControl::I()->GetAudioClipByID(id);
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->length, 0.05f);
    }
}

// The win sound's shipped clip, a one-second rising tone at level 0.4 on a row of volume 1,
// heard at that level until its end, then silence.
TEST_F(ArenaSoundTest, AShippedClipIsHeardAtItsLevelAndEnds) {
    Run(0.2);
    ASSERT_EQ(Recent(0.15), 0.0f);
    AudioDefine::I()->PlaySound(110);
    Run(0.6);
    EXPECT_NEAR(Recent(0.4), audiotest::SineRms(0.4f), 0.02f);
    Run(0.8);
    EXPECT_EQ(Recent(0.3), 0.0f);
}

TEST_F(ArenaSoundTest, TheSoundSettingSilencesEffectsButNotTheMusic) {
    GameFramework::GlobalData::SoundGameVolume(0.1f);
    AudioDefine::I()->PlayBtnClick();
    AudioDefine::I()->PlaySound(110);
    Run(0.3);
    EXPECT_EQ(Recent(0.25), 0.0f);
    AudioDefine::I()->PlayBGM();  // the music row through the framework's interface sounds
    Run(1.0);
    EXPECT_GT(Recent(0.5), 0.05f);
}

TEST_F(ArenaSoundTest, ASoundOnASceneObjectPlaysFromThatObject) {
    engine::GameObject* hero = engine::GameObject::Create("hero");
    AudioDefine::I()->PlaySound3D(hero, {110});
    Run(0.5);
    EXPECT_NEAR(Recent(0.3), audiotest::SineRms(0.4f), 0.02f);
    auto* source = hero->GetComponentInChildren<engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->IsPlaying());
    ASSERT_NE(GameFramework::SceneAudioManager::Instance()->ParallelNode(), nullptr);
}

} // namespace
} // namespace Arena
