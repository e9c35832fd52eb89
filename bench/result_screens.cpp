// The result screen opened and closed 1,000 times headless, on the arena's bundles (classic back
// end) with the scene's hero-view camera present, so each opening makes its 1024 x 1024 render
// texture. One item is one screen: the after-match chain's open with an outcome record, the
// frames until it has shown itself (the 1.5 s wait), the close, and the frame that destroys it.
// Counters: microseconds per screen, resident memory after 100 and after all screens (MB);
// their difference is what the screens leave behind, target none. GF_BENCH_SCREENS=N runs N
// screens instead of 1,000; GF_BENCH_LOG=1 runs two with the log shown. Build with scripts/bench.sh
// (the arena and its bundles are built beside the benchmark).
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleWriter.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/player/Player.h"
#include "engine/player/RegisterTypes.h"
#include "engine/log/Debug.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "framework/data/AppSetting.h"
#include "framework/data/DataManagerPool.h"
#include "framework/data/RandomHelper.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/kernel/TimeModule.h"
#include "framework/resources/AssetbundleModule.h"
#include "framework/resources/ConfigRead.h"
#include "framework/resources/ResourcesInfo.h"
#include "framework/resources/ResourcesModule.h"
#include "framework/resources/StreamingBundleServices.h"
#include "framework/startup/RegisterTypes.h"
#include "framework/ui/UIModule.h"
#include "platform/android/AndroidApp.h"
#include "game/core/GameUI.h"
#include "game/data/config/ConfigMgr.h"
#include "game/data/config/OnlineDataConfig.h"
#include "game/data/hub/GameDefine.h"
#include "game/data/meta/ChangeSkinCtr.h"
#include "game/data/meta/GameOverTipLogicCtr.h"
#include "game/screens/results/GameOverRawImg.h"
#include "game/screens/results/GameOverUI.h"
#include "game/start/GameTypes.h"
#include "game/screens/ScreenDesign.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using namespace Proj_ylm;

// A file that cannot be opened gives an empty string, not an error, because streaming an
// unreadable buffer adds no characters.
std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

/// The build folder holding this program's folder.
fs::path BuildDir() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path(); }

// The second field of statm is the resident set in pages, so it is multiplied by the page size:
// 25,600 pages of 4,096 bytes give 100 MB. If the file cannot be read, both numbers stay 0 and so
// does the answer.
double ResidentMB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Boots the framework by hand in the order its parts need (tables, bundle services, modules,
// canvas, UI), runs the open-close rounds through the real game-over chain, then takes everything
// down again. Only the rounds are timed; the boot happens before the state loop.
void BM_ResultScreens(benchmark::State& state) {
    engine::RegisterEngineTypes();
    GameFramework::RegisterFrameworkTypes();
    RegisterGameTypes();
    engine::Debug::SetEcho(false);
    const fs::path build = BuildDir();
    const fs::path assets = build.parent_path() / "assets";
    const fs::path data = build / "apps/arena/Data";
    // The process id in the name keeps two runs at the same time apart. What an earlier process
    // with the same id left there is removed first.
    const fs::path temp = fs::temp_directory_path() / ("gf-bench-results-" + std::to_string(::getpid()));
    fs::remove_all(temp);
    fs::create_directories(temp / "data");
    // The bundles are linked, not copied, and the save folder lies beside the link, so saves stay
    // out of the build's own data. Removing the temporary folder later removes the link and leaves
    // its target alone.
    fs::create_directory_symlink(data / "StreamingAssets", temp / "data" / "StreamingAssets");
    GameFramework::AppSetting::MineGameName = GameDefine::MineGameName;
    {
        using namespace GameFramework;
        // Each frame advances 0.02 s whatever the machine's speed, so the 1.5 s wait before a
        // screen shows is about 75 frames. That fits well inside the limit of 200 used in the
        // rounds below.
        engine::Player player(engine::PlayerSettings{.frameSeconds = 0.02f, .dataPath = (temp / "data").string(),
                                                     .persistentDataPath = (temp / "save").string()});
        // A fixed seed makes the random choices the same from run to run, so that timings can be
        // compared.
        RandomHelper::SetSeed(3);
        auto* time = GameFrameEntry::GetModule<TimeModule>();
        time->Init({});
        // The hook is added before the resources module is started, so it looks the module up
        // every frame and updates it only once it is initialized. It holds the time module by
        // plain pointer, which is why that module is shut down last, after the final frame has
        // run.
        player.AddFrameHook(engine::FramePhase::Input, [time] {
            if (auto* res = GameFrameEntry::HaveModule<ResourcesModule>())
                if (res->isInit) res->Update(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime());
            time->Update(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime());
        });
        // Each table is stored under its file name without the extension, so "config/A.json"
        // becomes the asset "A". The folder is not part of the name, so names have to differ
        // across both folders.
        engine::AssetBundleWriter writer;
        for (const char* folder : {"config", "lang"})
            for (const auto& entry : fs::directory_iterator(assets / folder))
                if (entry.path().extension() == ".json") writer.AddAsset(engine::TextAsset(entry.path().stem().string(), ReadText(entry.path())));
        auto tables = std::make_shared<ResourcesInfo>("data/config.pakx");
        tables->SetAssetBundle(engine::AssetBundle::LoadFromMemory(writer.ToBytes()));
        // The table bundle is put in place before the config, online-parameter and data managers
        // start.
        ConfigRead::configRes = tables;
        ConfigMgr::I()->Initialize();
        OnlineDataConfig::I()->OnInit();
        DataManagerPool::Instance()->OnInit();
        ChangeSkinCtr::I()->Init();  // the meta hub starts it at boot

        auto services = std::make_shared<StreamingBundleServices>();
        // The manifest has to be read and the services handed over before the bundle module starts
        // below.
        services->ReadStreamingPatchManifest(ReadText(data / "StreamingAssets" / AppSetting::PlatformName / GameDefine::MineGameName / "ABFiles.txt"));
        ResourcesModule::SetBundleServices(services);
        bool ready = false;
        GameFrameEntry::Initialize(GameFrameEntry::GetModule<AssetbundleModule>(), [&] { ready = true; });
        player.RunUntil([&] { return ready; }, 600);
        // The flag is cleared before the call and not after it, so a callback that runs inside
        // Initialize is not lost. Each module is waited for before the next one starts, for up to
        // 600 frames, which is 12 s of game time.
        ready = false;
        GameFrameEntry::Initialize(GameFrameEntry::GetModule<ResourcesModule>(), [&] { ready = true; });
        player.RunUntil([&] { return ready; }, 600);
        // No scene is loaded here, so the tagged canvas and the event system are made by hand,
        // before the UI module starts.
        engine::GameObject* canvas = engine::GameObject::Create("UICanvas");
        canvas->SetTag("GFUICanvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>()->SetReferenceResolution(Proj_ylm::kScreenDesignResolution);
        canvas->AddComponent<engine::GraphicRaycaster>();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        ready = false;
        GameFrameEntry::Initialize(GameFrameEntry::GetModule<UIModule>(), [&] { ready = true; });
        player.RunUntil([&] { return ready; }, 600);
        // The scene's hero-view camera and a main camera.
        engine::GameObject* camRoot = engine::GameObject::Create("GameOverRawImgCam");
        engine::GameObject* cam = engine::GameObject::Create("Cam01");
        cam->GetTransform()->SetParent(camRoot->GetTransform(), false);
        cam->AddComponent<engine::Camera>();
        engine::GameObject* main = engine::GameObject::Create("Main Camera");
        main->SetTag(engine::Camera::MainCameraTag);
        main->AddComponent<engine::Camera>();
        // Only the presence of the variable counts: GF_BENCH_LOG=0 shows the log too.
        CLog::SetIsShowLog(std::getenv("GF_BENCH_LOG") != nullptr);
        if (std::getenv("GF_BENCH_LOG")) engine::Debug::SetEcho(true);

        // The result screens alone: no interstitial, whose cover would stop game time.
        OnlineDataConfig::I()->insertOpen = 0;
        // The same record, a win, goes to every opening, so the rounds do equal work.
        DeadUIData outcome;
        outcome.m_IsWin = true;
        outcome.m_DeadCount = 2;
        outcome.m_GetGold = 20;
        int screens = 0, failures = 0;
        // Stays 0 when fewer than 100 screens run, as with the log shown.
        double rss100 = 0;
        double seconds = 0;
        // Get answers null while the screen is not open, so it is tested before IsShown.
        auto shown = [] { return GameUI::Get<GameOverUI>() && GameUI::Get<GameOverUI>()->IsShown(); };
        auto gone = [] { return !GameUI::IsOpen<GameOverUI>(); };
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            const char* n = std::getenv("GF_BENCH_SCREENS");
            // The log setting wins over GF_BENCH_SCREENS. Other counts are raised to at least 100
            // so that the first memory sample is taken: 50 or a text that is no number runs 100
            // screens, 250 runs 250.
            const int count = std::getenv("GF_BENCH_LOG") ? 2 : n ? std::max(100, std::atoi(n)) : 1000;
            for (int i = 0; i < count; ++i) {
                GameOverTipLogicCtr::I()->GameOver(outcome);
                // A wait that runs out is counted and the loop goes on, so one screen can add two
                // failures. Timings mean little unless the failures counter reads 0.
                if (!player.RunUntil(shown, 200)) ++failures;
                GameUI::CloseUI("GameOverUI");
                if (!player.RunUntil(gone, 10)) ++failures;
                // One more frame lets the closed screen's objects be destroyed before the next
                // opening and before memory is sampled.
                player.Run(1);
                // The phone side keeps every call and event it received for inspection: dropped
                // here, so that the memory figures are the game's.
                platform::android::AndroidApp::Instance().ClearCalls();
                platform::android::AndroidApp::Instance().ClearEvents();
                ++screens;
                if (screens == 100) rss100 = ResidentMB();
            }
            // Timed by its own clock because one benchmark iteration holds many screens, and the
            // counter below needs the time per screen.
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        // For example, 1.2 s over 1,000 screens gives 1,200 microseconds. The divisor is at least
        // 2, the count of a run with the log shown.
        state.counters["us_per_screen"] = seconds * 1e6 / screens;
        state.counters["rss_MB_after_100"] = rss100;
        state.counters["rss_MB_after_all"] = ResidentMB();
        state.counters["failures"] = failures;
        state.SetItemsProcessed(screens);
        // Modules go down in the reverse of their starting order: the UI first, then the
        // resources, then the bundles. The services are let go only after the modules that were
        // started with them.
        for (auto shutdown : {&GameFrameEntry::ShutdownModule<UIModule>, &GameFrameEntry::ShutdownModule<ResourcesModule>,
                              &GameFrameEntry::ShutdownModule<AssetbundleModule>})
            shutdown();
        ResourcesModule::SetBundleServices(nullptr);
        DataManagerPool::Instance()->Reset();
        GameFrameEntry::ShutdownModule<TimeModule>();
    }
    // Runs after the block has ended, so the player that was given these paths is already
    // destroyed.
    fs::remove_all(temp);
}
// One iteration is fixed because the body repeats the screens itself; more iterations would
// multiply the count and blur the "after all" memory figure.
BENCHMARK(BM_ResultScreens)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
