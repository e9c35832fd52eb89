// The match-making screen.
#include "game/screens/match/MatchUI.h"

#include "engine/core/GameObject.h"
#include "engine/routine/Waits.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/kernel/UpdateManager.h"
#include "framework/ui/UIExtension.h"
#include "game/core/RazudGameCtrl.h"
#include "game/core/RoleCtrl.h"
#include "game/data/config/ConfigMgr.h"
#include "game/data/config/GameRandom.h"
#include "game/data/meta/ChangeSkinCtr.h"
#include "game/screens/match/MatchPlayerInfo.h"
#include "game/screens/results/KillRankUI.h"
#include "game/screens/widgets/LangText.h"
#include "game/screens/widgets/ScreenPart.h"
#include "game/support/AudioDefine.h"
#include "game/support/ImageAnim.h"
#include "game/support/MVRObjectTool.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <string>

namespace Proj_ylm {

using GameFramework::EventHandler;
using GameFramework::MsgDispatcher;
namespace tw = platform::tween;

namespace {
/// Frames of the count-down when the template's animation brings none: 3, 2, 1, go.
constexpr int kCountDownFrames = 4;
/// Largest horizontal distance between the centres of two cards, and the width they share.
constexpr float kCardSpacing = 120.0f;
constexpr float kCardsWidth = 680.0f;

const char* BoolText(bool b) { return b ? "True" : "False"; }
} // namespace

MatchUI::MatchUI() {
    UINode = GameFramework::EUINode::UIWindow;
    OpenAnim = GameFramework::EUIAnim::None;
    CloseAnim = GameFramework::EUIAnim::None;
}

void MatchUI::Awake() {
    roleItem = ScreenPart<engine::Image>(*this, "roleItem");
    maskHole = ScreenPart<engine::Image>(*this, "MaskHole");
    progressText = ScreenPart<RQDFramework::UI::LangText>(*this, "nowNumTT");
    countDown = ScreenPart<ImageAnim>(*this, "timeIcon");
    if (countDown) countDown->GetGameObject()->SetActive(false);
    MsgDispatcher::AddEventListener("AllEnemyNumBerComplete", EventHandler::From(this, &MatchUI::OnLineupReady));
    // The routine is run by the update manager, not by this object, so the handle is kept for
    // Dispose to stop it.
    m_wait = GameFramework::UpdateManager::Instance()->StartRoutine(WaitLineup());
}

// Only raises the flag; WaitLineup is polling it and builds the cards when it resumes.
void MatchUI::OnLineupReady(const GameFramework::ObjectArray*) { lineupReady = true; }

engine::Routine MatchUI::WaitLineup() {
    GameFramework::CLog::Log(std::string("SK__匹配界面准备动画") + BoolText(lineupReady));
    co_await engine::WaitUntil([this] { return m_isDispose || lineupReady; });
    // The wait also ends on disposal, and then no cards may be built.
    if (m_isDispose) co_return;
    GameFramework::CLog::Log(std::string("SK__匹配界面开始动画") + BoolText(lineupReady));
    const auto& lineup = RoleCtrl::I()->m_allEnemyCfgs;
    // The line-up holds only the computer roles; the extra one is the hero.
    const int n = static_cast<int>(lineup.size()) + 1;
    if (roleItem) {
        engine::GameObject* templateCard = roleItem->GetGameObject();
        templateCard->SetActive(false);
        engine::Transform* parent = templateCard->GetTransform()->GetParent();
        // Up to five cards keep the full 120 (680 / 5 = 136 is capped); more cards close up, so
        // eight stand 85 apart.
        const float spacing = std::min(kCardSpacing, kCardsWidth / static_cast<float>(n));
        for (int i = 0; i < n; ++i) {
            // Card 0 wears the hero's current skin, and card i takes line-up entry i - 1.
            // PlayMatchAnim relies on the hero being first.
            const int roleId = i == 0 ? ChangeSkinCtr::I()->GetNowUseId(ChangeSkinEnum::Exterio) : lineup[static_cast<size_t>(i - 1)].first;
            engine::GameObject* card = engine::GameObject::Instantiate(*templateCard, parent);
            // The template was switched off above, so its copy has to be switched on.
            card->SetActive(true);
            // Centres the row on the anchor: four cards at spacing 120 land at -180, -60, 60 and
            // 180.
            if (auto* rect = card->GetComponent<engine::RectTransform>())
                rect->SetAnchoredPosition({(static_cast<float>(i) - static_cast<float>(n - 1) / 2) * spacing, 0});
            auto info = std::make_shared<MatchPlayerInfo>(card, this, roleId);
            if (auto row = ConfigMgr::I()->GetRolecfg(roleId))
                if (auto* icon = MVRObjectTool::GetOutChild<engine::Image>(card, "icon"))
                    GameFramework::UIExtension::SetTexturesSprite(icon, "Skin/" + row->roleIcon);
            cards.push_back(std::move(info));
        }
    }
    // Runs even when there is no template and so no cards; the mask and count-down still follow
    // and the match can start.
    PlayMatchAnim();
}

// Called by each card from ShowIcon. The total is worked out as in WaitLineup, so with seven
// computer roles the first call shows 1/8.
void MatchUI::LoadComplete() {
    connected += 1;
    const int total = static_cast<int>(RoleCtrl::I()->m_allEnemyCfgs.size()) + 1;
    if (progressText)
        progressText->SetFormatText("wait01", {"  " + std::to_string(connected) + "/" + std::to_string(total)});
}

// The hero's card connects at once, each other card after a random delay whose upper limit grows
// by 0.2 s per position: card 5 waits at most 1 s. The longest delay drawn tells OpenMask when all
// cards are through.
void MatchUI::PlayMatchAnim() {
    for (size_t i = 0; i < cards.size(); ++i) {
        if (i == 0) {
            cards[0]->ShowIcon();
            continue;
        }
        const float r = GameRandom::Range(0.0f, static_cast<float>(i) * 0.2f);
        longestDelay = std::max(longestDelay, r);
        cards[i]->PlayAnim(r);
    }
    // Replaces the handle of WaitLineup, which ends right after this call, so Dispose now stops
    // OpenMask instead.
    m_wait = GameFramework::UpdateManager::Instance()->StartRoutine(OpenMask());
}

engine::Routine MatchUI::OpenMask() {
    // Half a second beyond the slowest card: a longest delay of 1.2 s opens the mask after 1.7 s.
    co_await engine::WaitForSeconds(longestDelay + 0.5f);
    if (m_isDispose) co_return;
    auto done = [this] {
        KillRankUI::OpenAtMatchStart();
        // Without a count-down object the screen closes right away, so the match still gets
        // started.
        if (m_isDispose || !countDown) {
            if (!m_isDispose) CloseUI();
            return;
        }
        countDown->GetGameObject()->SetActive(true);
        // The template cannot carry sprite references: its frames stand for 3, 2, 1 and go.
        if (countDown->animSprite.empty()) countDown->animSprite.resize(kCountDownFrames);
        // The animation callbacks hold the screen weakly and check m_isDispose, so a count-down
        // that outlasts the screen does nothing. The pointer is to the base type, hence the casts.
        std::weak_ptr<GameFramework::UIObject> weak = weak_from_this();
        countDown->Play(
            [weak] {
                if (auto self = weak.lock())
                    if (!self->m_isDispose) static_cast<MatchUI*>(self.get())->CloseUI();
            },
            [weak](int frame) {
                if (auto self = weak.lock())
                    if (!self->m_isDispose) static_cast<MatchUI*>(self.get())->CountDownFrame(frame);
            });
    };
    // With no mask to widen, the count-down begins immediately.
    if (!maskHole) {
        done();
        co_return;
    }
    engine::Ref<engine::Transform> t(maskHole->GetTransform());
    // Only the y scale moves, from its current value to 7 within one second; x and z are read back
    // each step and kept. The count-down starts when the tween completes.
    tw::Tweens::To([t] { return t ? t->GetLocalScale().y : 1.0f; },
                   [t](const float& y) {
                       if (t) t->SetLocalScale({t->GetLocalScale().x, y, t->GetLocalScale().z});
                   },
                   7.0f, 1.0f)
        ->SetEase(tw::Ease::Linear)
        .OnComplete(done);
}

// Frames up to 2 start at full size and shrink to nothing; a later frame, the start sign, grows
// from 0.1 to full size. The previous tween is killed first, since two tweens would fight over the
// same scale.
void MatchUI::CountDownFrame(int frame) {
    if (countTween) countTween->Kill();
    countTween.reset();
    if (!countDown) return;
    engine::Ref<engine::Transform> t(countDown->GetTransform());
    t->SetLocalScale({1, 1, 1});
    float target = 0;
    if (frame > 2) {
        t->SetLocalScale({0.1f, 0.1f, 0.1f});
        target = 1;
        AudioDefine::I()->PlaySound(158);
    } else {
        AudioDefine::I()->PlaySound(157);
    }
    countTween = tw::Tweens::Scale(t.Get(), target, 0.5f);
    countTween->SetEase(tw::Ease::Linear);
}

// Disposing the cards also drops timers still pending. The final routine is static and its handle
// is not stored in m_wait, so stopping m_wait in Dispose leaves it running and the match can start
// after the screen is gone.
void MatchUI::CloseUI() {
    for (auto& card : cards) card->Dispose();
    if (countTween) countTween->Kill();
    countTween.reset();
    cards.clear();
    CloseSelf();
    GameFramework::UpdateManager::Instance()->StartRoutine(StartWhenWaitStart());
}

engine::Routine MatchUI::StartWhenWaitStart() {
    // Passes at once if the match is already in WaitStart; otherwise the start is held back until
    // it gets there.
    co_await engine::WaitUntil([] { return RazudGameCtrl::I()->m_GameState == RazudGameState::WaitStart; });
    RazudGameCtrl::I()->ChangeGameState(RazudGameState::Start, 0);
}

// Handles closing at any stage: the listener is removed with the same object and method it was
// added with, and the routine in m_wait is stopped before the cards go. After CloseUI the card
// list is already empty and the loop does nothing.
void MatchUI::Dispose() {
    MsgDispatcher::RemoveEventListener("AllEnemyNumBerComplete", EventHandler::From(this, &MatchUI::OnLineupReady));
    if (auto* hub = GameFramework::UpdateManager::Instance()) hub->StopRoutine(m_wait);
    for (auto& card : cards) card->Dispose();
    cards.clear();
    if (countTween) countTween->Kill();
    countTween.reset();
    BaseUI::Dispose();
}

} // namespace Proj_ylm
