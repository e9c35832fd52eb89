/*
 * Keeps one of three reward objects visible, or none, according to the state shared through
 * IDFAHelper. Start notes the state on entry, Update polls for changes, and both the button and an
 * automatic grant end in OnReceiveAward, which stores the reward before calling the game.
 */
#include "sdk/tools/IDFAEntryView.h"

#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "framework/data/UserDataPrefs.h"

namespace Sdk {

namespace {
void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
engine::GameObject* ObjectOf(const engine::Ref<engine::Button>& button) { return button ? button->GetGameObject() : nullptr; }
} // namespace

void IDFAEntryView::Start() {
    startState = IDFAHelper::RefreshState();
    nextCheckTime = engine::Time::TimeSinceStart();
    if (auto* open = btnOpenIDFA.Get()) open->onClick.AddListener([] { IDFAHelper::OpenIDFA(); });
    if (auto* receive = btnReceiveAward.Get()) {
        engine::Ref<IDFAEntryView> self(this);
        // Holds a Ref and tests it, so a press is ignored once the view no longer resolves.
        receive->onClick.AddListener([self] {
            if (self) self->OnReceiveAward();
        });
    }
    RefreshView();
}

void IDFAEntryView::Update() {
    if (IDFAHelper::state == TrackingRewardState::ReceiveAward) return;
    if (engine::Time::TimeSinceStart() < nextCheckTime) return;
    // Steps from the planned time, not from now: a check due at 10.0 that runs at 10.3 is followed
    // by one at 11.0.
    nextCheckTime += 1.0;
    IDFAHelper::RefreshState();
    // Grants only if consent came after Start. A player who had already allowed tracking gets the
    // button instead.
    if (startState == TrackingRewardState::NoOpenIDFA && IDFAHelper::state == TrackingRewardState::NoReceiveAward) {
        GameFramework::UserDataPrefs::SetInt("GF_IDFAIsOpen", 1);
        OnReceiveAward();
        return;
    }
    RefreshView();
}

void IDFAEntryView::OnReceiveAward() {
    IDFAHelper::ReceiveAward();
    RefreshView();
    if (ReceiveAwardCallBack) ReceiveAwardCallBack();
}

void IDFAEntryView::RefreshView() {
    Show(ObjectOf(btnOpenIDFA), false);
    Show(ObjectOf(btnReceiveAward), false);
    Show(objReceiveTips.Get(), false);
    switch (IDFAHelper::state) {
    case TrackingRewardState::ReceiveAward: Show(objReceiveTips.Get(), true); break;
    case TrackingRewardState::NoReceiveAward: Show(ObjectOf(btnReceiveAward), true); break;
    case TrackingRewardState::NoOpenIDFA: Show(ObjectOf(btnOpenIDFA), true); break;
    case TrackingRewardState::NoIDFA: break;
    }
}

} // namespace Sdk
