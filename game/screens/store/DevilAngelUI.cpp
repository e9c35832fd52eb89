/*
 * Runs the two-sided offer screen. `m_Select` is its whole state: None shows both sides, and any
 * other value means that side's detail panel is open in the shared `m_Item`. Choose moves from
 * None to a side, ClickClose goes back to None or closes the screen, and Dispose unhooks the item.
 */
#include "game/screens/store/DevilAngelUI.h"

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/kernel/CLog.h"
#include "game/data/config/ConfigMgr.h"
#include "game/screens/widgets/ScreenClicks.h"
#include "game/screens/widgets/ScreenPart.h"
#include "game/support/AudioDefine.h"

namespace Proj_ylm {

DevilAngelUI::DevilAngelUI() {
    UINode = GameFramework::EUINode::UIStory;
    OpenAnim = GameFramework::EUIAnim::None;
    CloseAnim = GameFramework::EUIAnim::None;
}

void DevilAngelUI::InitializeComponent() {
    m_Select = DevilAngeEnum::None;
    if (auto* root = ScreenPart(*this, "AnimRoot")) AnimRoot = root->GetComponent<engine::Animation>();
    AngelIcon = ScreenPart<engine::Image>(*this, "AngelIcon");
    DemonIcon = ScreenPart<engine::Image>(*this, "DemonIcon");
    Angel = ScreenPart<engine::Image>(*this, "Angel");
    Demon = ScreenPart<engine::Image>(*this, "Demon");
    AngelBtn = ScreenPart<engine::Button>(*this, "AngelBtn");
    DemonBtn = ScreenPart<engine::Button>(*this, "DemonBtn");
    closeBtn = ScreenPart<engine::Button>(*this, "closeBtn");
    OnClick(this, "AngelBtn", [](DevilAngelUI& ui) { ui.ChooseAngel(); });
    OnClick(this, "DemonBtn", [](DevilAngelUI& ui) { ui.ChooseDemon(); });
    OnClick(this, "closeBtn", [](DevilAngelUI& ui) { ui.ClickClose(); });
}

void DevilAngelUI::Play(const char* clip) {
    if (AnimRoot) AnimRoot->Play(clip);
}

void DevilAngelUI::Choose(DevilAngeEnum side) {
    AudioDefine::I()->PlayBtnClick();
    // While a side is open, a click on either side only makes its sound.
    if (m_Select != DevilAngeEnum::None) return;
    engine::Image* panel = side == DevilAngeEnum::Angel ? Angel : Demon;
    // The side's enum value doubles as the pack id. A missing panel is passed on as null, which
    // Init refuses just like a missing pack.
    const auto pack = ConfigMgr::I()->GetPackConfig(static_cast<int>(side));
    // A pack that cannot be shown closes the offer: nothing is sold or granted from it.
    if (!m_Item.Init(panel ? panel->GetGameObject() : nullptr, pack)) {
        GameFramework::CLog::Error("天使恶魔礼包无法打开，关闭界面 packId=[" + std::to_string(static_cast<int>(side)) + "]");
        CloseSelf();
        return;
    }
    Play(side == DevilAngeEnum::Angel ? "YLM_UI_DevilAngelUI02" : "YLM_UI_DevilAngelUI03");
    // Set only after Init has succeeded, so a refused pack never counts as an open side.
    m_Select = side;
}

void DevilAngelUI::ClickClose() {
    if (m_Select == DevilAngeEnum::None) {
        AudioDefine::I()->PlayCloseUI();
        CloseSelf();
        return;
    }
    AudioDefine::I()->PlayBtnClick();
    const bool angel = m_Select == DevilAngeEnum::Angel;
    Play(angel ? "YLM_UI_DevilAngelUI04" : "YLM_UI_DevilAngelUI05");
    if (engine::Button* button = angel ? AngelBtn : DemonBtn) button->GetTransform()->SetLocalScale(engine::Vector3::One());
    // Lets either side be chosen again. The item keeps its listeners until the next Init or
    // Dispose clears them.
    m_Select = DevilAngeEnum::None;
}

void DevilAngelUI::Dispose() {
    // The item's listeners point into this screen, so they are removed before the base class takes
    // it down.
    m_Item.Clear();
    BaseUI::Dispose();
}

} // namespace Proj_ylm
