/*
 * Takes its first state from the SDK's readiness answer and then follows the status notices: "0"
 * hides the button, "1" shows it without clicks, "2" makes it active, and other values change
 * nothing. FollowReadiness registers the listener, and OnDestroy takes it away again.
 */
#include "game/screens/widgets/ModelVideoBtn.h"

#include "framework/kernel/EventHandler.h"
#include "framework/kernel/GlobalEventType.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/kernel/SDKExtension.h"

namespace Proj_ylm {

using GameFramework::SDKExtension;
using GameFramework::SDKOpenFunction;
using Sdk::BtnState;

namespace {
// With the object, this key identifies the handler, so OnDestroy can remove it by passing an empty
// callback.
constexpr const char* kStatusKey = "ModelVideoBtn.OnVideoButtonStatus";
} // namespace

void ModelVideoBtn::FollowReadiness() {
    GameFramework::MsgDispatcher::AddEventListener(
        GameFramework::GlobalEventType::VideoButtonStatus,
        GameFramework::EventHandler::From(this, kStatusKey, [this](const GameFramework::ObjectArray* args) { OnVideoButtonStatus(args); }));
    m_listening = true;
    // The notices bring later changes, so the starting state has to be asked for here.
    SetButtonState(SDKExtension::IsOpen(SDKOpenFunction::VideoIsReady, true) ? BtnState::Active : BtnState::ActiveNotClick);
}

void ModelVideoBtn::OnDestroy() {
    // Still false if FollowReadiness did not run, and then there is no listener to remove.
    if (m_listening)
        GameFramework::MsgDispatcher::RemoveEventListener(GameFramework::GlobalEventType::VideoButtonStatus,
                                                          GameFramework::EventHandler::From(this, kStatusKey, {}));
    m_listening = false;
    VideoBtnBase::OnDestroy();
}

void ModelVideoBtn::OnVideoButtonStatus(const GameFramework::ObjectArray* args) {
    if (!args || args->empty()) return;
    const std::string status = (*args)[0].ToString();
    if (status == "0") {
        SetButtonState(BtnState::Hide);
    } else if (status == "1") {
        btnState = BtnState::ActiveNotClick;
        RefreshLook(true);
    } else if (status == "2") {
        SetButtonState(BtnState::Active);
    }
}

void ModelVideoBtn::OnMouseUp() {
    if (UseThisMousDwon) ClickVideoBtn();
}

} // namespace Proj_ylm
