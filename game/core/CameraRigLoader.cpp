/*
 * Loads the camera rig template and holds callers' callbacks until it is in place. Place starts a
 * load or joins the one in progress, and both outcomes end in Placed, which runs the queue. Reset
 * raises the generation number, and callbacks that captured an older number then do nothing.
 */
#include "game/core/CameraRigLoader.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/player/Player.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/RunServices.h"
#include "game/core/GameAssets.h"

namespace Proj_ylm {

void CameraRigLoader::Place(std::function<void()> placed) {
    GameFramework::RunServices::ResetAtEnd<CameraRigLoader>(&CameraRigLoader::Reset);
    if (placed) s_waiting.push_back(std::move(placed));
    if (s_loading) return;
    // With the cameras already present no load starts, but the call still goes through the queue
    // that Placed empties.
    if (engine::GameObject::Find(CamerasObjectName)) {
        Placed(s_generation);
        return;
    }
    s_loading = true;
    const int generation = s_generation;
    // A load still running when its player shuts down never answers: forget it then.
    if (engine::Player* player = engine::Player::Current())
        player->AddShutdownHook([generation] {
            // The generation test keeps an old player's hook from cancelling a load begun after a
            // Reset.
            if (generation == s_generation && s_loading) Reset();
        });
    GameAssets::LoadTemplate(TemplatePath, [generation](GameAssets::Result result) {
        if (generation != s_generation) return;  // the game shut down meanwhile
        engine::GameObject* rig = result ? result->Instantiate(true) : nullptr;
        if (rig) engine::SceneManager::DontDestroyOnLoad(rig);
        else GameFramework::CLog::Error(std::string("CameraRigLoader: the camera template ") + TemplatePath + " could not be loaded");
        Placed(generation);
    });
}

void CameraRigLoader::WhenPlaced(std::function<void()> then) {
    if (!then) return;
    GameFramework::RunServices::ResetAtEnd<CameraRigLoader>(&CameraRigLoader::Reset);
    if (s_loading) s_waiting.push_back(std::move(then));
    else then();
}

void CameraRigLoader::Reset() {
    ++s_generation;
    s_loading = false;
    s_waiting.clear();
}

void CameraRigLoader::Placed(int generation) {
    // Cleared before the calls run, so one of them can start a new load through Place.
    s_loading = false;
    // A waiting call may start another placing; it waits for its own load.
    std::vector<std::function<void()>> waiting;
    waiting.swap(s_waiting);
    for (auto& call : waiting) {
        // A call may trigger Reset; the remaining ones are then dropped.
        if (generation != s_generation) return;
        call();
    }
}

} // namespace Proj_ylm
