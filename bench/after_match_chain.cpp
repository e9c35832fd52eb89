// One match end through the after-match chain, headless: from GameOver to the last screen it
// opened closed, with a running contest, a pending reward and an angel-and-demon count, so every
// wait is taken. Screens that are not in the build are stand-ins under their class names; each
// screen is closed on the frame after it appears. Reports frames per match end.
#include "engine/player/Player.h"
#include "engine/player/RegisterTypes.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Debug.h"
#include "framework/data/AppSetting.h"
#include "framework/data/DataManagerPool.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/kernel/TimeModule.h"
#include "framework/startup/RegisterTypes.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/UIModule.h"
#include "game/data/config/ConfigMgr.h"
#include "game/data/config/OnlineDataConfig.h"
#include "game/data/hub/GameDefine.h"
#include "game/data/hub/MVRModule.h"
#include "game/data/meta/ChangeSkinCtr.h"
#include "game/data/meta/GameOverTipLogicCtr.h"
#include "game/data/meta/KillRankCtr.h"
#include "game/data/meta/RewardCtr.h"
#include "game/data/save/MVRGameDataManage.h"
#include "game/data/save/MVRLoaclDataManager.h"
#include "game/start/GameTypes.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace Proj_ylm;

#define BENCH_SCREEN(Name)                          \
    class Stand##Name : public GameFramework::BaseUI { \
        ENGINE_TYPE("Proj_ylm." #Name)              \
    public:                                         \
        void Refresh() override {}                  \
    };
BENCH_SCREEN(KillRankUI)
BENCH_SCREEN(KillRankOverUI)
BENCH_SCREEN(CommonPropUI)
BENCH_SCREEN(WinPackUI)
BENCH_SCREEN(DevilAngelUI)
#undef BENCH_SCREEN

template <class T>
void StandIn() {
    auto& registry = engine::TypeRegistry::Instance();
    if (!registry.Find(T::StaticTypeName())) registry.Register<T>().template Base<GameFramework::BaseUI>();
}

// The screens MatchEnd looks for and closes. One that the chain opens but that is not listed here
// would stay open, as nothing else in the benchmark closes it.
const char* const kScreens[] = {"GameOverUI", "KillRankUI", "KillRankOverUI", "CommonPropUI", "WinPackUI", "DevilAngelUI"};

// Owns one headless game built on process-wide singletons, so only one may exist at a time. The
// benchmark library may call the benchmark function several times, which is why setup has to cope
// with what an earlier instance left behind.
struct ChainBench {
    fs::path temp = fs::temp_directory_path() / ("gf-bench-chain-" + std::to_string(::getpid()));
    std::unique_ptr<engine::Player> player;

    ChainBench() {
        engine::Debug::SetEcho(false);
        engine::RegisterEngineTypes();
        GameFramework::RegisterFrameworkTypes();
        RegisterGameTypes();
        StandIn<StandKillRankUI>();
        StandIn<StandKillRankOverUI>();
        StandIn<StandCommonPropUI>();
        StandIn<StandWinPackUI>();
        StandIn<StandDevilAngelUI>();
        fs::remove_all(temp);
        player = std::make_unique<engine::Player>(
            engine::PlayerSettings{.dataPath = (temp / "data").string(), .persistentDataPath = (temp / "save").string()});
        GameFramework::AppSetting::MineGameName = GameDefine::MineGameName;
        // No tables are loaded here, so a default settings object is put in before the data
        // managers start.
        ConfigMgr::I()->settingConfig = std::make_shared<SettingConfig>();
        GameFramework::DataManagerPool::Instance()->OnInit();
        auto* time = GameFramework::GameFrameEntry::GetModule<GameFramework::TimeModule>();
        GameFramework::GameFrameEntry::Initialize(time, nullptr);
        GameFramework::GameFrameEntry::GetModule<GameFramework::UIModule>();
        GameFramework::GameFrameEntry::Start();
        OnlineDataConfig* online = OnlineDataConfig::I();
        // Supplies a single reward row, with the reward dictionary emptied below so that no older
        // rows join it. Both must happen before RewardCtr starts at the end of the constructor.
        online->onLineRewardTable = R"({"Datas":[{"id":77,"jindu":0,"type":2,"way":[1],"rewardType":1,"skin":999,"Params":1}]})";
        ConfigMgr::I()->dicReward().clear();
        auto rival = [](int id) {
            auto row = std::make_shared<RankAiInfoConfig>();
            row->ID = id;
            return row;
        };
        // insert_or_assign replaces rows 1 to 6 if an earlier instance left them, where a plain
        // insert would keep the old ones.
        for (int id = 1; id <= 6; ++id) ConfigMgr::I()->dicRankAiInfo.insert_or_assign(id, rival(id));
        ChangeSkinCtr::I()->Init();
        KillRankCtr::I()->Init();
        RewardCtr::I()->OnInit();
    }
    ~ChainBench() {
        // The chain is stopped first, while the UI and time modules it works with still exist.
        GameOverTipLogicCtr::I()->StopChain();
        KillRankCtr::I()->Dispose();
        GameFramework::GameFrameEntry::ShutdownModule<GameFramework::UIModule>();
        GameFramework::GameFrameEntry::ShutdownModule<GameFramework::TimeModule>();
        GameFramework::DataManagerPool::Instance()->Reset();
        MVRModule::Release();
        player.reset();
        fs::remove_all(temp);
    }
    // Updates the modules by hand with a sixtieth of a second and then steps the player, as no
    // frame hook is installed here to do it.
    void Frame() {
        GameFramework::GameFrameEntry::Update(1.0f / 60.0f, 1.0f / 60.0f);
        player->Step();
    }
    /// One match end; answers the frames until the chain ended with every screen closed.
    int MatchEnd() {
        MVRGameDataManage* game = MVRModule::GameData();
        MVRLoaclDataManager* local = MVRModule::LocalData();
        KillRankCtr* rank = KillRankCtr::I();
        // Opens the contest if none is running, usually on the first match end. IsNeedOpen is
        // called for its effect and its answer is not used; the contest screen is then closed so
        // that the chain starts without it.
        if (!rank->IsOpen()) {
            game->FinishGameNum(OnlineDataConfig::I()->killRankOpen);
            bool justOpened = false;
            rank->IsNeedOpen(justOpened);
            MVRModule::UI()->CloseForName("KillRankUI");
        }
        rank->playerInfo()->killNum = 0;
        game->FinishGameNum(OnlineDataConfig::I()->onlineAngleGiftLastOpen);
        // Sets the reward state up again, because the previous match end used it up: the level is
        // completed with the old reward marked as done, then the completed level is set to 1 and a
        // new reward is asked for.
        local->SetBoolSaved(BoolSaved::KillRewardComplete, true);
        local->SetIntSaved(IntSaved::CurrLevelRewardPlan, 0);
        RewardCtr::I()->OnPlayerLevelComplete();
        local->SetIntSaved(IntSaved::PlayerCompletLevel, 1);
        RewardCtr::I()->OnNeedReward();
        GameOverTipLogicCtr::I()->GameOver(DeadUIData{false, "", "", 2, 20});
        GameOverTipLogicCtr::I()->CheckOpenUI();
        int frames = 0;
        // Stops after 1000 frames, so a stuck chain cannot hang the benchmark. A pass that closes
        // a screen still counts as open, so the end needs a later pass that finds no screen and no
        // running chain. With screens found on passes 0 and 1 and nothing left on pass 2, the
        // answer is 2.
        for (; frames < 1000; ++frames) {
            bool anyOpen = false;
            for (const char* name : kScreens)
                if (MVRModule::UI()->GetUI(name)) {
                    anyOpen = true;
                    MVRModule::UI()->CloseForName(name);
                }
            if (!anyOpen && !GameOverTipLogicCtr::I()->IsChainRunning()) break;
            Frame();
        }
        return frames;
    }
};

void BM_AfterMatchChain(benchmark::State& state) {
    // Built outside the timed loop, so setup is not part of the result.
    ChainBench bench;
    std::int64_t frames = 0;
    std::int64_t ends = 0;
    for (auto _ : state) {
        frames += bench.MatchEnd();
        ++ends;
    }
    // Already a mean over the match ends, so the counter needs no averaging flag; the lower bound
    // of 1 avoids dividing by zero when no iteration ran.
    state.counters["frames_per_match_end"] = benchmark::Counter(static_cast<double>(frames) / static_cast<double>(std::max<std::int64_t>(ends, 1)));
}
BENCHMARK(BM_AfterMatchChain)->Unit(benchmark::kMicrosecond);

} // namespace
