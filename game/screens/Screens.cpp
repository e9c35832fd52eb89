// The game-over screen.
#include "game/screens/results/GameOverUI.h"
#include "game/screens/hall/HallUI.h"
#include "game/screens/match/JpyStickUI.h"

#include "engine/ui/Text.h"
#include "game/core/RazudGameCtrl.h"
#include "game/core/GameUI.h"
#include "game/screens/widgets/ScreenClicks.h"


namespace Proj_ylm {

using GameFramework::BaseUI;

// ---- GameOverUI ----------------------------------------------------------------------------

void GameOverUI::InitializeComponent() {
    OnClick(this, "CloseBtn", [](GameOverUI& ui) { ui.ClickClose(); });
    OnClick(this, "AgainBtn", [](GameOverUI& ui) { ui.ClickPlayAgain(); });
}

void GameOverUI::Refresh() {
    const DeadUIData data = Data();
    if (auto* title = Get<engine::Text>("ResultText")) title->SetText(data.m_IsWin ? "win" : "lose");
    if (auto* kills = Get<engine::Text>("KillText")) kills->SetText(std::to_string(data.m_DeadCount));
    if (auto* gold = Get<engine::Text>("GoldText")) gold->SetText(std::to_string(data.m_GetGold));
}

void GameOverUI::ClickClose() {
    CloseSelf();
    RazudGameCtrl::I()->ChangeGameState(RazudGameState::End, 0);
    // Back to the hall.
    if (GameUI::IsOpen<JpyStickUI>()) GameUI::CloseUI<JpyStickUI>();
    GameUI::OpenUI<HallUI>();
}

void GameOverUI::ClickPlayAgain() {
    CloseSelf();
    RazudGameCtrl::I()->ReStart();
}

} // namespace Proj_ylm
