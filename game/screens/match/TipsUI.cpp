/*
 * Keeps a reusable set of text tips and mirrors the saved currency amounts on the bar. Awake hides
 * the scene's tip by wrapping it as the template and fills the idle queue with clones; Show takes
 * a tip from the front, and the tip returns through Set when its animation ends. m_items owns the
 * tips while m_idle only points at those not in use, so a tip being animated is in m_items alone.
 * Gold and diamond messages rerun the two refresh methods until Dispose removes the listeners.
 */
#include "game/screens/match/TipsUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/kernel/EventHandler.h"
#include "framework/kernel/MsgDispatcher.h"
#include "game/data/hub/GlobalEventType.h"
#include "game/data/hub/MVRModule.h"
#include "game/data/save/IntSaved.h"
#include "game/data/save/MVRGameDataManage.h"
#include "game/data/save/MVRLoaclDataManager.h"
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
        // Ten tips can float at once before the pool grows; an eleventh Show makes a clone that
        // stays in the pool, so PoolSize goes from 10 to 11.
        for (int i = 0; i < 10; ++i) m_idle.push_back(MakeItem());
    }
    using GameFramework::EventHandler;
    GameFramework::MsgDispatcher::AddEventListener(GlobalEventType::RefreshGold, EventHandler::From(this, &TipsUI::OnRefreshGold));
    GameFramework::MsgDispatcher::AddEventListener(GlobalEventType::RefreshDiamond, EventHandler::From(this, &TipsUI::OnRefreshDiamond));
    HideTransition();
    // No message has come yet, so both texts are filled by direct calls; the handlers do not read
    // their argument, so null will do.
    OnRefreshGold(nullptr);
    OnRefreshDiamond(nullptr);
    HideGold();
}

void TipsUI::OnRefreshGold(const GameFramework::ObjectArray*) {
    MVRLoaclDataManager* local = MVRModule::LocalData();
    if (GoldRoot && GoldRoot->textGold && local) GoldRoot->textGold->SetText(std::to_string(local->GetIntSaved(IntSaved::Gold)));
}

void TipsUI::OnRefreshDiamond(const GameFramework::ObjectArray*) {
    MVRGameDataManage* data = MVRModule::GameData();
    if (GoldRoot && GoldRoot->textDiamond && data) GoldRoot->textDiamond->SetText(std::to_string(data->GetDiamond()));
}

TipItem* TipsUI::MakeItem() {
    if (!tip || !sceneObject) return nullptr;
    engine::GameObject* clone = engine::GameObject::Instantiate(*tip->GetGameObject(), sceneObject->GetTransform());
    // The clone starts where the template sits.
    clone->GetTransform()->SetPosition(tip->GetGameObject()->GetTransform()->GetPosition());
    // Built only after the clone is in place: the TipItem constructor records the current position
    // as the start that each Show returns to.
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
    // A tip queued twice would be handed to two Shows, and the second would cut off the first
    // one's text.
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
    using GameFramework::EventHandler;
    GameFramework::MsgDispatcher::RemoveEventListener(GlobalEventType::RefreshGold, EventHandler::From(this, &TipsUI::OnRefreshGold));
    GameFramework::MsgDispatcher::RemoveEventListener(GlobalEventType::RefreshDiamond, EventHandler::From(this, &TipsUI::OnRefreshDiamond));
    // The borrowed pointers go before their owner. Destroying the items kills their tweens, so no
    // late Finish calls Set on a closed overlay.
    m_idle.clear();
    m_items.clear();
    m_template.reset();
    BaseUI::Dispose();
}

} // namespace Proj_ylm
