/*
 * Passes the drag and click events of one object to its slots through Call. The handlers share
 * isDragging: OnBeginDrag raises it, OnEndDrag and OnDrop lower it, and OnPointerClick drops a
 * click while it is set.
 */
#include "framework/ui/DragEventListener.h"

#include "engine/core/GameObject.h"

namespace GameFramework {

namespace {
void Call(const DragEventListener::PointerDataDelegate& slot, engine::PointerEventData& data) {
    if (!slot) return;
    // The copy stays alive if the callback reassigns its own slot.
    DragEventListener::PointerDataDelegate running = slot;
    running(data);
}
} // namespace

DragEventListener* DragEventListener::Get(engine::GameObject* go, Any arg) {
    auto* listener = go->GetOrAddComponent<DragEventListener>();
    listener->arg = std::move(arg);
    return listener;
}

void DragEventListener::OnBeginDrag(engine::PointerEventData& eventData) {
    Call(onBeginDrag, eventData);
    isDragging = true;
}

void DragEventListener::OnDrag(engine::PointerEventData& eventData) { Call(onDrag, eventData); }

void DragEventListener::OnEndDrag(engine::PointerEventData& eventData) {
    Call(onEndDrag, eventData);
    // Lowered after the callback, which therefore still sees the drag as active.
    isDragging = false;
}

void DragEventListener::OnDrop(engine::PointerEventData& eventData) {
    Call(onDrop, eventData);
    isDragging = false;
}

void DragEventListener::OnPointerClick(engine::PointerEventData& eventData) {
    if (!isDragging) Call(onClick, eventData);
}

} // namespace GameFramework
