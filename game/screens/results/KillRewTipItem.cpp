/*
 * Runs the kill-reward strip of the result screen from one Init call. Init first books the match's
 * kills with RewardCtr and then reads back the row and the total, so the stored total already
 * includes this match. The bar therefore starts at the total minus those kills and climbs to the
 * total while copies of the kill icon fly in. The reward button is hidden during Init and decided
 * again by ApplyOpenButtonRule, which runs when the last copy lands, when a skin is granted, or at
 * once if there is no progress to show.
 */
#include "game/screens/results/KillRewTipItem.h"

#include "engine/core/GameObject.h"
#include "engine/routine/Waits.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/kernel/EventHandler.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/kernel/UpdateManager.h"
#include "framework/ui/UIExtension.h"
#include "game/core/GameUI.h"
#include "game/data/config/RewardConfig.h"
#include "game/data/hub/GlobalEventType.h"
#include "game/data/hub/MVRModule.h"
#include "game/data/meta/RewardCtr.h"
#include "game/data/save/BoolSaved.h"
#include "game/data/save/MVRLoaclDataManager.h"
#include "game/screens/dialogs/PropCommonItem.h"
#include "game/screens/results/GameOverUI.h"
#include "game/screens/results/PathTween.h"
#include "game/support/MVRMathfTool.h"
#include "platform/tween/Sequence.h"

#include <algorithm>

namespace Proj_ylm {

namespace tw = platform::tween;
using GameFramework::EventHandler;
using GameFramework::MsgDispatcher;

namespace {
template <class T>
engine::Ref<T> Below(engine::GameObject* root, const char* path) {
    // A null root or a missing path gives an empty Ref, so a layout without one of the parts still
    // loads and each user checks its part first. GameObject has its own branch because it is not a
    // component and cannot come from GetComponent.
    engine::Transform* t = root ? root->GetTransform()->Find(path) : nullptr;
    if (!t) return {};
    if constexpr (std::is_same_v<T, engine::GameObject>) return engine::Ref<engine::GameObject>(t->GetGameObject());
    else return engine::Ref<T>(t->GetGameObject()->GetComponent<T>());
}
} // namespace

KillRewTipItem::~KillRewTipItem() {
    // The handler is rebuilt from the same owner and name that Init registered, so the two name
    // strings have to stay identical. The registered callable holds a raw `this`, which is why it
    // has to be removed before the object goes.
    if (m_listening) MsgDispatcher::RemoveEventListener(GlobalEventType::AddSkinProp, EventHandler::From(this, "KillRewTipItem.OnSkinAdded", {}));
}

void KillRewTipItem::Init(engine::GameObject* root, const DeadUIData& data, const engine::Vector3& startPos) {
    m_Obj = root;
    m_Data = data;
    m_StartPos = startPos;
    rewIcon = Below<engine::Image>(root, "rewIcon");
    killProgress = Below<engine::Text>(root, "killProgress");
    openRewardBtn = Below<engine::GameObject>(root, "OpenRewardBtn");
    killIcon = Below<engine::GameObject>(root, "killIcon");
    killProgressImg = Below<engine::Image>(root, "killProgressImg");
    if (openRewardBtn) {
        // weak_from_this gives a usable pointer once a shared_ptr owns the item, so Init cannot be
        // called on a stack object or from the constructor: the click and the flights would find
        // nothing to lock.
        std::weak_ptr<KillRewTipItem> weak = weak_from_this();
        GameFramework::UIExtension::AddClick(openRewardBtn.Get(), [weak] {
            if (auto self = weak.lock()) self->ClickOpenReward();
        });
    }
    // A reward granted while the screen lives (by the after-match chain's dialog) hides the button.
    MsgDispatcher::AddEventListener(GlobalEventType::AddSkinProp,
                                    EventHandler::From(this, "KillRewTipItem.OnSkinAdded", [this](const GameFramework::ObjectArray* a) { OnSkinAdded(a); }));
    m_listening = true;

    RewardCtr* reward = RewardCtr::I();
    reward->OnPlayerLevelComplete();
    if (openRewardBtn) openRewardBtn->SetActive(false);
    // The kills have to be booked before UpDataKillID and before the two reads below; KillFlight
    // subtracts m_DeadCount from m_CurrKillNum on the assumption that they are already in it.
    reward->OnPlayerKill(data.m_DeadCount);
    reward->UpDataKillID();
    m_CurrKillNum = reward->m_CurrKillNum();
    m_CurrConfig = reward->m_CurrConfig();
    reward->OnNeedReward();

    // Past this check m_CurrConfig is not null, and ShowProgress and KillFlight dereference it
    // without looking again.
    if (MVRModule::LocalData()->GetBoolSaved(BoolSaved::KillRewardComplete) || !reward->g_IsUnlockKill() || !m_CurrConfig) {
        if (root) root->SetActive(false);
        ApplyOpenButtonRule();
        return;
    }
    if (root) root->SetActive(true);
    ShowProgress();
    KillFlight();
}

void KillRewTipItem::ShowProgress() {
    const RewardConfig& row = *m_CurrConfig;
    if (auto* icon = rewIcon.Get()) {
        const std::string name = PropCommonItem::SkinIconName(row.rewardType, row.skin);
        GameFramework::UIExtension::SetTexturesSprite(icon, "Skin/" + name, true);
    }
    // The count is capped at the goal, so 12 kills towards 10 read "10/10".
    if (auto* text = killProgress.Get())
        text->SetText(std::to_string(std::min(m_CurrKillNum, row.Params)) + "/" + std::to_string(row.Params));
}

void KillRewTipItem::ApplyOpenButtonRule() {
    engine::GameObject* btn = openRewardBtn.Get();
    if (!btn) return;
    const RewardCtr::Row pending = RewardCtr::I()->GetRrewardConfig();
    // Once the reward is owned (granted by the dialog) the button goes, so nothing is sold twice.
    const bool show = pending && pending->type == 1 && !RewardCtr::I()->IsHaveProp(pending->rewardType, pending->skin);
    btn->SetActive(show);
}

// The message's arguments are ignored: whatever skin was added, the button is worked out afresh
// from RewardCtr.
void KillRewTipItem::OnSkinAdded(const GameFramework::ObjectArray*) { ApplyOpenButtonRule(); }

void KillRewTipItem::ClickOpenReward() {
    // A pending reward takes precedence over the row on display, which serves as the fallback. An
    // owned reward opens no dialog and just refreshes the button.
    RewardCtr::Row row = m_CurrConfig;
    const RewardCtr::Row pending = RewardCtr::I()->GetRrewardConfig();
    if (pending) row = pending;
    if (!row) return;
    if (RewardCtr::I()->IsHaveProp(row->rewardType, row->skin)) {
        ApplyOpenButtonRule();
        return;
    }
    GameUI::OpenUI("CommonPropUI", GameFramework::ObjectArray{row->id});
}

void KillRewTipItem::KillFlight() {
    const int params = m_CurrConfig->Params;
    const int kills = m_Data.m_DeadCount;
    // Start value of the bar: with a total of 7, 3 of them from this match, and a goal of 10, it
    // begins at 0.4 and later runs to 0.7. If the total is smaller than the match's kills, the
    // difference is held at 0.
    if (auto* fill = killProgressImg.Get())
        fill->SetFillAmount(params > 0 ? static_cast<float>(std::max(0, m_CurrKillNum - kills)) / static_cast<float>(params) : 0.0f);
    // Leaving here keeps the mask down. Within this class the mask is lowered by the last copy's
    // callback, and with no kills there would be no copy to do it.
    if (kills <= 0) return;
    if (auto* over = GameUI::Get<GameOverUI>()) over->ShowMask(true);
    std::weak_ptr<KillRewTipItem> weak = weak_from_this();
    // The weak pointer is a parameter, not a capture: a coroutine copies its parameters into its
    // own frame, while captures live in the lambda object, which is gone once this statement ends.
    GameFramework::UpdateManager::Instance()->StartRoutine([](std::weak_ptr<KillRewTipItem> weak) -> engine::Routine {
        co_await engine::WaitForSeconds(1.0f);
        // The screen may have closed during the wait, so the item and its parts are looked up
        // again. No further suspension follows, so this strong reference lasts just for the rest
        // of the body.
        auto self = weak.lock();
        if (!self || !self->m_Obj || !self->killIcon) co_return;
        const RewardCtr::Row row = self->m_CurrConfig;
        const int params = row ? row->Params : 0;
        const int kills = self->m_Data.m_DeadCount;
        const engine::Vector3 end = self->killIcon->GetTransform()->GetPosition();
        const std::vector<engine::Vector3> path = MVRMathfTool::GetBezierPointArray(self->m_StartPos, end, 8, 1.0f, 0.5f);
        for (int i = 0; i < kills; ++i) {
            engine::GameObject* copy = engine::GameObject::Instantiate(*self->killIcon, self->m_Obj->GetTransform());
            // The position has to be set before PathMove is called, because PathMove takes the
            // transform's current position as the start of its path at that moment.
            copy->GetTransform()->SetPosition(self->m_StartPos);
            self->m_Flown.emplace_back(copy);
            auto seq = tw::Tweens::NewSequence();
            // Copies leave 0.2 s apart and fly for 1 s. With 3 kills they wait 0, 0.2 and 0.4 s,
            // and the last lands after 1.4 s; having the longest wait, it is the one that carries
            // the closing callback.
            seq->AppendInterval(0.2f * static_cast<float>(i));
            seq->Append(PathMove(copy->GetTransform(), path, 1.0f, PathEase::OutCirc));
            if (i == kills - 1)
                seq->AppendCallback([weak] {
                    auto item = weak.lock();
                    if (!item) return;
                    item->ApplyOpenButtonRule();
                    if (auto* over = GameUI::Get<GameOverUI>()) over->ShowMask(false);
                });
            self->m_Sequences.push_back(seq);
        }
        if (auto* fill = self->killProgressImg.Get()) {
            engine::Ref<engine::Image> img(fill);
            const float target = params > 0 ? static_cast<float>(self->m_CurrKillNum) / static_cast<float>(params) : 0.0f;
            self->m_fill = tw::Tweens::To([img] { return img ? img->GetFillAmount() : 0.0f; },
                                          [img](const float& v) {
                                              if (img) img->SetFillAmount(v);
                                          },
                                          target, 2.0f);
        }
    }(weak));
}

void KillRewTipItem::Clear() {
    // Flights are killed with completion, while the bar's tween below is stopped at the value it
    // has reached.
    for (auto& seq : m_Sequences)
        if (seq && seq->IsActive()) seq->Kill(true);
    m_Sequences.clear();
    if (m_fill && m_fill->IsActive()) m_fill->Kill(false);
    m_fill.reset();
}

} // namespace Proj_ylm
