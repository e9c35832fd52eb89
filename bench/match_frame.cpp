// One frame of a 10-role match in Start: the hero running under the joystick, nine enemies on
// the shipped map, the homing ball, the capsule controllers on the Bullet world, the time module
// and the match clock (items are frames). A match that ends is followed by the next one outside
// the timing. The argument is the map id.
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleWriter.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Player.h"
#include "engine/core/RegisterTypes.h"
#include "engine/log/Debug.h"
#include "framework/data/AppSetting.h"
#include "framework/data/DataManagerPool.h"
#include "framework/data/RandomHelper.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/startup/RegisterTypes.h"
#include "framework/kernel/TimeModule.h"
#include "framework/resources/ConfigRead.h"
#include "framework/resources/ResourcesInfo.h"
#include "game/core/CHero.h"
#include "game/core/GameAssets.h"
#include "game/core/GameLauncher.h"
#include "game/start/GameStart.h"
#include "game/start/GameTypes.h"
#include "game/core/RazudGameCtrl.h"
#include "game/core/RoleCtrl.h"
#include "game/data/config/ConfigMgr.h"
#include "game/data/hub/GameDefine.h"
#include "game/data/save/MVRLoaclDataManager.h"
#include "game/data/hub/MVRModule.h"
#include "game/data/config/OnlineDataConfig.h"
#include "game/screens/results/GameOverUI.h"
#include "game/core/GameUI.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using namespace Proj_ylm;

const fs::path kAssets = GF_GAME_ASSETS_DIR;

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

/// The shipped tables as the configuration bundle, in memory.
std::shared_ptr<engine::AssetBundle> UseShippedTables() {
    engine::AssetBundleWriter writer;
    for (const char* folder : {"config", "lang"})
        for (const auto& entry : fs::directory_iterator(kAssets / folder))
            if (entry.path().extension() == ".json") writer.AddAsset(engine::TextAsset(entry.path().stem().string(), ReadText(entry.path())));
    auto bundle = engine::AssetBundle::LoadFromMemory(writer.ToBytes());
    auto handle = std::make_shared<GameFramework::ResourcesInfo>("data/config.pakx");
    handle->SetAssetBundle(bundle);
    GameFramework::ConfigRead::configRes = handle;
    return bundle;
}

void BM_MatchFrame(benchmark::State& state) {
    engine::RegisterEngineTypes();
    GameFramework::RegisterFrameworkTypes();
    RegisterGameTypes();
    const fs::path temp = fs::temp_directory_path() / "gf-bench-match";
    fs::remove_all(temp);
    engine::Debug::SetEcho(false);
    GameFramework::AppSetting::MineGameName = GameDefine::MineGameName;
    {
        engine::Player player(engine::PlayerSettings{.frameSeconds = 0.02f, .persistentDataPath = (temp / "save").string()});
        GameFramework::RandomHelper::SetSeed(3);
        auto* time = GameFramework::GameFrameEntry::GetModule<GameFramework::TimeModule>();
        time->Init({});
        player.AddFrameHook(engine::FramePhase::Input, [time] {
            time->Update(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime());
            RazudGameCtrl::I()->Updata(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime());
        });
        auto* cfg = ConfigMgr::I();
        auto tables = UseShippedTables();
        cfg->Initialize();
        cfg->GetLevelConfigById(1)->gameAIs = {14};  // nine enemies
        cfg->GetLevelConfigById(1)->mapId = {static_cast<int>(state.range(0))};
        OnlineDataConfig::I()->OnInit();
        GameFramework::DataManagerPool::Instance()->OnInit();
        GameAssets::SetLoader([](const std::string& path, GameAssets::Callback done) { done(LoadShipped(path)); });
        RazudGameCtrl::I()->OnInit();
        RoleCtrl::I()->OnInit();
        MVRModule::LocalData()->SetBoolSaved(BoolSaved::IsSelectDifficulty, true);
        GameLauncher::I()->StartGame();
        player.RunUntil([] { return RazudGameCtrl::I()->m_GameState == RazudGameState::Enter; }, 600);
        RazudGameCtrl::I()->Init(GameMode::Brawl);
        player.RunUntil([] { return RazudGameCtrl::I()->m_GameState == RazudGameState::Start; }, 600);
        GameFramework::CLog::SetIsShowLog(false);  // measured frames write no log
        if (RazudGameCtrl::I()->m_GameState != RazudGameState::Start || RoleCtrl::I()->m_roles.size() != 10) {
            state.SkipWithError("the match did not start with 10 roles");
        } else {
            CHero* hero = RoleCtrl::I()->Player();
            int frame = 0;
            int matches = 1;
            for (auto _ : state) {
                if (RazudGameCtrl::I()->m_GameState == RazudGameState::Win || RazudGameCtrl::I()->m_GameState == RazudGameState::Lose) {
                    // The match ended: the next one starts, untimed, so every timed frame is a live one.
                    state.PauseTiming();
                    if (auto* over = GameUI::Get<GameOverUI>()) over->ClickClose();
                    else RazudGameCtrl::I()->ChangeGameState(RazudGameState::End, 0);
                    player.RunUntil([] { return RazudGameCtrl::I()->m_GameState == RazudGameState::Enter; }, 600);
                    RazudGameCtrl::I()->Init(GameMode::Brawl);
                    player.RunUntil([] { return RazudGameCtrl::I()->m_GameState == RazudGameState::Start; }, 600);
                    hero = RoleCtrl::I()->Player();
                    ++matches;
                    state.ResumeTiming();
                    if (!hero || RazudGameCtrl::I()->m_GameState != RazudGameState::Start) {
                        state.SkipWithError("the next match did not start");
                        break;
                    }
                }
                const float a = static_cast<float>(frame++) * 0.05f;
                hero->RunDir({std::cos(a), 0, std::sin(a)});
                hero->ChangeState(StateId::Run);
                player.Step();
            }
            state.SetItemsProcessed(state.iterations());
            state.counters["matches"] = matches;
        }
        GameFramework::CLog::SetIsShowLog(true);
        GameStart::ResetGameProcessState();
        GameFramework::MsgDispatcher::ClearEvent();
        GameFramework::DataManagerPool::Instance()->Reset();
        GameFramework::GameFrameEntry::ShutdownModule<GameFramework::TimeModule>();
    }
    engine::Debug::SetEcho(true);
    fs::remove_all(temp);
}

// Map 1 stands on a box, map 2 on a plane.
BENCHMARK(BM_MatchFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

} // namespace
