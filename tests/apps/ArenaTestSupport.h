#pragma once
// The arena's tests boot against the StreamingAssets folder that the build wrote.
#include "apps/arena/ArenaMatchRunner.h"
#include "apps/arena/BootScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "framework/effects_audio/SceneAudioManager.h"
#include "framework/effects_audio/UIAudioManager.h"
#include "framework/kernel/StartupFailure.h"
#include "game/start/GameStart.h"
#include "game/start/MatchServices.h"
#include "game/support/AudioManager.h"
#include "platform/android/AndroidApp.h"
#include "tests/framework/kernel/FrameworkTestSupport.h"

#include <chrono>
#include <functional>
#include <thread>

namespace Arena {

/// How many seams of the match the game's services fill (of 5).
inline int GameServicesOnMatchSeams() {
    using namespace Proj_ylm;
    return (dynamic_cast<MatchController*>(&MatchSeams::GetController()) ? 1 : 0) +
           (dynamic_cast<MatchData*>(&MatchSeams::GetData()) ? 1 : 0) + (dynamic_cast<MatchDevice*>(&MatchSeams::GetDevice()) ? 1 : 0) +
           (dynamic_cast<MatchPreloads*>(&MatchSeams::GetPreloads()) ? 1 : 0) +
           (dynamic_cast<MatchCameras*>(&MatchSeams::GetCameras()) ? 1 : 0);
}

/// A framework test whose player is installed in the arena's build output folder.
class ArenaTest : public frameworktest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        StartPlayer(engine::PlayerSettings{.dataPath = GF_ARENA_DATA_DIR});
        // A test build, as the shipped device profile reports, so the framework keeps its log on.
        platform::android::AndroidApp::Instance().Profile().SetFact("isDebugVersion", true);
        // The domain group the shipped resources were prepared for, as the shipped profile reports.
        platform::android::AndroidApp::Instance().Profile().SetFact("getGameNetGroup", "A");
    }

    /// Loads the boot scene and runs frames until the start script reports the game started;
    /// false when the start-up chain stopped or did not get there.
    bool BootUntilStarted(const BootSettings& settings) {
        RegisterBootScene(settings);
        engine::SceneManager::LoadScene(kBootSceneName);
        return StepUntil([] { return StartScript() && StartScript()->HasStarted(); }) && StartScript()->HasStarted();
    }

    /// Runs frames until `done` or a start-up failure, each as the program runs its frames: it
    /// ends once the web transfers it started have ended, so their answers come in the next frame.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 5000) {
        for (int frame = 0; frame < maxFrames && !done() && !GameFramework::StartupFailure::HasFailed(); ++frame)
            ArenaMatchRunner::StepFrame(*player);
        return done();
    }

    /// Stops the music and every sound the game has started (the hall starts its music).
    static void StopAllSounds() {
        GameFramework::UIAudioManager::Instance()->StopAll();
        GameFramework::SceneAudioManager::Instance()->StopAll();
        if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) {
            audio->StopBGM();
            audio->StopAllSFX();
        }
    }

    static Proj_ylm::GameStart* StartScript() {
        engine::GameObject* go = engine::GameObject::Find("GameStartEntry");
        return go ? go->GetComponent<Proj_ylm::GameStart>() : nullptr;
    }
};

} // namespace Arena
