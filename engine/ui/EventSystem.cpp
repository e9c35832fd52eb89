/*
 * Turns touches or the mouse into UI events, keeping one record per pointer between frames. Update
 * feeds each pointer to ProcessPointer, which ray casts, takes the topmost hit and runs the press,
 * hover, move, drag and release steps in that order as they apply. The steps communicate through
 * the pointer's record: a press stores the press and drag targets, a drag may cancel the click,
 * and a release consumes what is left. Targets are held as weak references because a handler may
 * destroy objects midway. Enabled systems share a static list, and only its newest usable entry
 * processes input.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/SpareVector.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/LayoutReadScope.h"

#include <algorithm>

namespace engine {

namespace {
/// Enabled systems, newest last; weak, so one torn down with its scene reads empty.
std::vector<Ref<EventSystem>>& Systems() {
    static std::vector<Ref<EventSystem>> systems;
    return systems;
}

// Climbs from `a` to the nearest object that is `b` or contains it. Null means separate trees, and
// the hover walks then run up to the top.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (Transform* t = a->GetTransform(); t; t = t->GetParent())
        if (b->GetTransform() == t || b->GetTransform()->IsChildOf(t)) return t->GetGameObject();
    return nullptr;
}
} // namespace

EventSystem* EventSystem::Current() {
    auto& systems = Systems();
    // Reading also prunes, which is what makes back() the newest usable system. An entry dropped
    // here returns only through OnEnable.
    std::erase_if(systems, [](const Ref<EventSystem>& s) { return !s || !s->IsActiveAndEnabled(); });
    return systems.empty() ? nullptr : systems.back().Get();
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    results.clear();
    // The raycasters share what they lay out: nested canvases have the same ancestors.
    LayoutReadScope reads;
    SpareVector<BaseRaycaster*> raycasters;
    BaseRaycaster::AllRaycasters(*raycasters);
    for (BaseRaycaster* raycaster : *raycasters) raycaster->Raycast(eventData, results);
    // Layer outranks order: layer 2 with order 0 comes before layer 1 with order 50. Depth is
    // compared only between hits of the same module; otherwise the nearer hit wins.
    std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        if (a.module == b.module && a.depth != b.depth) return a.depth > b.depth;
        return a.distance < b.distance;
    });
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    // Selecting the same object again sends nothing. During OnDeselect the selection still reads
    // as the old object; during OnSelect it is already the new one.
    if (m_selected == go) return;
    BaseEventData data;
    if (GameObject* old = m_selected.Get()) ExecuteEvents::Execute<IDeselectHandler>(old, data, &IDeselectHandler::OnDeselect);
    m_selected = go;
    if (go) ExecuteEvents::Execute<ISelectHandler>(go, data, &ISelectHandler::OnSelect);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    // The id -1 matches any pointer, although it is also the mouse's own key, so this query cannot
    // ask about the mouse alone.
    for (const auto& [id, data] : m_pointers)
        if ((pointerId == -1 || id == pointerId) && data.pointerEnter) return true;
    return false;
}

PointerEventData& EventSystem::PointerData(int pointerId, const Vector2& position) {
    auto [it, added] = m_pointers.try_emplace(pointerId);
    PointerEventData& data = it->second;
    data.pointerId = pointerId;
    // A new pointer has no earlier position, so its delta is zero rather than a jump from the
    // origin. Later, (100, 50) to (103, 54) gives (3, 4).
    data.delta = added ? Vector2::Zero() : position - data.position;
    data.position = position;
    data.scrollDelta = Vector2::Zero();
    data.used = false;
    return data;
}

// Moves the hover by the difference between two ancestor chains. Going from child A to child B of
// one panel, A gets exit and B gets enter, while the panel and everything above it hear nothing.
void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter) {
    // A destroyed hover target reads as null too; its surviving ancestors then get their exit from
    // the stored list.
    if (!newEnter || !data.pointerEnter) {
        // Iterates over a copy, since an exit handler may cause the list itself to change.
        std::vector<Ref<GameObject>> hovered = data.hovered;
        for (const auto& h : hovered)
            if (GameObject* go = h.Get()) ExecuteEvents::Execute<IPointerExitHandler>(go, data, &IPointerExitHandler::OnPointerExit);
        data.hovered.clear();
        if (!newEnter) {
            data.pointerEnter = nullptr;
            return;
        }
    }
    if (data.pointerEnter == newEnter) return;
    GameObject* root = CommonRoot(data.pointerEnter.Get(), newEnter);
    if (GameObject* old = data.pointerEnter.Get()) {
        for (Transform* t = old->GetTransform(); t; t = t->GetParent()) {
            if (root && t == root->GetTransform()) break;
            GameObject* go = t->GetGameObject();
            ExecuteEvents::Execute<IPointerExitHandler>(go, data, &IPointerExitHandler::OnPointerExit);
            std::erase_if(data.hovered, [go](const Ref<GameObject>& h) { return !h || h == go; });
        }
    }
    data.pointerEnter = newEnter;
    for (Transform* t = newEnter->GetTransform(); t; t = t->GetParent()) {
        if (root && t == root->GetTransform()) break;
        GameObject* go = t->GetGameObject();
        // Ancestors are recorded whether or not they handle enter, deepest first, so a later exit
        // reaches them all.
        data.hovered.emplace_back(go);
        ExecuteEvents::Execute<IPointerEnterHandler>(go, data, &IPointerEnterHandler::OnPointerEnter);
    }
}

void EventSystem::ProcessPress(PointerEventData& data, GameObject* current) {
    data.eligibleForClick = true;
    data.delta = Vector2::Zero();
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    // Pressing outside the selected object clears the selection. Selecting the new target is left
    // to the handlers.
    if (GameObject* selectTarget = ExecuteEvents::GetEventHandler<ISelectHandler>(current); selectTarget != m_selected.Get())
        SetSelectedGameObject(nullptr);
    HandlePointerExitAndEnter(data, current);
    GameObject* newPressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(current, data, &IPointerDownHandler::OnPointerDown);
    // An object that handles only clicks still becomes the press target, which the release needs
    // to send its click.
    if (!newPressed) newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    float now = static_cast<float>(Time::UnscaledTime());
    // Measured from press to press: mouse presses on one object at 1.00, 1.25 and 1.50 seconds
    // count 1, 2 and 3. lastPress is set at release, so a press given up to a drag restarts the
    // count.
    if (newPressed && newPressed == data.lastPress.Get() && now - data.clickTime < 0.3f) ++data.clickCount;
    else data.clickCount = 1;
    data.clickTime = now;
    data.pointerPress = newPressed;
    data.rawPointerPress = current;
    // May be an ancestor of the pressed object, such as a scrolling area around a button.
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(current);
    // A handler can clear useDragThreshold here to let the drag begin without the minimum
    // movement; each press sets it again.
    if (GameObject* drag = data.pointerDrag.Get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(drag, data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::ProcessRelease(PointerEventData& data, GameObject* current) {
    if (GameObject* press = data.pointerPress.Get())
        ExecuteEvents::Execute<IPointerUpHandler>(press, data, &IPointerUpHandler::OnPointerUp);
    GameObject* upHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    // A click needs the release over the same handler that took the press. Sliding off a button
    // first gives it an up but no click.
    if (data.pointerPress && data.pointerPress == upHandler && data.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(upHandler, data, &IPointerClickHandler::OnPointerClick);
    else if (data.pointerDrag && data.dragging)
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(current, data, &IDropHandler::OnDrop);
    data.eligibleForClick = false;
    data.lastPress = data.pointerPress;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    // End drag follows the drop, so drop handlers still see pointerDrag and the dragging flag set.
    if (GameObject* drag = data.pointerDrag.Get(); drag && data.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(drag, data, &IEndDragHandler::OnEndDrag);
    data.dragging = false;
    data.pointerDrag = nullptr;
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.Get();
    if (!drag) return;
    if (!data.dragging) {
        Vector2 moved = data.pressPosition - data.position;
        // Compares squares to avoid a root: with threshold 10, a move of (6, 8) gives 100 >= 100
        // and starts the drag.
        if (!data.useDragThreshold || moved.SqrMagnitude() >= static_cast<float>(m_dragThreshold * m_dragThreshold)) {
            ExecuteEvents::Execute<IBeginDragHandler>(drag, data, &IBeginDragHandler::OnBeginDrag);
            data.dragging = true;
        }
    }
    // Checked again because the begin handler may have destroyed the target. The first drag event
    // follows in the same call.
    if (data.dragging && data.pointerDrag) {
        // A drag taken by another object ends the press, so scrolling from a button does not click
        // it. When one object is both, it stays eligible for the click.
        if (data.pointerPress != data.pointerDrag) {
            if (GameObject* press = data.pointerPress.Get())
                ExecuteEvents::Execute<IPointerUpHandler>(press, data, &IPointerUpHandler::OnPointerUp);
            data.eligibleForClick = false;
            data.pointerPress = nullptr;
            data.rawPointerPress = nullptr;
        }
        if (GameObject* d = data.pointerDrag.Get()) ExecuteEvents::Execute<IDragHandler>(d, data, &IDragHandler::OnDrag);
    }
}

void EventSystem::ProcessPointer(int pointerId, const Vector2& position, bool pressed, bool released, bool hoverWhenUp) {
    PointerEventData& data = PointerData(pointerId, position);
    std::vector<RaycastResult> results;
    RaycastAll(data, results);
    data.pointerCurrentRaycast = results.empty() ? RaycastResult{} : results.front();
    GameObject* current = data.pointerCurrentRaycast.gameObject;
    // Press and release are tested separately, so a tap that starts and ends in one frame gets
    // both; the drag step is skipped on release.
    if (pressed) ProcessPress(data, current);
    if (!released) {
        // Without hoverWhenUp, as for touches, hover follows the pointer only while something is
        // pressed or dragged.
        if (hoverWhenUp || data.pointerPress || data.pointerDrag) HandlePointerExitAndEnter(data, current);
        if (data.IsPointerMoving())
            for (const auto& h : std::vector<Ref<GameObject>>(data.hovered))
                if (GameObject* go = h.Get()) ExecuteEvents::Execute<IPointerMoveHandler>(go, data, &IPointerMoveHandler::OnPointerMove);
        ProcessDrag(data);
    } else {
        ProcessRelease(data, current);
        if (!hoverWhenUp) {
            HandlePointerExitAndEnter(data, nullptr);
            // Ends the lifetime of `data`, so nothing may use it afterwards. The next touch with
            // this finger id starts afresh.
            m_pointers.erase(pointerId);
        } else {
            HandlePointerExitAndEnter(data, current);
        }
    }
}

void EventSystem::Update() {
    if (Current() != this) return;
    // Any touch suppresses mouse and wheel handling for the frame.
    if (Input::TouchCount() > 0) {
        for (int i = 0; i < Input::TouchCount(); ++i) {
            Touch t = Input::GetTouch(i);
            bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
            ProcessPointer(t.fingerId, t.position, t.phase == TouchPhase::Began, released, false);
        }
    } else {
        Vector3 mouse = Input::MousePosition();
        bool down = Input::GetMouseButtonDown(0);
        bool up = Input::GetMouseButtonUp(0);
        bool known = m_pointers.contains(-1);
        // A mouse that never moved and never pressed stays out of the UI.
        if (known || down || up || mouse.x != 0 || mouse.y != 0) ProcessPointer(-1, {mouse.x, mouse.y}, down, up, true);
        if (float wheel = Input::GetAxis("Mouse ScrollWheel"); wheel != 0.0f) {
            PointerEventData& data = m_pointers[-1];
            // Set after ProcessPointer, which clears the previous wheel value. The event goes to
            // the hit found there, or its nearest ancestor that handles scrolling.
            data.scrollDelta = {0, wheel};
            ExecuteEvents::ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycast.gameObject, data, &IScrollHandler::OnScroll);
        }
    }
    // Read after the pointers, so an object selected by this frame's press is updated in the same
    // frame.
    if (GameObject* selected = m_selected.Get()) {
        BaseEventData data;
        ExecuteEvents::Execute<IUpdateSelectedHandler>(selected, data, &IUpdateSelectedHandler::OnUpdateSelected);
    }
}

void EventSystem::OnEnable() {
    auto& systems = Systems();
    // Removing any old entry before appending avoids duplicates and makes a re-enabled system the
    // current one.
    std::erase_if(systems, [this](const Ref<EventSystem>& s) { return !s || s == this; });
    systems.emplace_back(this);
}

void EventSystem::OnDisable() {
    std::erase_if(Systems(), [this](const Ref<EventSystem>& s) { return !s || s == this; });
}

} // namespace engine
