// The end screen of a kill-ranking contest. Sections: opening; paying; closing.
#include "game/screens/results/KillRankOverUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/GameUI.h"
#include "game/data/hub/MVRModule.h"
#include "game/data/meta/KillRankCtr.h"
#include "game/data/meta/TipCtr.h"
#include "game/data/report/MVRADHelper.h"
#include "game/data/save/IntSaved.h"
#include "game/data/save/MVRGameDataManage.h"
#include "game/data/save/MVRLoaclDataManager.h"
#include "game/screens/results/KillRankUI.h"
#include "game/screens/widgets/LangText.h"
#include "game/screens/widgets/ScreenClicks.h"
#include "game/screens/widgets/UIVideoBtn.h"
#include "game/support/AudioDefine.h"

namespace Proj_ylm {

using RQDFramework::UI::LangText;

namespace {
constexpr int kGoldId = 1001;

// A node the screen lacks is skipped.
void SetActive(GameFramework::UIObject* ui, const std::string& name, bool active) {
    if (engine::GameObject* go = ui->Get(name)) go->SetActive(active);
}
} // namespace

KillRankOverUI::KillRankOverUI() {
    UINode = GameFramework::EUINode::UIStory;
    OpenAnim = GameFramework::EUIAnim::None;
    CloseAnim = GameFramework::EUIAnim::None;
}

// ---- Opening ---------------------------------------------------------------------------------

void KillRankOverUI::Awake() {
    OnClick(this, "GiveUp_Btn", [](KillRankOverUI& ui) { ui.ClickGiveUp(); });
    if (auto* video = Get<UIVideoBtn>("GetReward_btn")) {
        std::weak_ptr<GameFramework::UIObject> weak = weak_from_this();
        // The video can end after the screen has gone. The weak pointer covers a destroyed screen,
        // and m_isDispose covers one that is disposed but still owned elsewhere.
        video->AddVideoPlayCallBack([weak](bool success) {
            if (auto self = weak.lock())
                if (!self->m_isDispose) static_cast<KillRankOverUI*>(self.get())->OnVideoResult(success);
        });
    }
    // The id 0 asks for the player's own row. Rank and gold must both be read before ShowRank,
    // which displays them.
    m_rank = KillRankCtr::I()->Data()->GetNowRankNum(0);
    m_valid = KillRankCtr::GetRankGold(m_rank, m_plainGold, m_videoGold);
    ShowRank();
}

void KillRankOverUI::ShowRank() {
    // The podium is ranks 1 to 3, the same limit KillRankItem uses for medals. Below it the result
    // text depends on the rank: rank 4 takes "KillMatch_06".
    const bool podium = m_rank < 4;
    SetActive(this, "winRoot", podium);
    SetActive(this, "failRoot", !podium);
    auto* giveUp = Get<LangText>("GiveUpStr");
    if (podium) {
        if (giveUp) giveUp->SetText("KillMatch_07");
    } else {
        if (giveUp) giveUp->SetText("skin_06");
        if (auto* des = Get<LangText>("winDes")) des->SetText("KillMatch_0" + std::to_string(m_rank + 2));
    }
    if (auto* rew = Get<engine::Text>("rewTxt")) rew->SetText(std::to_string(m_plainGold));
    if (auto* video = Get<engine::Text>("GetRewardStr")) video->SetText(std::to_string(m_videoGold));
}

// Relies on Awake having set m_valid.
void KillRankOverUI::OpenLater() {
    // A rank without a readable reward row pays nothing; the reward stays owed.
    if (!m_valid && !m_isDispose) Close(false);
}

// ---- Paying ----------------------------------------------------------------------------------

void KillRankOverUI::Pay(int gold, const char* source) { MVRModule::GameData()->SetGold(gold, GoodType::Game, source); }

// Only plays the flying gold; Pay does the crediting. Both callers pay first, and the saved total
// is read here at the time of the call. Without the button the flight starts at the zero vector.
void KillRankOverUI::GoldFly(int amount) {
    engine::GameObject* from = Get("GiveUp_Btn");
    const engine::Vector3 start = from ? from->GetTransform()->GetPosition() : engine::Vector3::Zero();
    TipCtr::I()->PlayGoldAnim(start, MVRModule::LocalData()->GetIntSaved(IntSaved::Gold), amount, kGoldId);
}

void KillRankOverUI::ClickGiveUp() {
    if (!m_valid || m_done) return;
    // Shared with OnVideoResult and set before any payment, so the button and a video result
    // cannot both pay.
    m_done = true;
    if (m_plainGold > 0) {
        Pay(m_plainGold, "gold4");
        GoldFly(m_plainGold);
    }
    MVRADHelper::ReportActivity_Reward(ActivityEnum::KillMatch, std::to_string(m_rank), "normal", "");
    Close(true);
}

void KillRankOverUI::OnVideoResult(bool success) {
    // A failed video leaves m_done unset, so the plain gold or another video can still be taken.
    if (!success || !m_valid || m_done) return;
    m_done = true;
    // A rank whose video gold is 0 still pays its plain gold.
    if (m_plainGold > 0) Pay(m_plainGold, "gold4");
    // Added to the plain gold, not in place of it: with 100 plain and 200 video gold, two payments
    // make 300, each under its own source name.
    if (m_videoGold > 0) Pay(m_videoGold, "gold5");
    // One flight is played at most, with the video amount when there is one.
    if (m_videoGold > 0) GoldFly(m_videoGold);
    else if (m_plainGold > 0) GoldFly(m_plainGold);
    MVRADHelper::ReportActivity_Reward(ActivityEnum::KillMatch, std::to_string(m_rank), "video", "");
    Close(true);
}

// ---- Closing ---------------------------------------------------------------------------------

void KillRankOverUI::Close(bool collected) {
    // An exit without payment skips this, so the reward mark stays as it was.
    if (collected) KillRankCtr::I()->Data()->SetIsNeedGetRew(0);
    AudioDefine::I()->PlayCloseUI();
    CloseSelf();
    // The board's own close button is disabled once the contest has ended, so an open board is
    // closed from here. Only static calls follow CloseSelf; no member is touched after it.
    if (GameUI::IsOpen<KillRankUI>()) GameUI::CloseUI<KillRankUI>();
}

} // namespace Proj_ylm
