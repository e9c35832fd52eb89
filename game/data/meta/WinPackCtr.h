#pragma once

#include "engine/routine/Routine.h"
#include "framework/kernel/Any.h"
#include "game/support/Singleton.h"

#include <optional>

namespace Proj_ylm {

/// The win pack: a role, weapon and ball skin for one video, offered for a limited time after
/// certain wins; counts down once per second of game time and survives restarts.
class WinPackCtr : public Singleton<WinPackCtr> {
public:
    static constexpr const char* OfferScreen = "WinPackUI";

    void Init() override;
    /// Draws the offer and opens its screen; false when no offer can be built.
    bool AllowOpenWinPackUI();
    void EndWinPack();
    void Dispose();

    bool isWinPackOpen() const { return m_isOpen; }

private:
    void StartCountdown();
    void StopCountdown();
    engine::Routine Countdown();
    void OnGamePause(const GameFramework::ObjectArray* args);
    void OnAddSkinProp(const GameFramework::ObjectArray* args);

    bool m_isOpen = false;
    bool m_listening = false;
    std::optional<engine::RoutineHandle> m_countdown;
};

} // namespace Proj_ylm
