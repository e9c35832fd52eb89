#pragma once

#include "engine/routine/Routine.h"
#include "framework/kernel/Any.h"
#include "game/data/config/PackConfig.h"
#include "game/support/Singleton.h"

#include <memory>
#include <optional>

namespace Proj_ylm {

/// The limited-time currency pack offered after enough failed purchases of its source item:
/// counts down once per second of game time, keeps the time left in the save, subtracts the
/// time paused or closed, and allows a number of offers per calendar day.
class LimitedPackCtr : public Singleton<LimitedPackCtr> {
public:
    static constexpr const char* OfferScreen = "TimelimitPackUI";

    void Init() override;
    /// Starts an offer when the failed purchases and the daily limit allow it.
    void AllowOpenLimitedUI();
    /// Opens the offer screen once per offer (when the store closes).
    void OpenLimitedPackUI();
    /// Ends the offer (time out or bought).
    void LimitedPackEnd();
    void Dispose();

    bool IsAllowOpen() const { return m_isAllowOpen; }
    std::shared_ptr<PackConfig> packConfig;

private:
    void StartOffer(bool resume);
    void StopCountdown();
    engine::Routine Countdown();
    engine::Routine DayCheck();
    void CheckDay();
    void OnGamePause(const GameFramework::ObjectArray* args);

    bool m_isAllowOpen = false;
    bool m_listening = false;
    std::optional<engine::RoutineHandle> m_countdown;
    std::optional<engine::RoutineHandle> m_dayCheck;
};

} // namespace Proj_ylm
