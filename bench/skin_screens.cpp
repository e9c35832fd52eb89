// The skin shop opened and closed 1,000 times headless in the hall, with the scene's preview
// cameras present: each opening makes the shop's 1024 x 1024 render texture and loads its role
// model, opens the ball tab and the ball preview (its own 1024 x 512 texture), then closes both.
// Counters: microseconds per opening, resident memory and live assets after 100 openings and
// after all; their differences are what the screens leave behind, target none.
// GF_BENCH_SCREENS=N runs N openings instead of 1,000.
#include "bench/MatchBenchWorld.h"

#include "engine/assets/Asset.h"
#include "game/screens/skins/ChangeSkinUI.h"
#include "game/screens/skins/PreViewUI.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>

namespace {

using namespace Proj_ylm;
using benchsupport::ScreensWorld;

double ResidentMB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void AddPreviewCameras() {
    engine::GameObject* rawCam = engine::GameObject::Create("RawCam");
    rawCam->AddComponent<engine::Camera>();
    engine::GameObject::Create("ObjRoot")->GetTransform()->SetParent(rawCam->GetTransform(), false);
    engine::GameObject* previewRoot = engine::GameObject::Create("RawPreViewCam");
    engine::GameObject* previewCam = engine::GameObject::Create("Camera");
    previewCam->GetTransform()->SetParent(previewRoot->GetTransform(), false);
    previewCam->AddComponent<engine::Camera>();
    engine::GameObject::Create("ObjRoot")->GetTransform()->SetParent(previewRoot->GetTransform(), false);
}

void BM_SkinScreens(benchmark::State& state) {
    ScreensWorld world(0);
    AddPreviewCameras();
    auto shopShown = [] { return GameUI::Get<ChangeSkinUI>() && GameUI::Get<ChangeSkinUI>()->RoleModel(); };
    auto ballShown = [] { return GameUI::Get<ChangeSkinUI>() && GameUI::Get<ChangeSkinUI>()->BallModel(); };
    auto previewShown = [] { return GameUI::Get<PreViewUI>() && GameUI::Get<PreViewUI>()->MapModel(); };
    auto gone = [] { return !GameUI::IsOpen<ChangeSkinUI>() && !GameUI::IsOpen<PreViewUI>(); };
    int screens = 0, failures = 0, assets100 = 0;
    double rss100 = 0, seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const char* n = std::getenv("GF_BENCH_SCREENS");
        const int count = n ? std::max(100, std::atoi(n)) : 1000;
        for (int i = 0; i < count; ++i) {
            GameUI::OpenUI<ChangeSkinUI>();
            if (!world.RunUntil(shopShown, 200)) ++failures;
            if (ChangeSkinUI* shop = GameUI::Get<ChangeSkinUI>()) {
                shop->ShowBallTab();
                if (!world.RunUntil(ballShown, 200)) ++failures;
                shop->OnPreviewClick();
                if (!world.RunUntil(previewShown, 200)) ++failures;
                if (PreViewUI* preview = GameUI::Get<PreViewUI>()) preview->ClosePreview();
                shop->Close();
            }
            if (!world.RunUntil(gone, 10)) ++failures;
            world.player->Run(1);
            if (++screens == 100) {
                rss100 = ResidentMB();
                assets100 = engine::Asset::LiveCount();
            }
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["us_per_opening"] = seconds * 1e6 / screens;
    state.counters["rss_MB_after_100"] = rss100;
    state.counters["rss_MB_after_all"] = ResidentMB();
    state.counters["live_assets_after_100"] = assets100;
    state.counters["live_assets_after_all"] = engine::Asset::LiveCount();
    state.counters["failures"] = failures;
    state.SetItemsProcessed(screens);
}
BENCHMARK(BM_SkinScreens)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
