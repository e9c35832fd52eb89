/*
 * Runs the store window by finding the card components below it and driving them. Each Refresh
 * rebuilds the card list, starts a one-second timer if none runs, and initialises the cards. The
 * timer passes the current time to every listed card until Dispose removes it.
 */
#include "game/screens/store/StoreUI.h"

#include "engine/core/GameObject.h"
#include "framework/kernel/TimeModule.h"
#include "game/data/hub/MVRModule.h"
#include "game/data/meta/LimitedPackCtr.h"
#include "game/screens/store/StoreADSItem.h"
#include "game/screens/widgets/ScreenClicks.h"
#include "game/support/AudioDefine.h"
#include "game/support/TimeUtils.h"

namespace Proj_ylm {

StoreUI::StoreUI() {
    UINode = GameFramework::EUINode::UIWindow;
    OpenAnim = GameFramework::EUIAnim::None;
    CloseAnim = GameFramework::EUIAnim::None;
}

void StoreUI::InitializeComponent() { OnClick(this, "close_Btn", [](StoreUI& ui) { ui.ClickClose(); }); }

namespace {
template <class T>
void Collect(engine::Transform* t, std::vector<engine::Ref<T>>& out) {
    // Walks depth first, parent before children, and does not skip inactive objects, so a card
    // that hid itself is found again on the next Refresh.
    if (auto* c = t->GetGameObject()->GetComponent<T>()) out.emplace_back(c);
    for (int i = 0; i < t->GetChildCount(); ++i) Collect(t->GetChild(i), out);
}
} // namespace

void StoreUI::Refresh() {
    if (!transform) return;
    // Without this a repeated Refresh would list every card twice.
    m_cards.clear();
    Collect(transform.Get(), m_cards);
    std::weak_ptr<GameFramework::UIObject> weak = weak_from_this();
    // An id of -1 means no timer, so later refreshes do not add a second one.
    if (auto* time = MVRModule::Time(); time && m_timerId == -1)
        m_timerId = time->SetEverySecond([weak](int, int) {
            // A tick can outlive the window: the weak pointer covers a freed one and the flag a
            // disposed one.
            auto self = weak.lock();
            if (!self || self->m_isDispose) return;
            const std::int64_t now = MVR::TimeUtils::GetCurrentTimeZone();
            for (auto& card : static_cast<StoreUI*>(self.get())->m_cards)
                if (card) card->ScenedUpData(now);
        }, 1);
    const std::int64_t now = MVR::TimeUtils::GetCurrentTimeZone();
    for (auto& card : m_cards)
        if (card) card->Init(now);
    std::vector<engine::Ref<StoreADSItem>> ads;
    Collect(transform.Get(), ads);
    for (auto& card : ads)
        if (card) card->Init();
}

void StoreUI::ClickClose() {
    AudioDefine::I()->PlayCloseUI();
    LimitedPackCtr::I()->OpenLimitedPackUI();
    CloseSelf();
}

void StoreUI::Dispose() {
    if (m_timerId != -1)
        if (auto* time = MVRModule::Time()) time->RemoveTime(m_timerId);
    m_timerId = -1;
    m_cards.clear();
    BaseUI::Dispose();
}

} // namespace Proj_ylm
