// The kill-ranking board. Sections: opening; the rows; closing; disposal.
#include "game/screens/results/KillRankUI.h"

#include "engine/core/GameObject.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/kernel/UpdateManager.h"
#include "game/core/GameUI.h"
#include "game/data/config/OnlineDataConfig.h"
#include "game/data/meta/KillRankCtr.h"
#include "game/screens/results/GameOverUI.h"
#include "game/screens/results/KillRankItem.h"
#include "game/screens/widgets/LangText.h"
#include "game/screens/widgets/ScreenClicks.h"
#include "game/support/AudioDefine.h"
#include "platform/tween/Tweens.h"

namespace Proj_ylm {

namespace tw = platform::tween;

KillRankUI::KillRankUI() {
    UINode = GameFramework::EUINode::UIStory;
    OpenAnim = GameFramework::EUIAnim::None;
    CloseAnim = GameFramework::EUIAnim::None;
}

// ---- Opening ---------------------------------------------------------------------------------

void KillRankUI::OpenAtMatchStart() {
    bool justOpened = false;
    // Both answers are needed: a contest that is open but did not open just now does not interrupt
    // the match.
    if (!KillRankCtr::I()->IsNeedOpen(justOpened) || !justOpened) return;
    KillRankCtr::I()->OpenRankUI();
    // Stops the game's time until ClickClose sets the scale back to 1.
    engine::Time::SetTimeScale(0);
}

void KillRankUI::Awake() {
    OnClick(this, "closeBtn", [](KillRankUI& ui) { ui.ClickClose(); });
    RankLogic();
    IsEndKillRank();
    if (auto* des = Get<RQDFramework::UI::LangText>("killDes"))
        des->SetFormatText("KillMatch_02", {std::to_string(OnlineDataConfig::I()->killRankKillMax)});
}

void KillRankUI::IsEndKillRank() {
    // A finished contest is left through KillRankOverUI, which closes this board along with
    // itself.
    if (!KillRankCtr::I()->IsEnd()) return;
    if (auto* close = Get<engine::Button>("closeBtn")) close->SetInteractable(false);
}

// ---- The rows --------------------------------------------------------------------------------

void KillRankUI::RankLogic() {
    KillRankCtr* ctr = KillRankCtr::I();
    KillRankData* data = ctr->Data();
    // The player's rank before this opening, compared below with the position in the current list.
    const int lastRank = data->GetLastRankNum(0);
    engine::GameObject* tpl = Get("rankItem");
    if (!tpl) return;
    engine::Transform* parent = tpl->GetTransform()->GetParent();
    const engine::Vector3 origin = tpl->GetTransform()->GetLocalPosition();
    // Every copy is made before any row is shown, so no row inherits another's look.
    const std::vector<KillRankInfo> rows = data->KillRankInfoLst;
    std::vector<engine::GameObject*> objects;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i == 0) {
            objects.push_back(tpl);
            continue;
        }
        engine::GameObject* copy = engine::GameObject::Instantiate(*tpl, parent);
        // Rows are placed from the template's own position, which is row 0. With a template at y
        // 300 the next rows stand at 151 and 2.
        copy->GetTransform()->SetLocalPosition({origin.x, origin.y - kRowSpacing * static_cast<float>(i), 0.0f});
        objects.push_back(copy);
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int position = static_cast<int>(i) + 1;
        auto item = std::make_shared<KillRankItem>();
        item->Init(objects[i], rows[i], position);
        // If the player rose from rank 4 to 2, the rival now in position 4 becomes the change
        // item. With an unchanged rank, the player's own row holds that position and no rival is
        // picked.
        if (rows[i].confID == 0) {
            m_playerItem = item;
            m_isRankChange = lastRank != position;
        } else if (position == lastRank) {
            m_changeItem = item;
        }
        m_itemLst.push_back(std::move(item));
    }
    // A previous rank outside the list matches no rival. The change is then still recorded, but no
    // row moves.
    if (!m_isRankChange || !m_playerItem || !m_changeItem) return;
    // Last among its siblings, the player's row is drawn over the rows it crosses.
    m_playerItem->m_Obj->GetTransform()->SetAsLastSibling();
    // Both positions are read before either move starts, since a move may shift its row. Each row
    // gets the other's place as its starting point and travels back to its own, so the rows
    // already stand in their final order.
    const engine::Vector3 playerPos = m_playerItem->m_Obj->GetTransform()->GetPosition();
    const engine::Vector3 changePos = m_changeItem->m_Obj->GetTransform()->GetPosition();
    m_playerItem->DOMoveTarget(changePos);
    m_changeItem->DOMoveTarget(playerPos);
}

// ---- Closing ---------------------------------------------------------------------------------

void KillRankUI::ClickClose() {
    // The screen stays alive for a while after the first press, so further presses must not start
    // a second closing.
    if (m_closing) return;
    m_closing = true;
    // A contest opened at a match start paused the game's time.
    if (engine::Time::TimeScale() <= 0) engine::Time::SetTimeScale(1);
    AudioDefine::I()->PlayCloseUI();
    // Fully transparent, so the darkened background does not remain around the shrinking board.
    if (auto* mask = Get<engine::Image>("mask")) mask->SetColor(engine::Color(0, 0, 0, 0));
    GameOverUI* over = GameUI::Get<GameOverUI>();
    engine::Transform* target = over ? over->KillRankBtn() : nullptr;
    m_animRoot = Get("AnimRoot");
    // Without the result screen's button there is nothing to shrink into, and the board closes at
    // once.
    if (!target || !m_animRoot) {
        CloseSelf();
        return;
    }
    engine::Transform* root = m_animRoot->GetTransform();
    // The callback holds the scene object instead of the screen, so it needs no living KillRankUI.
    engine::Ref<engine::GameObject> board = sceneObject;
    auto shrink = tw::Tweens::Scale(root, 0.1f, kShrinkSeconds);
    shrink->OnComplete([board] {
        if (board) board->SetActive(false);
    });
    m_closeTweens.push_back(shrink);
    m_closeTweens.push_back(tw::Tweens::Move(root, target->GetPosition(), kShrinkSeconds));
    // The board is hidden after 0.3 s and the screen closed after 0.5 s. The delay must stay
    // longer than the shrink, because disposal kills tweens that are still running.
    GameFramework::UpdateManager::Instance()->StartRoutine(CloseLater(weak_from_this()));
}

// Static, with the weak pointer taken by value, so the waiting routine neither keeps the screen
// alive nor relies on it. The screen may have been closed another way during the wait, hence the
// test before CloseSelf.
engine::Routine KillRankUI::CloseLater(std::weak_ptr<GameFramework::UIObject> weak) {
    co_await engine::WaitForSeconds(kCloseDelay);
    auto self = weak.lock();
    if (!self || self->m_isDispose) co_return;
    static_cast<KillRankUI*>(self.get())->CloseSelf();
}

// ---- Disposal --------------------------------------------------------------------------------

void KillRankUI::Dispose() {
    // Stops the row tweens before the rows are released.
    for (auto& item : m_itemLst) item->Dispose();
    m_itemLst.clear();
    m_playerItem.reset();
    m_changeItem.reset();
    for (auto& tween : m_closeTweens)
        if (tween && tween->IsActive()) tween->Kill();
    m_closeTweens.clear();
    // Runs however the screen was closed, by its button or by KillRankOverUI. Moving it into
    // ClickClose would miss the second way.
    KillRankCtr::I()->RefreshRank();
    BaseUI::Dispose();
}

} // namespace Proj_ylm
