#include "apps/arena/BootScene.h"

#include "debug/debugger/DebuggerSystem.h"
#include "debug/debugger/RegisterTypes.h"
#include "debug/gm/DebugUIShowControl.h"
#include "debug/gm/RegisterTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "framework/resources/AtlasLoader.h"
#include "framework/startup/GameStartEntry.h"
#include "framework/startup/RegisterTypes.h"
#include "game/screens/ScreenDesign.h"
#include "game/start/GameStart.h"
#include "game/start/MineGameMain.h"
#include "game/support/CanvasAdaptive.h"
#include "game/support/HorCamvasAuto.h"
#include "game/support/ScreenFitCamera.h"
#include "game/start/GameTypes.h"
#include "game/data/hub/MVRGameStateMananger.h"
#include "sdk/start/FrameworkBridge.h"

namespace Arena {

namespace {

/// The language tables the game ships: Chinese, its default, and Japanese. The shipped phone
/// speaks English, which is not shipped, so it starts in Chinese.
constexpr GameFramework::LocalELangLibrary kShippedLanguages = GameFramework::LocalELangLibrary::ZH_CN | GameFramework::LocalELangLibrary::JA;

/// What both first scenes hold besides their boot component: the UI canvas with its camera, the
/// event system, the preview cameras and the debugger overlay.
void BuildFirstScene(engine::Scene& scene) {
    // The UI canvas the UI module looks for, with its camera and the event system.
    engine::GameObject* canvas = scene.CreateGameObject("UICanvas");
    canvas->SetTag("GFUICanvas");
    canvas->AddComponent<engine::RectTransform>();
    auto* uiCanvas = canvas->AddComponent<engine::Canvas>();
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler->SetReferenceResolution(Proj_ylm::kScreenDesignResolution);
    scaler->SetMatchWidthOrHeight(1.0f);
    // Width or height matched by the screen's shape; the design is wider than the
    // 720-unit limit of a height-matched root, so no limit applies.
    canvas->AddComponent<Proj_ylm::CanvasAdaptive>()->isHeightCtrWidthFixedWidth = false;
    // On a screen wider than the design it matches the height; it runs after CanvasAdaptive.
    canvas->AddComponent<Proj_ylm::HorCamvasAuto>();
    canvas->AddComponent<engine::GraphicRaycaster>();
    engine::GameObject* camera = scene.CreateGameObject("UICamera");
    camera->GetTransform()->SetParent(canvas->GetTransform(), false);
    auto* uiCamera = camera->AddComponent<engine::Camera>();
    uiCamera->SetOrthographic(true);
    // At least 7.2 units across on a narrow screen.
    camera->AddComponent<Proj_ylm::ScreenFitCamera>();
    uiCanvas->SetWorldCamera(uiCamera);
    engine::GameObject* eventSystem = scene.CreateGameObject("EventSystem");
    eventSystem->AddComponent<engine::EventSystem>();
    // The skin screens' preview cameras, each drawing into its screen's texture.
    auto previewCamera = [&scene](const char* name, engine::Transform* parent) {
        engine::GameObject* go = scene.CreateGameObject(name);
        if (parent) go->GetTransform()->SetParent(parent, false);
        go->AddComponent<engine::Camera>();
        return go->GetTransform();
    };
    auto child = [&scene](const char* name, engine::Transform* parent) {
        engine::GameObject* go = scene.CreateGameObject(name);
        go->GetTransform()->SetParent(parent, false);
        return go;
    };
    engine::Transform* rawCam = previewCamera("RawCam", nullptr);
    rawCam->SetPosition({0, -100, 0});
    child("ObjRoot", rawCam);
    child("Light", rawCam)->AddComponent<engine::Light>();
    engine::GameObject* previewRoot = scene.CreateGameObject("RawPreViewCam");
    previewRoot->GetTransform()->SetPosition({0, -200, 0});
    previewCamera("Camera", previewRoot->GetTransform());
    child("ObjRoot", previewRoot->GetTransform());

    // The testers' debugger overlay sits on an object of the first scene.
    scene.CreateGameObject("DebuggerSystem")->AddComponent<CommonGameModule::Debugger::DebuggerSystem>();
    // Answers the atlas requests of sprites the content binds late.
    engine::GameObject* atlasLoader = scene.CreateGameObject("AtlasLoader");
    atlasLoader->AddComponent<GameFramework::AtlasLoader>();

    // The map scene replaces the open scenes on the package back end: what serves every scene
    // survives scene loads, as the UI canvas does.
    for (engine::GameObject* kept : {eventSystem, rawCam->GetGameObject(), previewRoot, atlasLoader})
        engine::SceneManager::DontDestroyOnLoad(kept);
}

void RegisterTypes() {
    GameFramework::RegisterFrameworkTypes();
    Proj_ylm::RegisterGameTypes();
    Sdk::InstallFrameworkBridge();
    CommonGameModule::Debugger::RegisterDebuggerTypes();
    CommonGameModule::GM::RegisterGmTypes();
    // The GM menu comes up when the game enters its hall.
    Proj_ylm::MVRGameStateMananger::TesterOverlayInit = &CommonGameModule::GM::DebugUIShowControl::Init;
}

} // namespace

void RegisterBootScene(const BootSettings& settings) {
    RegisterTypes();
    engine::SceneManager::RegisterScene(kBootSceneName, [settings](engine::Scene& scene) {
        BuildFirstScene(scene);
        // Built inactive, as a scene file would be: settings are in place before creation runs.
        engine::GameObject* go = scene.CreateGameObject("GameStartEntry");
        go->SetActive(false);
        auto* entry = go->AddComponent<GameFramework::GameStartEntry>();
        entry->AppName = settings.appName;
        entry->gameId = settings.gameId;
        entry->m_Fastmode = settings.fastMode;
        entry->langLibrary = kShippedLanguages;
        go->AddComponent<Proj_ylm::GameStart>();
        go->SetActive(true);
    });
}

void RegisterMineBootScene(const BootSettings& settings) {
    RegisterTypes();
    engine::SceneManager::RegisterScene(kMineBootSceneName, [settings](engine::Scene& scene) {
        BuildFirstScene(scene);
        // Built inactive, as a scene file would be: settings are in place before creation runs.
        engine::GameObject* go = scene.CreateGameObject("MineGameMain");
        go->SetActive(false);
        auto* main = go->AddComponent<Proj_ylm::MineGameMain>();
        main->AppName = settings.appName;
        main->gameId = settings.gameId;
        main->langLibrary = kShippedLanguages;
        go->SetActive(true);
    });
}

} // namespace Arena
