/*
 * Attaches callbacks to UI objects in two ways. Button clicks and value changes go through the
 * widget's own event with AddListener, so repeated calls add up. Pointer and drag bindings assign
 * a single slot on a listener fetched for the GameObject, so a later call replaces the earlier
 * callback. The Component overloads only resolve the GameObject and pass on; the overloads that do
 * the binding run Require before they touch the target.
 */
#include "framework/ui/UIExtension.h"

#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "framework/kernel/GameFrameworkException.h"
#include "framework/kernel/GlobalEventType.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/ui/DragEventListener.h"

namespace GameFramework {

namespace {
/// A slot handler that drops the event data.
EventListener::PointerDataDelegate Plain(std::function<void()> action) {
    // The wrapper is itself a non-empty delegate even around an empty action, so callers must
    // check the action before wrapping it; otherwise the error would surface only when the event
    // fires.
    return [action = std::move(action)](engine::PointerEventData&) { action(); };
}
} // namespace

// Takes a bool, so one check serves callbacks of every signature; callers convert with static_cast
// because the conversion of std::function is explicit.
void UIExtension::Require(bool callbackGiven) {
    if (!callbackGiven) throw GameFrameworkException("UIExtension: the callback must not be empty");
}

// ---- Click binding -----------------------------------------------------------------------------

void UIExtension::AddClick(engine::Button* btn, std::function<void()> action) {
    Require(static_cast<bool>(action));
    // The listener may run long after this call, so it holds a Ref, which gives null once the
    // button is destroyed, instead of the raw pointer.
    engine::Ref<engine::Button> button(btn);
    btn->onClick.AddListener([action = std::move(action), button] {
        // The action runs before the global message, so receivers see its effects; if it throws,
        // the message is not sent.
        action();
        MsgDispatcher::SendMessage(GlobalEventType::GF_UIButtonClick, ObjectArray{button.Get()});
    });
}

void UIExtension::AddClick(engine::GameObject* go, std::function<void()> action) {
    Require(static_cast<bool>(action));
    EventListener::Get(go)->onClick = Plain(std::move(action));
}

void UIExtension::AddClick(engine::GameObject* go, PointerDataArgDelegate action, Any arg) {
    Require(static_cast<bool>(action));
    // The argument is stored inside the handler and handed over again on each click, together with
    // that click's event data.
    EventListener::Get(go)->onClick = [action = std::move(action), arg = std::move(arg)](engine::PointerEventData& data) {
        action(arg, data);
    };
}

void UIExtension::AddClick(engine::Component* component, std::function<void()> action) {
    // No check is needed here: the GameObject overload rejects an empty action.
    AddClick(component->GetGameObject(), std::move(action));
}

void UIExtension::AddClick(engine::Component* component, PointerDataArgDelegate action, Any arg) {
    AddClick(component->GetGameObject(), std::move(action), std::move(arg));
}

// ---- Other pointer bindings --------------------------------------------------------------------

void UIExtension::AddEnter(engine::GameObject* go, std::function<void()> action) {
    Require(static_cast<bool>(action));
    EventListener::Get(go)->onEnter = Plain(std::move(action));
}

void UIExtension::AddEnter(engine::Component* component, std::function<void()> action) {
    AddEnter(component->GetGameObject(), std::move(action));
}

void UIExtension::AddExit(engine::GameObject* go, std::function<void()> action) {
    Require(static_cast<bool>(action));
    EventListener::Get(go)->onExit = Plain(std::move(action));
}

void UIExtension::AddExit(engine::Component* component, std::function<void()> action) {
    AddExit(component->GetGameObject(), std::move(action));
}

void UIExtension::AddDown(engine::GameObject* go, std::function<void()> action) {
    Require(static_cast<bool>(action));
    EventListener::Get(go)->onDown = Plain(std::move(action));
}

void UIExtension::AddUp(engine::GameObject* go, std::function<void()> action) {
    Require(static_cast<bool>(action));
    EventListener::Get(go)->onUp = Plain(std::move(action));
}

void UIExtension::AddDragEnd(engine::GameObject* go, std::function<void()> action) {
    Require(static_cast<bool>(action));
    // Drag events have a listener type of their own, so this slot is independent of the ones the
    // other pointer bindings fill.
    DragEventListener::Get(go, nullptr)->onEndDrag = Plain(std::move(action));
}

// ---- Value-change bindings ---------------------------------------------------------------------

void UIExtension::AddChange(engine::Dropdown* dropdown, std::function<void(int)> action) {
    Require(static_cast<bool>(action));
    dropdown->onValueChanged.AddListener(std::move(action));
}

void UIExtension::AddChange(engine::Toggle* toogle, std::function<void(bool, engine::Toggle*)> action) {
    Require(static_cast<bool>(action));
    engine::Ref<engine::Toggle> self(toogle);
    // The toggle's event reports only the new state; the captured Ref adds the sender, so one
    // callback can serve several toggles.
    toogle->onValueChanged.AddListener([action = std::move(action), self](bool on) { action(on, self.Get()); });
}

void UIExtension::AddChange(engine::ScrollRect* scrollRect, std::function<void(engine::Vector2)> action) {
    Require(static_cast<bool>(action));
    scrollRect->onValueChanged.AddListener(std::move(action));
}

void UIExtension::AddChange(engine::Slider* slider, std::function<void(float)> action) {
    Require(static_cast<bool>(action));
    slider->onValueChanged.AddListener(std::move(action));
}

void UIExtension::AddChange(engine::InputField* inputField, std::function<void(std::string)> action) {
    Require(static_cast<bool>(action));
    inputField->onValueChanged.AddListener(std::move(action));
}

} // namespace GameFramework
