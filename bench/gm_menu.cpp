// The testers' GM menu over a UI canvas, every page of the game discovered:
//   BM_GmOpenFullMenu     the root created from its template, its content shown and the full
//                         menu opened, up to the end of its first frame (items are openings)
//   BM_GmFrame/Open       one frame with the full menu open on its first page (Open 1) or with
//                         no GM menu at all (Open 0)
#include "debug/gm/DebugSettingsController.h"
#include "debug/gm/DebugUIShowControl.h"
#include "debug/gm/RegisterTypes.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/player/Player.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "framework/data/AssemblyUtility.h"
#include "framework/data/UserDataPrefs.h"
#include "framework/startup/RegisterTypes.h"
#include "game/start/GameTypes.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>

namespace {

using CommonGameModule::GM::DebugSettingsController;
using CommonGameModule::GM::DebugUIShowControl;

/// A player with the built-in resources, a UI canvas and the event system.
struct GmWorld {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("gf-bench-gm-" + std::to_string(::getpid()));
    std::unique_ptr<engine::Player> player;

    GmWorld() {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "data");
        std::filesystem::create_directories(folder / "persistent");
        std::filesystem::copy(std::filesystem::path(GF_SOURCE_ASSETS_DIR) / "resources", folder / "data" / "Resources",
                              std::filesystem::copy_options::recursive);
        engine::PlayerSettings settings;
        settings.dataPath = (folder / "data").string();
        settings.persistentDataPath = (folder / "persistent").string();
        player = std::make_unique<engine::Player>(settings);
        engine::Debug::SetEcho(false);
        GameFramework::RegisterFrameworkTypes();
        Proj_ylm::RegisterGameTypes();
        CommonGameModule::GM::RegisterGmTypes();
        GameFramework::Utility::AssemblyUtility::ClearCache();
        GameFramework::UserDataPrefs::OnInit();
        engine::GameObject* canvas = engine::GameObject::Create("UICanvas");
        canvas->AddComponent<engine::RectTransform>();
        auto* c = canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>()->SetReferenceResolution({1080, 1920});
        canvas->AddComponent<engine::GraphicRaycaster>();
        engine::GameObject* camera = engine::GameObject::Create("UICamera");
        camera->GetTransform()->SetParent(canvas->GetTransform(), false);
        c->SetWorldCamera(camera->AddComponent<engine::Camera>());
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        player->Step();
    }
    ~GmWorld() {
        DebugUIShowControl::Dispose();
        player.reset();
        engine::Debug::SetEcho(true);
        std::filesystem::remove_all(folder);
    }
    /// Creates the root and opens the full menu; answers whether it is open.
    bool Open() {
        DebugUIShowControl::Init();
        DebugUIShowControl* root = DebugUIShowControl::Instance();
        if (!root) return false;
        root->ShowContent(true);
        if (!DebugSettingsController::Instance()) return false;
        DebugSettingsController::Instance()->OnClickDBGButton();
        return true;
    }
};

void BM_GmOpenFullMenu(benchmark::State& state) {
    GmWorld world;
    for (auto _ : state) {
        if (!world.Open()) {
            state.SkipWithError("the GM menu did not open");
            return;
        }
        world.player->Step();
        state.PauseTiming();
        DebugUIShowControl::Dispose();
        world.player->Step();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GmOpenFullMenu)->Unit(benchmark::kMicrosecond);

void BM_GmFrame(benchmark::State& state) {
    GmWorld world;
    if (state.range(0) == 1 && !world.Open()) {
        state.SkipWithError("the GM menu did not open");
        return;
    }
    world.player->Step();
    for (auto _ : state) world.player->Step();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GmFrame)->ArgName("Open")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
