/*
 * Attaches a listener component on demand and routes each of its eight input events through Call
 * to the slot of the matching kind.
 */
#include "framework/ui/EventListener.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace GameFramework {

namespace {
// A copy runs, so a slot that replaces itself from inside its own call stays alive meanwhile.
template <class Slot, class Data>
void Call(const Slot& slot, Data& data) {
    // Invoking an empty std::function would throw std::bad_function_call, so unset slots return
    // here.
    if (!slot) return;
    Slot running = slot;
    running(data);
}
} // namespace

// Later calls for the same object reach the same listener, so assigning a slot replaces what an
// earlier caller put there.
EventListener* EventListener::Get(engine::GameObject* go) { return go->GetOrAddComponent<EventListener>(); }

// The component is dereferenced at once and must not be null.
EventListener* EventListener::Get(engine::Component* component) { return Get(component->GetGameObject()); }

void EventListener::OnPointerEnter(engine::PointerEventData& eventData) { Call(onEnter, eventData); }
void EventListener::OnPointerExit(engine::PointerEventData& eventData) { Call(onExit, eventData); }
void EventListener::OnPointerDown(engine::PointerEventData& eventData) { Call(onDown, eventData); }
void EventListener::OnPointerUp(engine::PointerEventData& eventData) { Call(onUp, eventData); }
void EventListener::OnPointerClick(engine::PointerEventData& eventData) { Call(onClick, eventData); }
void EventListener::OnUpdateSelected(engine::BaseEventData& eventData) { Call(onUpdateSelect, eventData); }
void EventListener::OnSelect(engine::BaseEventData& eventData) { Call(onSelect, eventData); }
void EventListener::OnMove(engine::AxisEventData& eventData) { Call(onMove, eventData); }

} // namespace GameFramework
