// The result screen. Sections: opening; applying the result; on shown; clicks; disposal.
#include "game/screens/results/GameOverUI.h"

#include "engine/core/GameObject.h"
#include "engine/routine/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/kernel/SDKExtension.h"
#include "framework/kernel/UpdateManager.h"
#include "framework/ui/UIExtension.h"
#include "game/core/GameUI.h"
#include "game/core/RazudGameCtrl.h"
#include "game/data/config/ConfigMgr.h"
#include "game/data/hub/GameDefine.h"
#include "game/data/hub/GlobalEventType.h"
#include "game/data/hub/MVRModule.h"
#include "game/data/meta/ChangeSkinCtr.h"
#include "game/data/meta/GameOverTipLogicCtr.h"
#include "game/data/meta/KillRankCtr.h"
#include "game/data/meta/TipCtr.h"
#include "game/data/report/MVRADHelper.h"
#include "game/data/save/BoolSaved.h"
#include "game/data/save/IntSaved.h"
#include "game/data/save/MVRGameDataManage.h"
#include "game/data/save/MVRLoaclDataManager.h"
#include "game/screens/hall/HallUI.h"
#include "game/screens/match/JpyStickUI.h"
#include "game/screens/results/GameOverRawImg.h"
#include "game/screens/results/KillRewTipItem.h"
#include "game/screens/widgets/LangText.h"
#include "game/screens/widgets/ScreenClicks.h"
#include "game/screens/widgets/UIVideoBtn.h"
#include "game/support/AudioDefine.h"
#include "sdk/user/AppUserManager.h"

namespace Proj_ylm {

using GameFramework::EventHandler;
using GameFramework::MsgDispatcher;
using GameFramework::ObjectArray;
using GameFramework::SDKExtension;
using GameFramework::SDKOpenFunction;
using GameFramework::UIExtension;

namespace {
constexpr int kGoldId = 1001;
constexpr const char* kAtlas = "GameOverUI";

void SetActive(GameFramework::UIObject* ui, const std::string& name, bool active) {
    if (engine::GameObject* go = ui->Get(name)) go->SetActive(active);
}
} // namespace

GameOverUI::GameOverUI() {
    UINode = GameFramework::EUINode::UIWindow;
    OpenAnim = GameFramework::EUIAnim::None;
    CloseAnim = GameFramework::EUIAnim::None;
}

// The reward for the video, with killAwardDefeat as its floor. With killAward 10, killAwardVictory
// 2 and killAwardDefeat 50, two kills give 40 and are raised to 50, while five give 100. Without
// the config the reward is 0.
int GameOverUI::VideoGoldOf(int kills) {
    auto setting = ConfigMgr::Instance()->settingConfig;
    if (!setting) return 0;
    const int gold = kills * setting->killAward * setting->killAwardVictory;
    return setting->killAwardDefeat >= gold ? setting->killAwardDefeat : gold;
}

void GameOverUI::ShowMask(bool show) { SetActive(this, "MaskAll", show); }

engine::Transform* GameOverUI::KillRankBtn() const {
    engine::GameObject* go = Get("killRankBtn");
    return go ? go->GetTransform() : nullptr;
}

// ---- Opening ---------------------------------------------------------------------------------

void GameOverUI::Awake() {
    // Without arguments there is no result to show: nothing is counted or bound, and m_opened is
    // not set, so Dispose neither stops the tip chain nor saves.
    if (_args.empty()) return;
    m_opened = true;
    m_data = GetArg<DeadUIData>(0);
    // The second argument is optional and is taken only if it holds a callback; OnShown calls it
    // as its last step.
    if (_args.size() > 1 && _args[1].As<std::function<void()>>()) m_onShown = GetArg<std::function<void()>>(1);
    KillRankCtr::I()->allowAotoOpenUI = true;
    ChangeSkinCtr::I()->RefreshAllTryOutId();
    ApplyResult();
    if (GameUI::IsOpen("SettingUI")) GameUI::CloseUI("SettingUI");
    ShowMask(false);
    // ApplyResult calls ShowLook, which switches this button on, so it has to be hidden after that
    // call; AgainDelay brings it back.
    SetActive(this, "again_Btn", false);
    // The routine gets a weak reference and the current generation, which let it notice that the
    // screen was closed during the wait.
    GameFramework::UpdateManager::Instance()->StartRoutine(AgainDelay(weak_from_this(), m_againGeneration));

    if (engine::GameObject* feedback = Get("feedback_Btn")) SDKExtension::BindFunctionBtn(SDKOpenFunction::ShowFeedback, {feedback});
    if (engine::GameObject* share = Get("share_Btn")) SDKExtension::BindFunctionBtn(SDKOpenFunction::ShowShare, {share});

    MsgDispatcher::AddEventListener(GlobalEventType::BuyADS, EventHandler::From(this, &GameOverUI::OnBuyADS));
    MsgDispatcher::AddEventListener(GlobalEventType::KillRankOpenState, EventHandler::From(this, &GameOverUI::OnKillRankOpenState));
    // Called directly, the two handlers set the first state of their buttons; they do not read the
    // argument.
    OnBuyADS(nullptr);
    OnKillRankOpenState(nullptr);
    BindClicks();

    // On a win the camera path runs for the same awaitTime that Opening waits, so the screen comes
    // back about when the swing ends.
    if (auto* rawImg = Get<GameOverRawImg>("gameOverRawImg")) rawImg->MoveCam(m_data.m_IsWin);
    GameFramework::UpdateManager::Instance()->StartRoutine(Opening(weak_from_this()));
}

// Hides the screen while the camera swing is on view, then shows it and runs OnShown. The inner
// block drops its strong reference before the wait, so the routine does not keep a closed screen
// alive; after the wait everything is checked again because the screen may have gone.
engine::Routine GameOverUI::Opening(std::weak_ptr<GameFramework::UIObject> weak) {
    {
        auto self = weak.lock();
        if (!self || self->m_isDispose || !self->sceneObject) co_return;
        self->sceneObject->SetActive(false);
    }
    co_await engine::WaitForSeconds(awaitTime);
    auto self = weak.lock();
    if (!self || self->m_isDispose || !self->sceneObject) co_return;
    auto* ui = static_cast<GameOverUI*>(self.get());
    ui->sceneObject->SetActive(true);
    ui->OnShown();
}

engine::Routine GameOverUI::AgainDelay(std::weak_ptr<GameFramework::UIObject> weak, int generation) {
    co_await engine::WaitForSeconds(kAgainDelay);
    auto self = weak.lock();
    if (!self || self->m_isDispose) co_return;
    auto* ui = static_cast<GameOverUI*>(self.get());
    // Dispose raises the generation, so a wait begun at 3 finds 4 after a close and leaves the
    // button alone.
    if (ui->m_againGeneration != generation) co_return;
    SetActive(ui, "again_Btn", true);
}

// ---- Applying the result ---------------------------------------------------------------------

void GameOverUI::ApplyResult() {
    // Runs from Awake, so the match is booked even if the game ends before the screen appears. It
    // counts as finished either way, but only a win moves the level: 7 becomes 8 after a win and
    // stays 7 after a loss.
    MVRGameDataManage* game = MVRModule::GameData();
    game->FinishGameNum(game->FinishGameNum() + 1);
    if (m_data.m_IsWin) {
        game->LevelID(game->LevelID() + 1);
        game->WinCount(game->WinCount() + 1);
    }
    ShowLook(m_data.m_IsWin);
    if (m_data.m_IsWin) MVRADHelper::ShowEvaluate(game->WinCount());
    // Asked with placement 1 after a loss too.
    MVRADHelper::ShowADInterst(true);

    // Kept in a member because the amount shown here must be the one OnVideoResult pays later.
    m_videoGold = VideoGoldOf(m_data.m_DeadCount);
    if (auto* kills = Get<engine::Text>("killNum")) kills->SetText(std::to_string(m_data.m_DeadCount));
    if (auto* gold = Get<engine::Text>("getGoldNum")) gold->SetText(std::to_string(m_data.m_GetGold));
    if (auto* video = Get<RQDFramework::UI::LangText>("videoGoldNum")) video->SetFormatText("jiesuan_01", {std::to_string(m_videoGold)});
    // The finished match is kept at once, so a crash before the next focus loss loses nothing.
    if (MVRLoaclDataManager* local = MVRModule::LocalData()) local->OnSave();
}

void GameOverUI::ShowLook(bool win) {
    if (win) AudioDefine::I()->PlayWinSound();
    else AudioDefine::I()->PlayFailSound();
    SetActive(this, "again_Btn", true);
    UIExtension::SetSprite(Get<engine::Image>("Bg01"), win ? "Jssl_bg_beijin_01" : "Jssl_bg_shibaibeijin_01", kAtlas);
    UIExtension::SetSprite(Get<engine::Image>("Bg02"), win ? "Jssl_bg_beijin_02" : "Jssl_bg_shibaibeijin_02", kAtlas);
    UIExtension::SetSprite(Get<engine::Image>("TitleImg"), win ? "Jssl_pic_shengli" : "Jssl_pic_shibai", kAtlas);
}

// ---- On shown --------------------------------------------------------------------------------

void GameOverUI::OnShown() {
    m_shown = true;
    if (auto* video = Get<UIVideoBtn>("receive_btn")) video->VideoBtnShow(true);
    MVRADHelper::ReportActivity_Complete(ActivityEnum::KillNumber, std::to_string(m_data.m_DeadCount), "", "");
    // The match gold is granted as the screen appears, without waiting for a click, so closing or
    // replaying only has to play its flight. A match without gold makes no entry.
    if (m_data.m_GetGold > 0) MVRModule::GameData()->SetGold(m_data.m_GetGold, GoodType::Game, "gold1");
    // The same labels are reported as a start when their buttons are clicked, which pairs each
    // offer with its use.
    for (const char* label : {"OverSkin", "OverClose", "OverNext"}) MVRADHelper::ReportActivity_Unlock(ActivityEnum::BtnClick, label);

    m_tipItem = std::make_shared<KillRewTipItem>();
    engine::GameObject* kills = Get("killNum");
    m_tipItem->Init(Get("PropCommonItem"), m_data, kills ? kills->GetTransform()->GetPosition() : engine::Vector3::Zero());
    if (m_onShown) m_onShown();
}

// Runs from Awake and on each BuyADS message: once the purchase is saved the button is hidden,
// otherwise it is shown and reported as offered.
void GameOverUI::OnBuyADS(const ObjectArray*) {
    engine::GameObject* btn = Get("removeAdsBtn");
    if (!btn) return;
    if (MVRModule::LocalData()->GetBoolSaved(BoolSaved::IsBuyADFree)) {
        btn->SetActive(false);
        return;
    }
    btn->SetActive(true);
    MVRADHelper::ReportActivity_Unlock(ActivityEnum::BtnClick, "OverRemoveAds");
    // The message may come again while the screen lives: the click is bound only once.
    if (m_removeAdsBound) return;
    m_removeAdsBound = true;
    OnClick(this, "removeAdsBtn", [](GameOverUI& ui) { ui.ClickRemoveAds(); });
}

void GameOverUI::OnKillRankOpenState(const ObjectArray*) { SetActive(this, "killRankBtn", KillRankCtr::I()->IsOpen()); }

void GameOverUI::BindClicks() {
    OnClick(this, "close_Btn", [](GameOverUI& ui) { ui.ClickClose(); });
    OnClick(this, "again_Btn", [](GameOverUI& ui) { ui.ClickAgain(); });
    OnClick(this, "share_Btn", [](GameOverUI& ui) { ui.ClickShare(); });
    OnClick(this, "feedback_Btn", [](GameOverUI& ui) { ui.ClickFeedback(); });
    OnClick(this, "changeSkin_Btn", [](GameOverUI& ui) { ui.ClickChangeSkin(); });
    OnClick(this, "killRankBtn", [](GameOverUI& ui) { ui.ClickKillRank(); });
    if (auto* video = Get<UIVideoBtn>("receive_btn")) {
        // The result may come after the screen has closed, so the callback holds only a weak
        // reference and checks m_isDispose before the cast.
        std::weak_ptr<GameFramework::UIObject> weak = weak_from_this();
        video->AddVideoPlayCallBack([weak](bool success) {
            if (auto self = weak.lock())
                if (!self->m_isDispose) static_cast<GameOverUI*>(self.get())->OnVideoResult(success);
        });
        video->AddVideoBtnEvent([](bool) { AudioDefine::I()->PlayBtnClick(); });
    }
}

// ---- Clicks ----------------------------------------------------------------------------------

void GameOverUI::GoldFly(const std::string& from, int amount) {
    // The coins start at the named element, or at the origin without it. The element is looked up
    // on this screen, so the callers start the flight before CloseSelf.
    engine::GameObject* go = Get(from);
    const engine::Vector3 start = go ? go->GetTransform()->GetPosition() : engine::Vector3::Zero();
    TipCtr::I()->PlayGoldAnim(start, MVRModule::LocalData()->GetIntSaved(IntSaved::Gold), amount, kGoldId);
}

// The three ways out, closing, replaying and the video, each test Usable first and set m_leaving
// before they act.
void GameOverUI::ClickClose() {
    if (!Usable()) return;
    m_leaving = true;
    MVRADHelper::ReportActivity_Start(ActivityEnum::BtnClick, "OverClose", "", "");
    AudioDefine::I()->PlayCloseUI();
    if (m_data.m_GetGold > 0) GoldFly("getGoldNum", m_data.m_GetGold);
    RazudGameCtrl::I()->ChangeGameState(RazudGameState::End, 0);
    CloseSelf();
    // Only this way out opens the hall; the other two call ReStart and do not touch JpyStickUI
    // here.
    if (GameUI::IsOpen<JpyStickUI>()) GameUI::CloseUI<JpyStickUI>();
    GameUI::OpenUI<HallUI>();
}

void GameOverUI::ClickAgain() {
    engine::GameObject* again = Get("again_Btn");
    // The button is hidden until AgainDelay has run, so a click that arrives while it is not
    // active is ignored.
    if (!Usable() || !again || !again->ActiveInHierarchy()) return;
    m_leaving = true;
    if (auto* btn = again->GetComponent<engine::Button>()) btn->SetInteractable(false);
    MVRADHelper::ReportActivity_Start(ActivityEnum::BtnClick, "OverNext", "", "");
    AudioDefine::I()->PlayBtnClick();
    if (m_data.m_GetGold > 0) GoldFly("again_Btn", m_data.m_GetGold);
    RazudGameCtrl::I()->ReStart();
    CloseSelf();
}

void GameOverUI::OnVideoResult(bool success) {
    // A failed video grants nothing and does not set m_leaving, so the screen stays open for
    // another choice.
    if (!success || !Usable()) return;
    m_leaving = true;
    MVRModule::GameData()->SetGold(m_videoGold, GoodType::Game, "gold2");
    // The flight shows the sum although only the video gold is granted here, because OnShown has
    // granted the rest: with 30 from the match and 100 from the video, SetGold gets 100 and the
    // flight 130.
    GoldFly("receive_btn", m_data.m_GetGold + m_videoGold);
    RazudGameCtrl::I()->ReStart();
    CloseSelf();
}

void GameOverUI::ClickShare() {
    Sdk::AppUserManager::ShowShareApp(0, "", "");
    MVRADHelper::ReportActivity_Start(ActivityEnum::Share, "1", "", "");
}

// Only reports the click, as the feedback function is bound to the button in Awake. Share uses
// label 1 and feedback label 2 under the same activity.
void GameOverUI::ClickFeedback() { MVRADHelper::ReportActivity_Start(ActivityEnum::Share, "2", "", ""); }

// Neither closes the result screen nor sets m_leaving, so the player can still replay or close
// afterwards; the rank and remove-ads clicks work the same way.
void GameOverUI::ClickChangeSkin() {
    MVRADHelper::ReportActivity_Start(ActivityEnum::BtnClick, "OverSkin", "", "");
    AudioDefine::I()->PlayBtnClick();
    GameUI::OpenUI("ChangeSkinUI");
}

void GameOverUI::ClickKillRank() {
    AudioDefine::I()->PlayBtnClick();
    KillRankCtr::I()->OpenRankUI();
}

void GameOverUI::ClickRemoveAds() {
    MVRADHelper::ReportActivity_Start(ActivityEnum::BtnClick, "OverRemoveAds", "", "");
    AudioDefine::I()->PlayBtnClick();
    GameUI::OpenUI("RemoveADTipUI");
}

// ---- Disposal --------------------------------------------------------------------------------

void GameOverUI::Dispose() {
    // Null if the screen closes before OnShown has run, for instance during the opening wait.
    if (m_tipItem) m_tipItem->Clear();
    m_tipItem.reset();
    MsgDispatcher::RemoveEventListener(GlobalEventType::BuyADS, EventHandler::From(this, &GameOverUI::OnBuyADS));
    MsgDispatcher::RemoveEventListener(GlobalEventType::KillRankOpenState, EventHandler::From(this, &GameOverUI::OnKillRankOpenState));
    ++m_againGeneration;
    if (m_opened) GameOverTipLogicCtr::I()->StopChain();
    // The gold granted while the screen was open (kills, video) is kept as it closes.
    if (m_opened)
        if (MVRLoaclDataManager* local = MVRModule::LocalData()) local->OnSave();
    BaseUI::Dispose();
}

} // namespace Proj_ylm
