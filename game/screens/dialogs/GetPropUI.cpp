/*
 * Shows a list of received items on the tiles found in the screen's own hierarchy.
 * InitializeComponent collects the tiles, Awake fills them from the opening argument, and
 * OpenLater closes the screen again if that list was empty.
 */
#include "game/screens/dialogs/GetPropUI.h"

#include "engine/core/GameObject.h"
#include "framework/kernel/CLog.h"
#include "game/screens/dialogs/PropCommonItem.h"
#include "game/screens/widgets/ScreenClicks.h"
#include "game/support/AudioDefine.h"

namespace Proj_ylm {

GetPropUI::GetPropUI() {
    UINode = GameFramework::EUINode::UIStory;
    OpenAnim = GameFramework::EUIAnim::None;
    CloseAnim = GameFramework::EUIAnim::None;
}

namespace {
// Visits a node before its children, so the tiles are stored in hierarchy order and entry i of the
// list lands on tile i.
void Collect(engine::Transform* t, std::vector<engine::Ref<PropCommonItem>>& out) {
    if (auto* tile = t->GetGameObject()->GetComponent<PropCommonItem>()) out.emplace_back(tile);
    for (int i = 0; i < t->GetChildCount(); ++i) Collect(t->GetChild(i), out);
}
} // namespace

void GetPropUI::InitializeComponent() {
    if (transform) Collect(transform.Get(), m_tiles);
    OnClick(this, "Mask", [](GetPropUI& ui) { ui.ClickClose(); });
}

void GetPropUI::Awake() {
    AudioDefine::I()->PlaySound(163);
    const List list = GetArg<List>();
    if (list.empty()) {
        // Nothing granted: nothing to show; the screen closes once open.
        GameFramework::CLog::Error("获得道具列表为空");
        m_empty = true;
        return;
    }
    // Stops at the shorter of the two: with 5 entries and 3 tiles the first 3 entries show; with 2
    // entries the third tile is left as the template has it.
    for (std::size_t i = 0; i < list.size() && i < m_tiles.size(); ++i) {
        PropCommonItem* tile = m_tiles[i].Get();
        if (!tile) continue;
        tile->GetGameObject()->SetActive(true);
        tile->SetNoraml(list[i].m_PropType, list[i].m_TableID, list[i].m_Num);
    }
}

void GetPropUI::OpenLater() {
    if (m_empty && !m_isDispose) CloseSelf();
}

void GetPropUI::ClickClose() {
    AudioDefine::I()->PlayCloseUI();
    CloseSelf();
}

} // namespace Proj_ylm
