#pragma once

#include "framework/kernel/IControl.h"

#include <string_view>

namespace Proj_ylm {

/// Logic controller that turns the time module's second and minute ticks into the broadcasts
/// "EverySecondRefresh" and "EveryMinuteRefresh", each carrying the game clock as a 64-bit
/// integer of milliseconds.
class TimeCtrl : public GameFramework::ControlBase<TimeCtrl> {
public:
    static constexpr std::string_view EverySecondRefresh = "EverySecondRefresh";
    static constexpr std::string_view EveryMinuteRefresh = "EveryMinuteRefresh";

    /// Sends both messages at once, then starts the every-second and every-minute timers.
    void OnEnter();

    // IControl
    /// Always false; the controller needs no tick.
    bool ActiveUpdate() const override { return false; }
    /// Not supported: throws std::logic_error.
    void ActiveUpdate(bool value) override;
    void OnInit() override {}
    void Updata(float /*deltaTime*/, float /*unscaledDeltaTime*/) override {}
    /// Removes both timers.
    void OnDispose() override;

    int SecondTimerId() const { return m_secondTimerId; }
    int MinuteTimerId() const { return m_minuteTimerId; }

private:
    static void Broadcast(std::string_view message);

    int m_secondTimerId = -1;
    int m_minuteTimerId = -1;
};

} // namespace Proj_ylm
