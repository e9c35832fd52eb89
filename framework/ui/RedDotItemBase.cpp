/*
 * Joins a badge to the red-dot module on Awake, evaluates it on Start and takes it off the lists
 * on destruction.
 */
#include "framework/ui/RedDotItemBase.h"

#include "framework/kernel/GameFrameEntry.h"
#include "framework/ui/RedDotModule.h"

namespace GameFramework {

void RedDotItemBase::Awake() {
    SaveRedDotTyoes();
    if (!redDotTypes.empty()) GameFrameEntry::GetModule<RedDotModule>()->RegisterItem(&redDotTypes, this);
}

void RedDotItemBase::CheckRedDot() {
    bool state = GameFrameEntry::GetModule<RedDotModule>()->IsAnyShown(redDotTypes, nullptr);
    RefreshRedDot(state);
    // NotifyAll compares against this value, so it must match what was last drawn.
    m_lastState = state;
}

void RedDotItemBase::OnDestroy() {
    if (auto* module = GameFrameEntry::HaveModule<RedDotModule>()) module->UnregisterItem(this);
}

} // namespace GameFramework
