// The game's own screens on the UI module over the bundles the build writes (classic back end),
// with the shipped tables:
// - BM_ScreenOpenClose/<screen>: one open of the screen by class (template load, copy placed,
//   outlets bound, set-up) and the frames until it is shown, then its close and the frames
//   until its copy is gone. Items are open-close rounds.
// - BM_BattleFrame/<mode>: one frame of a 10-role brawl in Start: 0 the match alone (the battle
//   screen closed), 1 with the battle screen open, 2 with the battle screen open and a finger
//   held on its joystick area, moving each frame (event-system raycasts, joystick drag, the
//   hero's move message). Items are frames; the HUD's share of a frame is mode 2 minus mode 0.
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleWriter.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/core/RegisterTypes.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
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
#include "framework/kernel/MsgDispatcher.h"
#include "framework/kernel/TimeModule.h"
#include "framework/resources/AssetbundleModule.h"
#include "framework/resources/ConfigRead.h"
#include "framework/resources/ResourcesInfo.h"
#include "framework/resources/ResourcesModule.h"
#include "framework/resources/StreamingBundleServices.h"
#include "framework/startup/RegisterTypes.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/LangModule.h"
#include "framework/ui/UIModule.h"
#include "game/core/GameAssets.h"
#include "game/core/GameLauncher.h"
#include "game/core/GameUI.h"
#include "game/core/MapCtrl.h"
#include "game/data/meta/ChangeSkinCtr.h"
#include "game/core/RazudGameCtrl.h"
#include "game/core/RoleCtrl.h"
#include "game/core/StateId.h"
#include "game/data/config/ConfigMgr.h"
#include "game/data/config/OnlineDataConfig.h"
#include "game/data/hub/GameDefine.h"
#include "game/data/hub/MVRModule.h"
#include "game/data/save/MVRGameDataManage.h"
#include "game/data/save/MVRLoaclDataManager.h"
#include "game/screens/match/JpyStickUI.h"
#include "game/screens/results/GameOverUI.h"
#include "game/start/GameStart.h"
#include "game/start/GameTypes.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using namespace Proj_ylm;

const fs::path kAssets = GF_GAME_ASSETS_DIR;
const fs::path kData = GF_ARENA_DATA_DIR;

std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class MemoryTemplate final : public GameFramework::IResCallBackInfo {
public:
    explicit MemoryTemplate(std::unique_ptr<engine::GameObjectTemplate> t) : m_tpl(std::move(t)) {}
    engine::Object* mainObject() override { return m_tpl.get(); }
    engine::GameObject* Instantiate(bool) override { return m_tpl->Instantiate(); }
    const GameFramework::ObjectArray& GetArgs() const override { return m_args; }

private:
    std::unique_ptr<engine::GameObjectTemplate> m_tpl;
    GameFramework::ObjectArray m_args;
};

GameAssets::Result LoadShipped(const std::string& path) {
    std::string lower = path;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::string last = lower.substr(lower.rfind('/') + 1);
    auto tpl = engine::GameObjectTemplate::FromJson(path, ReadText(kAssets / "bundles/prefabs" / (lower + ".prefab") / (last + ".prefab.json")));
    return tpl ? std::make_shared<MemoryTemplate>(std::move(tpl)) : nullptr;
}

/// A player with the time module, the shipped tables (and language table), the classic bundle
/// back end over the built bundles, the UI canvas and the UI module, and the match controllers.
class ScreensWorld {
public:
    explicit ScreensWorld(int enemiesGroup) {
        Reset();
        engine::RegisterEngineTypes();
        GameFramework::RegisterFrameworkTypes();
        RegisterGameTypes();
        m_temp = fs::temp_directory_path() / ("gf-bench-screens-" + std::to_string(enemiesGroup));
        fs::remove_all(m_temp);
        engine::Debug::SetEcho(false);
        GameFramework::AppSetting::MineGameName = GameDefine::MineGameName;
        player = std::make_unique<engine::Player>(
            engine::PlayerSettings{.frameSeconds = 0.02f, .dataPath = kData.string(), .persistentDataPath = (m_temp / "save").string()});
        GameFramework::RandomHelper::SetSeed(3);
        time = GameFramework::GameFrameEntry::GetModule<GameFramework::TimeModule>();
        time->Init({});
        player->AddFrameHook(engine::FramePhase::Input, [this] {
            if (auto* res = GameFramework::GameFrameEntry::HaveModule<GameFramework::ResourcesModule>())
                if (res->isInit) res->Update(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime());
            time->Update(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime());
            RazudGameCtrl::I()->Updata(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime());
        });
        UseShippedTables();
        ConfigMgr::I()->Initialize();
        if (enemiesGroup > 0) ConfigMgr::I()->GetLevelConfigById(1)->gameAIs = {enemiesGroup};
        GameFramework::LangModule::LangTable lang;
        if (auto rows = GameFramework::ConfigRead::readConfigList<GameFramework::LangData>("LanguageConfig"))
            for (const auto& row : *rows)
                if (row) lang.emplace(row->id, row);
        GameFramework::GameFrameEntry::GetModule<GameFramework::LangModule>()->SetLangData(std::move(lang));
        OnlineDataConfig::I()->OnInit();
        GameFramework::DataManagerPool::Instance()->OnInit();
        GameAssets::SetLoader([](const std::string& path, GameAssets::Callback done) { done(LoadShipped(path)); });
        ok = StartUI();
        RazudGameCtrl::I()->OnInit();
        RoleCtrl::I()->OnInit();
        MVRModule::LocalData()->SetBoolSaved(BoolSaved::IsSelectDifficulty, true);
        MVRModule::GameData()->IsFirstEnterGame(true);
        MVRModule::GameData()->FinishGameNum(1);
    }
    ~ScreensWorld() {
        using namespace GameFramework;
        for (auto shutdown : {&GameFrameEntry::ShutdownModule<UIModule>, &GameFrameEntry::ShutdownModule<ResourcesModule>,
                              &GameFrameEntry::ShutdownModule<AssetbundleModule>})
            shutdown();
        ResourcesModule::SetBundleServices(nullptr);
        GameStart::ResetGameProcessState();
        MsgDispatcher::ClearEvent();
        DataManagerPool::Instance()->Reset();
        GameFrameEntry::ShutdownModule<TimeModule>();
        Reset();
        player.reset();
        engine::Debug::SetEcho(true);
        fs::remove_all(m_temp);
    }

    bool RunUntil(const std::function<bool()>& done, int frames = 600) { return player->RunUntil(done, frames); }

    /// From the hall into a brawl in Start.
    bool StartBrawl() {
        if (RazudGameCtrl::I()->m_GameState != RazudGameState::Enter) {
            // The game-over screen takes its close button once it shows.
            RunUntil([] {
                if (auto* over = GameUI::Get<GameOverUI>(); over && over->sceneObject) over->ClickClose();
                return RazudGameCtrl::I()->m_GameState == RazudGameState::Enter;
            });
        }
        GameUI::CloseUI("HallUI");
        RazudGameCtrl::I()->Init(GameMode::Brawl);
        return RunUntil([] { return RazudGameCtrl::I()->m_GameState == RazudGameState::Start; }, 1200);
    }

    std::unique_ptr<engine::Player> player;
    GameFramework::TimeModule* time = nullptr;
    bool ok = false;

private:
    /// The process-wide pieces of the game back to a fresh launch, so each world starts alike.
    static void Reset() {
        GameFramework::MsgDispatcher::ClearEvent();
        RazudGameCtrl::I()->ResetState();
        MapCtrl::I()->ResetState();
        RoleCtrl::I()->ResetState();
        MVRModule::Release();
        ChangeSkinCtr::Release();
        OnlineDataConfig::Release();
        ConfigMgr::Release();
    }

    void UseShippedTables() {
        engine::AssetBundleWriter writer;
        for (const char* folder : {"config", "lang"})
            for (const auto& entry : fs::directory_iterator(kAssets / folder))
                if (entry.path().extension() == ".json") writer.AddAsset(engine::TextAsset(entry.path().stem().string(), ReadText(entry.path())));
        auto handle = std::make_shared<GameFramework::ResourcesInfo>("data/config.pakx");
        m_tables = engine::AssetBundle::LoadFromMemory(writer.ToBytes());
        handle->SetAssetBundle(m_tables);
        GameFramework::ConfigRead::configRes = handle;
    }

    bool StartUI() {
        using namespace GameFramework;
        auto services = std::make_shared<StreamingBundleServices>();
        services->ReadStreamingPatchManifest(
            ReadText(kData / "StreamingAssets" / AppSetting::PlatformName / GameDefine::MineGameName / "ABFiles.txt"));
        ResourcesModule::SetBundleServices(services);
        bool ready = false;
        GameFrameEntry::Initialize(GameFrameEntry::GetModule<AssetbundleModule>(), [&] { ready = true; });
        if (!RunUntil([&] { return ready; })) return false;
        ready = false;
        GameFrameEntry::Initialize(GameFrameEntry::GetModule<ResourcesModule>(), [&] { ready = true; });
        if (!RunUntil([&] { return ready; })) return false;
        engine::GameObject* canvas = engine::GameObject::Create("UICanvas");
        canvas->SetTag("GFUICanvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>()->SetReferenceResolution({720, 1280});
        canvas->AddComponent<engine::GraphicRaycaster>();
        engine::GameObject* camera = engine::GameObject::Create("UICamera");
        camera->GetTransform()->SetParent(canvas->GetTransform(), false);
        camera->AddComponent<engine::Camera>();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        ready = false;
        GameFrameEntry::Initialize(GameFrameEntry::GetModule<UIModule>(), [&] { ready = true; });
        return RunUntil([&] { return ready; });
    }

    fs::path m_temp;
    std::shared_ptr<engine::AssetBundle> m_tables;  ///< the handle does not keep its bundle alive
};

const char* const kScreens[] = {"HallUI", "GuideSoloUI", "DifficultySelectUI", "LoadingUI", "TipsUI", "JpyStickUI", "MatchUI", "ReviveUI"};

void BM_ScreenOpenClose(benchmark::State& state) {
    const std::string name = kScreens[state.range(0)];
    state.SetLabel(name);
    {
        ScreensWorld world(0);
        GameFramework::UIModule* ui = MVRModule::UI();
        if (!world.ok || !ui) {
            state.SkipWithError("the UI module did not start");
            return;
        }
        world.RunUntil([] { return RazudGameCtrl::I()->m_GameState == RazudGameState::Enter; });
        GameUI::CloseUI("HallUI");
        world.player->Run(5);
        GameFramework::CLog::SetIsShowLog(false);  // measured frames write no log
        int frames = 0;
        for (auto _ : state) {
            GameFramework::BaseUI* screen = ui->Open("Proj_ylm", name);
            while (screen && !screen->sceneObject && frames < 1000000) {
                world.player->Step();
                ++frames;
            }
            engine::Ref<engine::GameObject> object = screen ? screen->sceneObject : engine::Ref<engine::GameObject>();
            ui->CloseForName(name);
            while (object && frames < 1000000) {
                world.player->Step();
                ++frames;
            }
        }
        state.SetItemsProcessed(state.iterations());
        state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
        GameFramework::CLog::SetIsShowLog(true);
    }
}
BENCHMARK(BM_ScreenOpenClose)->DenseRange(0, 7)->Unit(benchmark::kMicrosecond);

void BM_BattleFrame(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    state.SetLabel(mode == 0 ? "match alone" : mode == 1 ? "battle screen" : "battle screen, joystick held");
    ScreensWorld world(14);  // nine enemies
    if (!world.ok) {
        state.SkipWithError("the UI module did not start");
        return;
    }
    world.RunUntil([] { return RazudGameCtrl::I()->m_GameState == RazudGameState::Enter; });
    auto input = std::make_shared<engine::ScriptedInput>();
    world.player->SetInputSource(input);
    int matches = 0;
    engine::Vector2 press;
    engine::Vector2 last;
    bool held = false;
    const auto begin = [&]() -> bool {
        if (!world.StartBrawl()) return false;
        ++matches;
        held = false;
        if (mode == 0) {
            GameUI::CloseUI("JpyStickUI");
            world.player->Run(3);
            return true;
        }
        GameFramework::MsgDispatcher::SendMessage("OnCompleteCamearBlendig");
        auto* stick = GameUI::Get<JpyStickUI>();
        if (!stick || !stick->Get("jpyBG")) return false;
        const auto corners = stick->Get("jpyBG")->GetComponent<engine::RectTransform>()->GetWorldCorners();
        press = {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        return true;
    };
    if (!begin()) {
        state.SkipWithError("the match did not start");
        return;
    }
    GameFramework::CLog::SetIsShowLog(false);
    int frame = 0;
    for (auto _ : state) {
        if (RazudGameCtrl::I()->m_GameState != RazudGameState::Start) {
            state.PauseTiming();
            const bool started = begin();
            state.ResumeTiming();
            if (!started) {
                state.SkipWithError("the next match did not start");
                break;
            }
        }
        if (mode == 2) {
            // The finger goes down once, then circles 60 pixels around where it went down.
            const float a = static_cast<float>(frame) * 0.05f;
            const engine::Vector2 at = held ? engine::Vector2{press.x + std::cos(a) * 60.0f, press.y + std::sin(a) * 60.0f} : press;
            engine::InputFrame f;
            f.touches.push_back(engine::Touch{0, at, at - last, held ? engine::TouchPhase::Moved : engine::TouchPhase::Began});
            input->At(engine::Time::FrameCount() + 1, std::move(f));
            last = at;
            held = true;
        } else {
            const float a = static_cast<float>(frame) * 0.05f;
            GameFramework::MsgDispatcher::SendMessage("PlayerState", GameFramework::ObjectArray{StateId::Move, engine::Vector2{std::cos(a), std::sin(a)}});
        }
        ++frame;
        world.player->Step();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["matches"] = matches;
    GameFramework::CLog::SetIsShowLog(true);
}
BENCHMARK(BM_BattleFrame)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

} // namespace
