/*
 * Ties a badge to the red-dot controller for as long as the badge lives. Awake drops unknown types
 * and registers if any type remains, Start registers otherwise and fetches the first state, and
 * OnDestroy unregisters. `m_registered` keeps Awake and Start from both registering the same
 * badge.
 */
#include "game/data/meta/RedDotItemBase.h"

#include "game/data/meta/RedDotCtr.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/kernel/CLog.h"

#include <algorithm>

namespace Proj_ylm {

void RedDotItemBase::Awake() {
    // A badge type no trigger can answer is a template fault: named, then left out.
    const auto unknown = [](RedDotType t) { return static_cast<int>(t) < 0 || t > RedDotType::Store; };
    for (RedDotType t : redDotTypes)
        if (unknown(t)) {
            std::string path = GetGameObject()->GetName();
            engine::Transform* at = GetTransform()->GetParent();
            // Stops at the topmost ancestor, which is named separately in the message: for
            // Root/A/B the path becomes "A/B" and `at` ends on Root.
            for (; at && at->GetParent(); at = at->GetParent()) path = at->GetGameObject()->GetName() + "/" + path;
            GameFramework::CLog::Error("模板" + (at ? at->GetGameObject()->GetName() : path) + "的" + path +
                                       "使用的红点类型不存在:" + std::to_string(static_cast<int>(t)));
        }
    redDotTypes.erase(std::remove_if(redDotTypes.begin(), redDotTypes.end(), unknown), redDotTypes.end());
    if (redDotTypes.empty()) return;  // types set after creation register at Start
    RedDotCtr::I()->RegisterRedDot(&redDotTypes, this);
    m_registered = true;
}

void RedDotItemBase::Start() {
    if (!m_registered) {
        RedDotCtr::I()->RegisterRedDot(&redDotTypes, this);
        m_registered = true;
    }
    CheckRedDot();
}

void RedDotItemBase::CheckRedDot() {
    const bool show = RedDotCtr::I()->Check(redDotTypes, nullptr);
    SetRedDotVisible(show);
    isShowing = show;
}

void RedDotItemBase::SetData(bool show, bool force) {
    // `isShowing` starts false whatever the marker looks like, so a first false reaches the marker
    // only with `force`.
    if (!force && show == isShowing) return;
    SetRedDotVisible(show);
    isShowing = show;
}

void RedDotItemBase::OnDestroy() {
    if (m_registered) RedDotCtr::I()->UnregisterRedDot(this);
    m_registered = false;
}


} // namespace Proj_ylm
