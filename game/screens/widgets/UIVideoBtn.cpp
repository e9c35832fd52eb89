/*
 * Adapts the shared video button to a toolkit button, adding a guard against rapid re-enabling and
 * passing the pointer click on to the toolkit between the click listeners and the video request.
 */
#include "game/screens/widgets/UIVideoBtn.h"

#include "engine/time/Time.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/SDKExtension.h"
#include "sdk/hub/ROZOVAZadezev.h"

namespace Proj_ylm {

using GameFramework::CLog;
using GameFramework::SDKExtension;
using GameFramework::SDKOpenFunction;

bool UIVideoBtn::CheckCanShowVideo() {
    LoadRowData();
    return VideoBtnBase::CheckCanShowVideo();
}

void UIVideoBtn::SetButtonState(Sdk::BtnState state) {
    if (btnData) VideoBtnBase::SetButtonState(state);
}

// Needs a loaded row; VideoClick returns before this call when there is none.
void UIVideoBtn::PlayClickSound() {
    if (btnData->AudioId != -1) VideoBtnBase::PlayClickSound();
}

void UIVideoBtn::OnEnable() {
    // Enabled again within half a second: the toolkit button only.
    const double now = engine::Time::TimeSinceStart();
    if (now < enableGuardUntil) {
        engine::Button::OnEnable();
        CLog::Log("激励视频多次激活，CD未好");
        return;
    }
    // Only a full enable moves the guard: after one at 10.0, enabling at 10.3 is cut short and at
    // 10.6 runs in full.
    enableGuardUntil = now + 0.5;
    VideoBtnBase::OnEnable();
}

void UIVideoBtn::FollowReadiness() {
    SDKExtension::BindFunctionBtn(SDKOpenFunction::AdsVideo, GetGameObject(), {});
    Sdk::ROZOVAZadezev::Instance()->CheckVideoIsReady();
}

void UIVideoBtn::AfterClickListeners(engine::PointerEventData* eventData) {
    if (eventData) engine::Button::OnPointerClick(*eventData);
}

} // namespace Proj_ylm
