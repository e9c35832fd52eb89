// The hall.
// Sections: set-up and disposal; buttons; starting a match; offers and store check.
#include "game/screens/hall/HallUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/kernel/TimeModule.h"
#include "framework/ui/UIExtension.h"
#include "game/core/GameUI.h"
#include "game/core/RazudGameCtrl.h"
#include "game/data/config/ConfigMgr.h"
#include "game/data/hub/MVRModule.h"
#include "game/data/meta/KillRankCtr.h"
#include "game/data/meta/LimitedPackCtr.h"
#include "game/data/meta/WinPackCtr.h"
#include "game/data/report/MVRADHelper.h"
#include "game/data/meta/RedDotCtr.h"
#include "game/data/save/BoolSaved.h"
#include "game/data/save/MVRGameDataManage.h"
#include "game/data/save/MVRLoaclDataManager.h"
#include "game/screens/match/TipsUI.h"
#include "game/screens/results/HallKillRankItem.h"
#include "game/screens/widgets/LangText.h"
#include "game/screens/widgets/ScreenPart.h"
#include "game/support/AudioDefine.h"
#include "game/support/MVRObjectTool.h"
#include "game/support/SKTool.h"
#include "game/support/TimeUtils.h"
#include "sdk/tools/IDFAEntryView.h"

namespace Proj_ylm {

using GameFramework::EventHandler;
using GameFramework::MsgDispatcher;
using GameFramework::ObjectArray;

// ---- Set-up and disposal ---------------------------------------------------------------------

HallUI::HallUI() {
    UINode = GameFramework::EUINode::UIWindow;
    OpenAnim = GameFramework::EUIAnim::None;
    CloseAnim = GameFramework::EUIAnim::None;
}

void HallUI::Awake() {
    // The parts are looked up first because the binding and the state handlers below use these
    // pointers. A part that is missing is null, which Bind and ShowOffer accept.
    setting_Btn = ScreenPart<engine::Button>(*this, "setting_Btn");
    scrimmage_Btn = ScreenPart<engine::Button>(*this, "scrimmage_Btn");
    guide_Btn = ScreenPart<engine::Button>(*this, "guide_Btn");
    changeSkin_Btn = ScreenPart<engine::Button>(*this, "changeSkin_Btn");
    Store_Btn = ScreenPart<engine::Button>(*this, "Store_Btn");
    removeAdsBtn = ScreenPart<engine::Button>(*this, "removeAdsBtn");
    TimelimitPackBtn = ScreenPart<engine::Button>(*this, "TimelimitPackBtn");
    DevilAngelBtn = ScreenPart<engine::Button>(*this, "DevilAngelBtn");
    WinPackBtn = ScreenPart<engine::Button>(*this, "WinPackBtn");
    killRankRoot = ScreenPart<engine::Image>(*this, "killRankRoot");
    TimelimitPackTxt = ScreenPart<RQDFramework::UI::LangText>(*this, "TimelimitPackTxt");
    WinPackTxt = ScreenPart<RQDFramework::UI::LangText>(*this, "WinPackTxt");

    if (auto* tips = GameUI::Get<TipsUI>()) tips->ShowGold();
    Bind(setting_Btn, &HallUI::ClickSetting);
    Bind(scrimmage_Btn, &HallUI::ClickStart);
    Bind(guide_Btn, &HallUI::ClickGuide);
    Bind(changeSkin_Btn, &HallUI::ClickChangeSkin);
    Bind(Store_Btn, &HallUI::ClickStore);
    Bind(DevilAngelBtn, &HallUI::ClickDevilAngel);
    // Bound silent, so this click skips the sound that Bind plays for the other buttons.
    Bind(TimelimitPackBtn, &HallUI::ClickTimelimitPack, true);
    Bind(WinPackBtn, &HallUI::ClickWinPack);
    // Bound here only: the "BuyADS" handler shows or hides the button and never binds it again.
    Bind(removeAdsBtn, &HallUI::ClickRemoveAds);

    // The events report later changes, so the three handlers are also called by hand below to set
    // the first state. They ignore their argument, which is why null will do.
    MsgDispatcher::AddEventListener("BuyADS", EventHandler::From(this, &HallUI::OnBuyADS));
    MsgDispatcher::AddEventListener("TimelimitPackState", EventHandler::From(this, &HallUI::OnTimelimitPackState));
    MsgDispatcher::AddEventListener("WinPackState", EventHandler::From(this, &HallUI::OnWinPackState));
    OnBuyADS(nullptr);
    OnTimelimitPackState(nullptr);
    OnWinPackState(nullptr);
    killRankItem = std::make_shared<HallKillRankItem>();
    killRankItem->Init(killRankRoot ? killRankRoot->GetGameObject() : nullptr);

    // Each opening is a home-screen entry: the due permission prompt runs.
    GameFramework::GameFrameEntry::EnterHomeUI();
    SetUpTrackingEntry();
    // Checked once right away, so the goods are up to date without waiting for the first tick of
    // the timer below.
    CheckStore();
    std::weak_ptr<GameFramework::UIObject> weak = weak_from_this();
    // The id is kept for Dispose. The callback holds the hall weakly, so a tick that still arrives
    // after closing does nothing.
    storeTimerId = MVRModule::Time()->AddFrameEverySecondTimer(false, [weak] {
        auto self = weak.lock();
        if (self && !self->m_isDispose) static_cast<HallUI*>(self.get())->CheckStore();
    });
    // Reports the buttons that do not depend on an offer. The remove-ads and win-pack buttons are
    // reported by their own handlers, once they are on offer.
    for (const char* button : {"MainSKin", "MainShop", "MainStart", "MainDevilAngel"})
        MVRADHelper::ReportActivity_Unlock(ActivityEnum::BtnClick, button);
}

void HallUI::Dispose() {
    GameFramework::TimeModule* time = MVRModule::Time();
    // An id of -1 means that no timer runs. The ids are reset even when the time module is already
    // gone, so a second call has nothing left to remove.
    for (int* id : {&limitedPackTimerId, &winPackTimerId, &storeTimerId}) {
        if (*id != -1 && time) time->RemoveFrameTimer(*id);
        *id = -1;
    }
    // The handler is built again from the same object and method as in Awake, so each removal must
    // name the same pair as its registration.
    MsgDispatcher::RemoveEventListener("BuyADS", EventHandler::From(this, &HallUI::OnBuyADS));
    MsgDispatcher::RemoveEventListener("TimelimitPackState", EventHandler::From(this, &HallUI::OnTimelimitPackState));
    MsgDispatcher::RemoveEventListener("WinPackState", EventHandler::From(this, &HallUI::OnWinPackState));
    // Released before the base class disposes the screen, since the item was set up on an object
    // of this screen.
    if (killRankItem) killRankItem->Dispose();
    killRankItem.reset();
    BaseUI::Dispose();
}

// The tracking-consent entry, shown only while the helper says so; the reward is gold.
void HallUI::SetUpTrackingEntry() {
    engine::GameObject* entry = ScreenPart(*this, "IDFAEntry");
    if (!entry) return;
    // The answer is taken once per opening; when it is false the entry is hidden and gets no view
    // component.
    const bool shown = Sdk::IDFAHelper::RefreshIDFAEnterState();
    entry->SetActive(shown);
    if (!shown) return;
    // The view is added in code, so its references and its callback have to be assigned here
    // before RefreshView is called.
    auto* view = entry->AddComponent<Sdk::IDFAEntryView>();
    view->btnOpenIDFA = engine::Ref<engine::Button>(ScreenPart<engine::Button>(*this, "btnOpenIDFA"));
    view->btnReceiveAward = engine::Ref<engine::Button>(ScreenPart<engine::Button>(*this, "btnReceiveAward"));
    view->objReceiveTips = engine::Ref<engine::GameObject>(ScreenPart(*this, "objReceiveTips"));
    // Captures nothing of the hall and looks up the game data when it runs, so it does not depend
    // on the hall still being open.
    view->ReceiveAwardCallBack = [] {
        if (MVRGameDataManage* data = MVRModule::GameData()) data->SetGold(TrackingRewardGold, GoodType::Gift, "IDFAreward");
    };
    // Shown right from the hall's first frame, before the view's own start.
    view->RefreshView();
}

// ---- Buttons ---------------------------------------------------------------------------------

void HallUI::Bind(engine::Button* button, void (HallUI::*handler)(), bool silent) {
    // Lets Awake bind a button the template lacks without a test of its own.
    if (!button) return;
    // The click holds the screen weakly and tests it before the member call, so a click on a hall
    // that is closing neither plays the sound nor reaches the handler.
    std::weak_ptr<GameFramework::UIObject> weak = weak_from_this();
    GameFramework::UIExtension::AddClick(button, [weak, handler, silent] {
        auto self = weak.lock();
        if (!self || self->m_isDispose) return;
        if (!silent) AudioDefine::I()->PlayBtnClick();
        (static_cast<HallUI*>(self.get())->*handler)();
    });
}

void HallUI::OpenScreen(const char* className) { GameUI::OpenUI(className); }
void HallUI::Report(const char* button) { MVRADHelper::ReportActivity_Start(ActivityEnum::BtnClick, button, "", ""); }

void HallUI::ClickSetting() { OpenScreen("SettingUI"); }
void HallUI::ClickStart() {
    Report("MainStart");
    StartGame(GameMode::Brawl);
}
void HallUI::ClickGuide() { StartGame(GameMode::Teaching); }
void HallUI::ClickChangeSkin() {
    Report("MainSKin");
    OpenScreen("ChangeSkinUI");
}
void HallUI::ClickStore() {
    Report("MainShop");
    OpenScreen("StoreUI");
}
void HallUI::ClickDevilAngel() {
    OpenScreen("DevilAngelUI");
    Report("MainDevilAngel");
}
void HallUI::ClickTimelimitPack() { OpenScreen("TimelimitPackUI"); }
void HallUI::ClickWinPack() {
    Report("MainWinPack");
    OpenScreen("WinPackUI");
}
void HallUI::ClickRemoveAds() {
    Report("MainRemoveAds");
    OpenScreen("RemoveADTipUI");
}

// ---- Starting a match ------------------------------------------------------------------------

void HallUI::StartGame(GameMode mode) {
    // Cleared before either path below, so it is off both for the match and for the guide.
    KillRankCtr::I()->allowAotoOpenUI = false;
    MVRGameDataManage* data = MVRModule::GameData();
    // True here means the first entry is already behind the player, as the flag is set further
    // down on the first start. From then on the requested mode starts directly.
    if (data->IsFirstEnterGame()) {
        CloseSelf();
        RazudGameCtrl::I()->Init(mode);
        return;
    }
    // Set before the guide opens, so the next start goes straight to the match even if the guide
    // was left early.
    data->IsFirstEnterGame(true);
    // The first start ignores the requested mode: pressing the match button with Brawl still opens
    // the guide with Teaching.
    GameUI::OpenUI("GuideSoloUI", ObjectArray{GameMode::Teaching});
    CloseSelf();
}

// ---- Offers and store check ------------------------------------------------------------------

void HallUI::OnBuyADS(const ObjectArray*) {
    MVRLoaclDataManager* local = MVRModule::LocalData();
    // Missing local data counts as not bought, so the button stays visible in that case.
    const bool adFree = local && local->GetBoolSaved(BoolSaved::IsBuyADFree);
    if (removeAdsBtn) removeAdsBtn->GetGameObject()->SetActive(!adFree);
    // Runs with the handler, so it reports on opening and again on a later "BuyADS" event for as
    // long as the offer is still shown.
    if (removeAdsBtn && !adFree) MVRADHelper::ReportActivity_Unlock(ActivityEnum::BtnClick, "MainRemoveAds");
}

void HallUI::ShowOffer(engine::Button* button, RQDFramework::UI::LangText* text, int& timerId, bool open, int (*left)()) {
    // The state event can come more than once while the hall is open. The old timer goes first,
    // because its id is overwritten below and it could then no longer be removed. timerId refers
    // to the caller's member, so the two offers keep separate timers.
    if (timerId != -1) MVRModule::Time()->RemoveFrameTimer(timerId);
    timerId = -1;
    if (button) button->GetGameObject()->SetActive(open);
    // A closed offer ends here with its button hidden and no timer, and timerId stays -1 for
    // Dispose.
    if (!open) return;
    // Copied into the timer, so it must own what it uses: a checked reference to the label and a
    // plain function pointer for the time left. The pointer type means callers can pass only
    // lambdas without captures.
    const auto write = [text = engine::Ref<RQDFramework::UI::LangText>(text), left] {
        if (text) text->SetFormatText("Gift_02", {SKTool::ToDataTime(left())});
    };
    // Written once now, so the label does not show an old text until the first tick.
    write();
    std::weak_ptr<GameFramework::UIObject> weak = weak_from_this();
    timerId = MVRModule::Time()->AddFrameEverySecondTimer(true, [weak, write] {
        auto self = weak.lock();
        if (self && !self->m_isDispose) write();
    });
}

void HallUI::OnTimelimitPackState(const ObjectArray*) {
    // The remaining time is read anew on each tick through the function passed here, so the
    // countdown follows the game data and keeps no copy of its own.
    ShowOffer(TimelimitPackBtn, TimelimitPackTxt, limitedPackTimerId, LimitedPackCtr::I()->IsAllowOpen(),
              [] { return MVRModule::GameData()->LimitedPackRemainingTime(); });
}

void HallUI::OnWinPackState(const ObjectArray*) {
    // Read once, so the button and the report below go by the same answer.
    const bool open = WinPackCtr::I()->isWinPackOpen();
    ShowOffer(WinPackBtn, WinPackTxt, winPackTimerId, open, [] { return MVRModule::GameData()->WinPackDuration(); });
    if (open) MVRADHelper::ReportActivity_Unlock(ActivityEnum::BtnClick, "MainWinPack");
}

void HallUI::CheckStore() {
    StoreData* store = MVRModule::GameData()->GetStoreData();
    if (!store) return;
    // The list is rebuilt on each pass, so it holds just the goods that are cooling down at this
    // moment.
    storeGoods.clear();
    for (const auto& [id, row] : ConfigMgr::I()->dicStore)
        if (row && row->storeType == 3 && store->IsCDTime(id)) storeGoods.push_back(id);
    // With nothing cooling down the badge is not notified, which keeps the tick cheap for most of
    // the time the hall is open.
    if (storeGoods.empty()) return;
    const std::int64_t now = MVR::TimeUtils::GetCurrentTimeZone();
    // Works on the collected ids, so entries are removed after the search through the store table
    // is over. An end time equal to now counts as over: with an end of 100, the entry goes at 100
    // and not at 101.
    for (int id : storeGoods)
        if (store->GetEndTime(id) <= now) store->RemoveCDTime(id);
    // Sent on each pass that found a cooling entry, even if none has ended yet. The pass that
    // removes the last entry still gets here, so the badge learns of that change too.
    if (RedDotCtr* badges = MVRModule::RedDot()) badges->NotifyAll(RedDotType::Store);
}

} // namespace Proj_ylm
