/*
 * Offers a second chance that ends in one of two ways. Awake finds the widgets, wires both
 * buttons, starts the count-down routine and dims the light. The quit button and the end of the
 * count-down both lead to GiveUp, while the revive button's result leads to OnVideoResult. These
 * two share m_done, so whichever acts first wins and the other does nothing. Both close the
 * screen, and Dispose stops the routine and puts the light's colour back.
 */
#include "game/screens/match/ReviveUI.h"

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/routine/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/kernel/UpdateManager.h"
#include "framework/ui/UIExtension.h"
#include "game/core/RazudGameCtrl.h"
#include "game/core/RoleCtrl.h"
#include "game/data/hub/GameCtrl.h"
#include "game/data/hub/MVRModule.h"
#include "game/data/report/MVRADHelper.h"
#include "game/data/save/BoolSaved.h"
#include "game/data/save/MVRLoaclDataManager.h"
#include "game/screens/widgets/MVRVideoBtn.h"
#include "game/screens/widgets/ScreenPart.h"
#include "game/support/AudioDefine.h"
#include "game/support/SKTool.h"

#include <string>

namespace Proj_ylm {

namespace {
std::string AliveRoles() { return std::to_string(RoleCtrl::I()->m_activeRoles.size()); }
} // namespace

ReviveUI::ReviveUI() {
    UINode = GameFramework::EUINode::UIWindow;
    OpenAnim = GameFramework::EUIAnim::None;
    CloseAnim = GameFramework::EUIAnim::None;
}

void ReviveUI::Awake() {
    reviveBtn = ScreenPart<MVRVideoBtn>(*this, "reviveBtn");
    quitbtn = ScreenPart<engine::Button>(*this, "quitbtn");
    timeTxt = ScreenPart<engine::Text>(*this, "timeTxt");
    std::weak_ptr<GameFramework::UIObject> weak = weak_from_this();
    // Button callbacks can outlive the screen, so they hold a weak reference and get null once it
    // is gone or disposed; they then do nothing.
    const auto self = [weak]() -> ReviveUI* {
        auto s = weak.lock();
        return s && !s->m_isDispose ? static_cast<ReviveUI*>(s.get()) : nullptr;
    };
    if (quitbtn)
        GameFramework::UIExtension::AddClick(quitbtn, [self] {
            if (ReviveUI* ui = self()) ui->GiveUp();
        });
    if (reviveBtn)
        reviveBtn->AddVideoPlayCallBack([self](bool success) {
            if (ReviveUI* ui = self()) ui->OnVideoResult(success);
        });
    countDown = GameFramework::UpdateManager::Instance()->StartRoutine(CountDown());
    if (engine::GameObject* go = engine::GameObject::Find("MainLighe")) mainLight = go->GetComponent<engine::Light>();
    // The colour is read before the dimming below, since Dispose writes it back; reading it later
    // would leave the scene grey.
    lightColor = mainLight ? mainLight->GetColor() : engine::Color{1, 1, 1, 1};
    MVRADHelper::ReportActivity_Unlock(ActivityEnum::Revive, AliveRoles());
    MVRLoaclDataManager* local = MVRModule::LocalData();
    const bool free = local && local->GetBoolSaved(BoolSaved::IsFirstReviveFree);
    if (reviveBtn) reviveBtn->RefresState(free ? MVRVideoBtn::VideoBtnState::Free : MVRVideoBtn::VideoBtnState::Video);
    if (engine::Light* light = mainLight.Get()) light->SetColor(SKTool::StringByColor("#7B7B7B"));
}

engine::Routine ReviveUI::CountDown() {
    // Shows 10 down to 1 with a wait after each, so GiveUp runs after ten waits and 0 is never
    // displayed.
    for (m_secondsLeft = 10; m_secondsLeft > 0; --m_secondsLeft) {
        if (timeTxt) timeTxt->SetText(std::to_string(m_secondsLeft));
        co_await engine::WaitForSeconds(oneSecond);
        if (m_isDispose) co_return;
    }
    GiveUp();
}

void ReviveUI::GiveUp() {
    if (m_done) return;
    m_done = true;
    RoleCtrl::I()->PlayerDead();
    MVRADHelper::ReportActivity_Reward(ActivityEnum::Revive, AliveRoles(), "0", "");
    AudioDefine::I()->PlayCloseUI();
    CloseSelf();
}

void ReviveUI::OnVideoResult(bool success) {
    if (!success || m_done) return;
    m_done = true;
    // The free revive is used up only here, on success; a failed result or giving up keeps it for
    // the next offer.
    if (MVRLoaclDataManager* local = MVRModule::LocalData(); local && local->GetBoolSaved(BoolSaved::IsFirstReviveFree))
        local->SetBoolSaved(BoolSaved::IsFirstReviveFree, false);
    GameCtrl::I()->TempData->ReviveNum += 1;
    MVRADHelper::ReportActivity_Reward(ActivityEnum::Revive, AliveRoles(), "1", "");
    RazudGameCtrl::I()->ChangeGameState(RazudGameState::Continue, 0);
    CloseSelf();
}

void ReviveUI::Dispose() {
    if (auto* hub = GameFramework::UpdateManager::Instance()) hub->StopRoutine(countDown);
    if (engine::Light* light = mainLight.Get()) light->SetColor(lightColor);
    BaseUI::Dispose();
}

} // namespace Proj_ylm
