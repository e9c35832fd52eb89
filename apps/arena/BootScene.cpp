#include "apps/arena/BootScene.h"

#include "apps/arena/ArenaGameStart.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "framework/startup/GameStartEntry.h"
#include "framework/startup/RegisterTypes.h"
#include "game/core/GameTypes.h"
#include "sdk/FrameworkBridge.h"

namespace Arena {

void RegisterBootScene(const BootSettings& settings) {
    GameFramework::RegisterFrameworkTypes();
    Proj_ylm::RegisterGameTypes();
    engine::TypeRegistry::Instance().Register<ArenaGameStart>().Base<GameFramework::IGameStart>();
    Sdk::InstallFrameworkBridge();

    engine::SceneManager::RegisterScene(kBootSceneName, [settings](engine::Scene& scene) {
        // Built inactive, as a scene file would be: settings are in place before creation runs.
        engine::GameObject* go = scene.CreateGameObject("GameStartEntry");
        go->SetActive(false);
        auto* entry = go->AddComponent<GameFramework::GameStartEntry>();
        entry->AppName = settings.appName;
        entry->gameId = settings.gameId;
        entry->m_Fastmode = settings.fastMode;
        go->AddComponent<ArenaGameStart>();
        go->SetActive(true);
    });
}

} // namespace Arena
