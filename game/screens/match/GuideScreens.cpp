// The first-launch screens: the solo guide and the difficulty choice.
#include "game/screens/match/DifficultySelectUI.h"
#include "game/screens/match/GuideSoloUI.h"

#include "engine/ui/Button.h"
#include "framework/ui/UIExtension.h"
#include "game/core/GameUI.h"
#include "game/core/RazudGameCtrl.h"
#include "game/data/hub/MVRModule.h"
#include "game/data/report/MVRADHelper.h"
#include "game/data/save/BoolSaved.h"
#include "game/data/save/MVRGameDataManage.h"
#include "game/data/save/MVRLoaclDataManager.h"
#include "game/screens/widgets/ScreenPart.h"
#include "game/support/AudioDefine.h"

namespace Proj_ylm {

namespace {

/// The match scene is not ready while the match is in None or Init.
bool MatchSceneReady() {
    const RazudGameState state = RazudGameCtrl::I()->m_GameState;
    return state != RazudGameState::None && state != RazudGameState::Init;
}

// Looks up a named button and wires it to a member of the screen; a layout without that button is
// skipped. The click holds only a weak pointer and tests m_isDispose, so a click arriving after
// the screen is disposed or freed does nothing.
template <class Screen>
void Bind(Screen* screen, const char* name, void (Screen::*handler)()) {
    auto* button = ScreenPart<engine::Button>(*screen, name);
    if (!button) return;
    std::weak_ptr<GameFramework::UIObject> weak = screen->weak_from_this();
    GameFramework::UIExtension::AddClick(button, [weak, handler] {
        auto self = weak.lock();
        if (self && !self->m_isDispose) (static_cast<Screen*>(self.get())->*handler)();
    });
}

} // namespace

// ---- GuideSoloUI -----------------------------------------------------------------------------

GuideSoloUI::GuideSoloUI() {
    UINode = GameFramework::EUINode::UIWindow;
    OpenAnim = GameFramework::EUIAnim::None;
    CloseAnim = GameFramework::EUIAnim::None;
}

void GuideSoloUI::Awake() {
    // The presence of an argument, not its value, marks a launch. It decides whether closing
    // starts a match and whether the guide activity is reported.
    m_fromLaunch = !_args.empty();
    Bind(this, "close_Btn", &GuideSoloUI::ClickStart);
    if (m_fromLaunch) MVRADHelper::ReportActivity_Start(ActivityEnum::Guide, "1", "101", "");
}

GameMode GuideSoloUI::Mode() const { return _args.empty() ? GameMode::Teaching : GetArg<GameMode>(0); }

void GuideSoloUI::ClickStart() {
    // An early press is dropped and the screen stays open, so the player can press again once the
    // scene is ready.
    if (!MatchSceneReady()) return;
    AudioDefine::I()->PlayCloseUI();
    const GameMode mode = Mode();
    const bool start = m_fromLaunch;
    // A help page skips this block and only closes, which leaves the running match alone and keeps
    // the Complete report paired with the Start from Awake.
    if (start) {
        RazudGameCtrl::I()->Init(mode);
        MVRADHelper::ReportActivity_Complete(ActivityEnum::Guide, "1", "101", "");
    }
    CloseSelf();
}

// ---- DifficultySelectUI ----------------------------------------------------------------------

DifficultySelectUI::DifficultySelectUI() {
    UINode = GameFramework::EUINode::UIWindow;
    OpenAnim = GameFramework::EUIAnim::None;
    CloseAnim = GameFramework::EUIAnim::None;
}

void DifficultySelectUI::Refresh() {
    // Refresh may run again on the same screen; without this flag each run would add another click
    // handler to both buttons.
    if (m_bound) return;
    m_bound = true;
    Bind(this, "FristBtn", &DifficultySelectUI::ClickBeginner);
    Bind(this, "MasterBtn", &DifficultySelectUI::ClickMaster);
}

void DifficultySelectUI::ClickBeginner() {
    MVRADHelper::ReportActivity_Start(ActivityEnum::DifficultySelect, "1", "", "");
    AudioDefine::I()->PlayBtnClick();
    if (MVRLoaclDataManager* local = MVRModule::LocalData()) local->SetBoolSaved(BoolSaved::IsSelectDifficulty, true);
    MVRModule::GameData()->IsFirstEnterGame(true);
    // Passing a mode makes GuideSoloUI count as launched, so its close button starts the Teaching
    // match. The readiness test happens there, which is why this handler has none.
    GameUI::OpenUI("GuideSoloUI", GameFramework::ObjectArray{GameMode::Teaching});
    CloseSelf();
}

void DifficultySelectUI::ClickMaster() {
    if (!MatchSceneReady()) return;
    MVRADHelper::ReportActivity_Start(ActivityEnum::DifficultySelect, "2", "", "");
    AudioDefine::I()->PlayBtnClick();
    if (MVRLoaclDataManager* local = MVRModule::LocalData()) {
        local->SetBoolSaved(BoolSaved::IsSelectDifficulty, true);
        // JpyStickUI hides the jump and skill buttons while this flag is set and no match is
        // finished, so a player who skips the guide needs it cleared before the match starts.
        local->SetBoolSaved(BoolSaved::IsNeedGuide, false);
    }
    MVRModule::GameData()->IsFirstEnterGame(true);
    RazudGameCtrl::I()->Init(GameMode::Brawl);
    CloseSelf();
}

} // namespace Proj_ylm
