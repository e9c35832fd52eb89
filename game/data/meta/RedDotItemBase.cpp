#include "game/data/meta/RedDotItemBase.h"

#include "game/data/meta/RedDotCtr.h"

namespace Proj_ylm {

void RedDotItemBase::Awake() {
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
    if (!force && show == isShowing) return;
    SetRedDotVisible(show);
    isShowing = show;
}

void RedDotItemBase::OnDestroy() {
    if (m_registered) RedDotCtr::I()->UnregisterRedDot(this);
    m_registered = false;
}


} // namespace Proj_ylm
