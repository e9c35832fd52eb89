#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "sdk/tools/IDFAHelper.h"

#include <functional>

namespace engine {
class Button;
}

namespace Sdk {

/// The tracking-consent reward entry: a button that asks for consent, a button that takes the
/// reward, and a note once it was taken. While shown it checks the tracking state every second
/// and grants the reward without a press when the player allowed tracking meanwhile.
class IDFAEntryView : public engine::Behaviour {
    ENGINE_TYPE("Sdk.IDFAEntryView")

public:
    engine::Ref<engine::Button> btnOpenIDFA;
    engine::Ref<engine::Button> btnReceiveAward;
    engine::Ref<engine::GameObject> objReceiveTips;
    /// The game's reward; invoked once each time the reward is granted.
    std::function<void()> ReceiveAwardCallBack;
    TrackingRewardState startState = TrackingRewardState::NoIDFA;
    /// Game seconds of the next state check.
    double nextCheckTime = 0;

    void OnReceiveAward();
    void RefreshView();

protected:
    void Start() override;
    void Update() override;
};

} // namespace Sdk
