#pragma once

#include "engine/routine/Routine.h"
#include "game/data/meta/DeadUIData.h"
#include "game/support/Singleton.h"

#include <optional>

namespace Proj_ylm {

/// The after-match chain: opens the result screen with the outcome and, once that screen has
/// shown itself, the kill board, the pending reward dialog and the win pack or angel-and-demon
/// offer, each after the previous one has closed. Screens are opened by class name.
class GameOverTipLogicCtr : public Singleton<GameOverTipLogicCtr> {
public:
    static constexpr const char* ResultScreen = "GameOverUI";
    static constexpr const char* RewardDialog = "CommonPropUI";
    static constexpr const char* AngelDemonScreen = "DevilAngelUI";

    void Init() override {}
    /// Keeps a copy of the outcome and opens the result screen with it and the callback that
    /// starts the chain (`CheckOpenUI`).
    void GameOver(const DeadUIData& data);
    /// Restarts the chain from its first step.
    void CheckOpenUI();
    /// Stops a running chain; screens it opened stay open.
    void StopChain();
    void Dispose() { StopChain(); }

    const DeadUIData& Last() const { return m_last; }
    bool IsChainRunning() const;

private:
    engine::Routine OpenUI();

    DeadUIData m_last;
    std::optional<engine::RoutineHandle> m_chain;
};

} // namespace Proj_ylm
