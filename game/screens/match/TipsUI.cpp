#include "game/screens/match/TipsUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/screens/match/TipItem.h"
#include "game/screens/widgets/CurrencyTextController.h"
#include "game/screens/widgets/ScreenPart.h"
#include "game/support/MVRObjectTool.h"

#include <algorithm>

namespace Proj_ylm {

TipsUI::TipsUI() {
    UINode = GameFramework::EUINode::UIStory;
    OpenAnim = GameFramework::EUIAnim::None;
    CloseAnim = GameFramework::EUIAnim::None;
}

TipsUI::~TipsUI() = default;

void TipsUI::Awake() {
    tip = ScreenPart<engine::Image>(*this, "tip");
    pos = ScreenPart(*this, "pos");
    transition = ScreenPart<engine::Image>(*this, "transition");
    GoldRoot = ScreenPart<CurrencyTextController>(*this, "GoldRoot");
    if (tip) {
        m_template = std::make_unique<TipItem>(tip->GetGameObject(), pos ? pos->GetTransform() : nullptr, this);
        for (int i = 0; i < 10; ++i) m_idle.push_back(MakeItem());
    }
    HideTransition();
    HideGold();
}

TipItem* TipsUI::MakeItem() {
    if (!tip || !sceneObject) return nullptr;
    engine::GameObject* clone = engine::GameObject::Instantiate(*tip->GetGameObject(), sceneObject->GetTransform());
    // The clone starts where the template sits.
    clone->GetTransform()->SetPosition(tip->GetGameObject()->GetTransform()->GetPosition());
    m_items.push_back(std::make_unique<TipItem>(clone, pos ? pos->GetTransform() : nullptr, this));
    return m_items.back().get();
}

void TipsUI::Show(const std::string& text) {
    TipItem* item = nullptr;
    if (!m_idle.empty()) {
        item = m_idle.front();
        m_idle.pop_front();
    } else {
        item = MakeItem();
    }
    if (item) item->Show(text);
}

void TipsUI::Set(TipItem* item) {
    if (item && std::find(m_idle.begin(), m_idle.end(), item) == m_idle.end()) m_idle.push_back(item);
}

void TipsUI::ShowTransition() {
    if (transition) transition->GetGameObject()->SetActive(true);
}

void TipsUI::HideTransition() {
    if (transition) transition->GetGameObject()->SetActive(false);
}

void TipsUI::ShowGold() {
    if (!GoldRoot) return;
    MVRObjectTool::Show(GoldRoot->GoldIcon.Get());
    MVRObjectTool::Show(GoldRoot->DiamondIcon.Get());
}

void TipsUI::HideGold() {
    if (!GoldRoot) return;
    MVRObjectTool::Hide(GoldRoot->GoldIcon.Get());
    MVRObjectTool::Hide(GoldRoot->DiamondIcon.Get());
}

void TipsUI::PlayGoldAnim(const engine::Vector3& startPos, int startValue, int amount, int goodsId) {
    if (GoldRoot) GoldRoot->StartMove(startPos, startValue, amount, nullptr, goodsId);
}

void TipsUI::Dispose() {
    m_idle.clear();
    m_items.clear();
    m_template.reset();
    BaseUI::Dispose();
}

} // namespace Proj_ylm
