// The hall opened and closed with its offers and badges, with the shipped tables and the
// bundles the build writes (classic back end):
// - BM_HallOpenClose/plain: no pack offered and no badge on.
// - BM_HallOpenClose/offers: the limited pack (started by two failed purchases) and the win
//   pack both offered, so both buttons show with their texts counting down once a second, and
//   every badge of the hall on (a new role, weapon, skill and ball skin; a store item ready).
// One round: the hall opened by class (template load, copy placed, outlets bound, set-up: the
// offer buttons, their countdown texts and timers, the badges checked) and the frames until it
// shows, then its close and the frames until its copy is gone. Items are open-close rounds.
#include "bench/MatchBenchWorld.h"

#include "game/data/hub/GameCtrl.h"
#include "game/data/meta/LimitedPackCtr.h"
#include "game/data/meta/RedDotCtr.h"
#include "game/data/meta/RedDotType.h"
#include "game/data/meta/WinPackCtr.h"
#include "game/data/save/ItemRedDotData.h"
#include "game/data/save/StoreData.h"
#include "game/support/TimeUtils.h"

namespace {

using namespace Proj_ylm;
using benchsupport::ScreensWorld;

/// A world at the hall's start, the hall closed; with `offers`, both packs offered and every
/// badge on.
struct HallWorld {
    ScreensWorld world{0};
    bool ok = false;
    explicit HallWorld(bool offers) {
        if (!world.ok || !MVRModule::UI()) return;
        world.RunUntil([] { return RazudGameCtrl::I()->m_GameState == RazudGameState::Enter; });
        GameUI::CloseUI("HallUI");
        world.player->Run(5);
        LimitedPackCtr::I()->Init();
        WinPackCtr::I()->Init();
        RedDotCtr::I()->OnInit();
        if (offers ? !Offer() : !NoStoreItemReady()) return;
        ok = true;
    }
    ~HallWorld() {
        LimitedPackCtr::I()->Dispose();
        WinPackCtr::I()->Dispose();
        LimitedPackCtr::Release();
        WinPackCtr::Release();
        RedDotCtr::I()->OnDispose();
    }

    /// Every store item that can badge the store on its wait, an hour from now.
    static bool NoStoreItemReady() {
        StoreData* store = MVRModule::GameData()->GetStoreData();
        if (!store) return false;
        for (const auto& [id, row] : ConfigMgr::I()->dicStore)
            if (row && row->storeType == 3) store->SetEndTime(id, MVR::TimeUtils::GetCurrentTimeZone() + 3600000);
        return true;
    }

    bool Offer() {
        OnlineDataConfig* online = OnlineDataConfig::I();
        online->onlineLimitedOpen = 2;
        online->onlineLimitedNum = 1;
        for (const auto& [id, row] : ConfigMgr::I()->dicPack)
            if (row && row->time > 60) MVRModule::GameData()->LimitedPackID(id);
        GameCtrl::I()->TempData->IapFailNumber = 2;
        LimitedPackCtr::I()->AllowOpenLimitedUI();
        if (!LimitedPackCtr::I()->IsAllowOpen() || !WinPackCtr::I()->AllowOpenWinPackUI()) return false;
        // The win pack's own screen opens with the offer: closed before the rounds.
        world.RunUntil([] {
            GameFramework::BaseUI* offer = GameUI::Get(WinPackCtr::OfferScreen);
            return offer && offer->sceneObject;
        }, 200);
        GameUI::CloseUI(WinPackCtr::OfferScreen);
        world.player->Run(5);
        ItemRedDotData* dots = MVRModule::GameData()->GetItemRedDotData();
        if (!dots) return false;
        for (RedDotType type : {RedDotType::SkinRole, RedDotType::SkinWeapon, RedDotType::SkinSkill, RedDotType::SkinBall})
            dots->AddRedDot(type, 1);
        return true;
    }

    /// The hall's element at `path` shows.
    static bool Shown(const GameFramework::BaseUI* hall, const char* path) {
        engine::Transform* found = hall && hall->sceneObject ? hall->sceneObject->GetTransform()->Find(path) : nullptr;
        return found && found->GetGameObject()->ActiveInHierarchy();
    }
};

void BM_HallOpenClose(benchmark::State& state) {
    const bool offers = state.range(0) == 1;
    state.SetLabel(offers ? "offers" : "plain");
    HallWorld hall(offers);
    GameFramework::UIModule* ui = MVRModule::UI();
    if (!hall.ok) {
        state.SkipWithError("the hall's world did not start with its offers");
        return;
    }
    // What the rounds open: checked once, outside the timing.
    {
        GameFramework::BaseUI* screen = ui->Open("Proj_ylm", "HallUI");
        hall.world.RunUntil([screen] { return screen && screen->sceneObject; }, 200);
        hall.world.player->Run(2);  // the badges check at their first frame
        const char* paths[] = {"Left/TimelimitPackBtn", "Left/WinPackBtn", "Bottom/changeSkin_Btn/redDot", "Bottom/Store_Btn/redDot"};
        for (const char* path : paths)
            if (HallWorld::Shown(screen, path) != offers) {
                state.SkipWithError((std::string(offers ? "not shown in the hall: " : "shown in the plain hall: ") + path).c_str());
                return;
            }
        ui->CloseForName("HallUI");
        hall.world.player->Run(5);
    }
    GameFramework::CLog::SetIsShowLog(false);  // measured frames write no log
    int frames = 0;
    for (auto _ : state) {
        GameFramework::BaseUI* screen = ui->Open("Proj_ylm", "HallUI");
        while (screen && !screen->sceneObject && frames < 1000000) {
            hall.world.player->Step();
            ++frames;
        }
        engine::Ref<engine::GameObject> object = screen ? screen->sceneObject : engine::Ref<engine::GameObject>();
        ui->CloseForName("HallUI");
        while (object && frames < 1000000) {
            hall.world.player->Step();
            ++frames;
        }
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    GameFramework::CLog::SetIsShowLog(true);
}
BENCHMARK(BM_HallOpenClose)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

} // namespace
