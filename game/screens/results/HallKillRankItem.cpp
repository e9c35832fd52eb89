/*
 * Drives the hall's ranking strip from the contest data that KillRankCtr holds. Init measures the
 * strip, wires the tap and two event listeners, then makes one marker per contestant by copying a
 * template. After that the listeners do the work: one event rechecks whether a contest is open,
 * the other moves the existing markers. Dispose ends the listening. Markers are made only in Init,
 * so later refreshes reuse that set.
 */
#include "game/screens/results/HallKillRankItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/ui/UIExtension.h"
#include "game/data/config/ConfigMgr.h"
#include "game/data/config/OnlineDataConfig.h"
#include "game/data/hub/GlobalEventType.h"
#include "game/data/meta/KillRankCtr.h"
#include "game/data/report/MVRADHelper.h"
#include "game/support/AudioDefine.h"
#include "game/support/MVRObjectTool.h"

#include <string>

namespace Proj_ylm {

using GameFramework::EventHandler;
using GameFramework::MsgDispatcher;

namespace {
constexpr const char* kAtlas = "KillRank";
constexpr const char* kReport = "MainKillRank";
constexpr const char* kOpenStateKey = "HallKillRankItem.OnOpenState";
constexpr const char* kRefreshKey = "HallKillRankItem.OnRefresh";
} // namespace

void HallKillRankItem::Init(engine::GameObject* root) {
    m_Root = root;
    if (!root) return;
    engine::Transform* t = root->GetTransform();
    // The strip's first child supplies the width, divided into one step more than the kill target.
    // With a width of 520 and a target of 25, a step is 520 / 26 = 20, so a contestant on 25 kills
    // stands at 500, one step short of the end.
    if (t->GetChildCount() > 0)
        if (auto* strip = t->GetChild(0)->GetGameObject()->GetComponent<engine::RectTransform>())
            m_KillDistance = strip->GetRect().width / static_cast<float>(OnlineDataConfig::I()->killRankKillMax + 1);
    if (auto* button = root->GetComponent<engine::Button>())
        GameFramework::UIExtension::AddClick(button, [] {
            AudioDefine::I()->PlayBtnClick();
            KillRankCtr::I()->OpenRankUI();
            MVRADHelper::ReportActivity_Start(ActivityEnum::BtnClick, kReport, "", "");
        });
    // The handlers hold a weak pointer, so the dispatcher does not keep the item alive. An item
    // without a shared owner gets an empty pointer here, and both handlers then do nothing.
    std::weak_ptr<HallKillRankItem> weak = weak_from_this();
    MsgDispatcher::AddEventListener(GlobalEventType::KillRankOpenState, EventHandler::From(this, kOpenStateKey, [weak](const GameFramework::ObjectArray*) {
                                        if (auto self = weak.lock()) self->ApplyOpenState();
                                    }));
    MsgDispatcher::AddEventListener(GlobalEventType::RefreshKillRank, EventHandler::From(this, kRefreshKey, [weak](const GameFramework::ObjectArray*) {
                                        if (auto self = weak.lock()) self->PlaceMarkers();
                                    }));
    m_listening = true;
    ApplyOpenState();

    // Looked up after the listeners are added, so a strip without the flag node still follows the
    // open state; it just has no markers to place.
    m_FlagItem = engine::Ref<engine::Image>(MVRObjectTool::GetOutChildCompent<engine::Image>(root, "nationItem"));
    if (!m_FlagItem) return;
    engine::GameObject* first = m_FlagItem->GetGameObject();
    engine::Transform* parent = first->GetTransform()->GetParent();
    m_Markers.emplace_back(first);
    const std::size_t rows = KillRankCtr::I()->Data()->KillRankInfoLst.size();
    // Starts at 1 because the template itself serves as marker 0.
    for (std::size_t i = 1; i < rows; ++i) m_Markers.emplace_back(engine::GameObject::Instantiate(*first, parent));
    PlaceMarkers();
}

// The flag makes a second call, or one before Init, do nothing. The owner and key must stay the
// same as those used in Init.
void HallKillRankItem::Dispose() {
    if (!m_listening) return;
    m_listening = false;
    MsgDispatcher::RemoveEventListener(GlobalEventType::KillRankOpenState, EventHandler::From(this, kOpenStateKey, {}));
    MsgDispatcher::RemoveEventListener(GlobalEventType::RefreshKillRank, EventHandler::From(this, kRefreshKey, {}));
}

void HallKillRankItem::ApplyOpenState() {
    if (!m_Root) return;
    if (!KillRankCtr::I()->IsOpen()) {
        m_Root->SetActive(false);
        return;
    }
    MVRADHelper::ReportActivity_Unlock(ActivityEnum::BtnClick, kReport);
}

void HallKillRankItem::PlaceMarkers() {
    KillRankCtr* ctr = KillRankCtr::I();
    const std::vector<KillRankInfo>& rows = ctr->Data()->KillRankInfoLst;
    // Bounded by both lists, as the row count may have changed since Init made the markers.
    for (std::size_t i = 0; i < rows.size() && i < m_Markers.size(); ++i) {
        engine::GameObject* marker = m_Markers[i].Get();
        if (!marker) continue;
        const KillRankInfo& row = rows[i];
        if (auto* flag = marker->GetComponent<engine::Image>()) {
            // A confID of 0 is the player, whose nation comes from the controller instead of the
            // rival table.
            if (row.confID == 0) {
                GameFramework::UIExtension::SetSprite(flag, "Gq_" + std::to_string(ctr->nationID), kAtlas);
            } else if (auto rival = ConfigMgr::I()->GetRankAiInfoConfig(row.confID)) {
                GameFramework::UIExtension::SetSprite(flag, "Gq_" + std::to_string(rival->aiNation), kAtlas);
            }
        }
        if (engine::Transform* rank = marker->GetTransform()->Find("rankTxt"))
            if (auto* text = rank->GetGameObject()->GetComponent<engine::Text>()) text->SetText(i == 0 ? "1" : "");
        if (auto* rect = marker->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({m_KillDistance * static_cast<float>(row.killNum), marker->GetTransform()->GetLocalPosition().y});
        // Each marker goes to the back in turn, so rows 0, 1, 2 end in sibling order 2, 1, 0 and
        // the leader is drawn over the others.
        marker->GetTransform()->SetAsFirstSibling();
    }
}

} // namespace Proj_ylm
