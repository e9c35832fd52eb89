/*
 * Turns polled touch, mouse and key state into listener calls on one component that survives scene
 * loads. The static add and remove functions reach that component through Instance(), which finds
 * or creates it on demand. Each frame Update reads the pointer, then LateUpdate replays the
 * frame's key events, so pointer listeners run before key listeners. The pointer readers compare
 * new input with the press point, the last position and the last multi-touch list kept in the
 * members, then raise the matching list.
 */
#include "framework/kernel/InputManager.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Vector2.h"

#include <algorithm>
#include <memory>

namespace GameFramework {

namespace {

constexpr const char* kObjectName = "InputManager";
/// Pixels of finger-distance change per unit of scale.
constexpr float kPinchPixelsPerScale = 50.0f;

// The scene instance handed out last. It can outlive its usefulness when the object is destroyed,
// so Instance() tests it with IsLive before each use.
engine::Ref<InputManager> g_instance;

/// Serves Instance() while no player runs (the module host may shut down between players);
/// it belongs to no scene, so nothing ever steps it.
InputManager* Detached() {
    // Built on first use and kept until the process ends. Listeners added here stay here; they are
    // not carried over to a scene instance made later.
    static const auto detached = std::make_unique<InputManager>();
    return detached.get();
}

float Distance(const MulTouchData& a, const MulTouchData& b) {
    return engine::Vector2::Distance({a.x, a.y}, {b.x, b.y});
}

} // namespace

// ---- Instance ------------------------------------------------------------------------------

bool InputManager::IsLive(const InputManager* manager) {
    // An object marked for destruction can still be reachable, so the mark counts as gone already,
    // on the component and on its game object alike.
    if (!manager || manager->IsDestroyRequested()) return false;
    const engine::GameObject* go = manager->GetGameObject();
    return go && !go->IsDestroyRequested();
}

InputManager* InputManager::Instance() {
    // The cached instance wins even when no scene is active; the scene is consulted only when a
    // new one must be found or made.
    if (InputManager* live = g_instance.Get(); IsLive(live)) return live;
    // No active scene: no player, or one tearing its scenes down.
    if (!engine::SceneManager::GetActiveScene()) return Detached();
    // Looking up by name first reuses an object already in the scene, and GetOrAddComponent reuses
    // a manager already on it, so neither is doubled.
    engine::GameObject* go = engine::GameObject::Find(kObjectName);
    if (!go) go = engine::GameObject::Create(kObjectName);
    InputManager* manager = go->GetOrAddComponent<InputManager>();
    engine::SceneManager::DontDestroyOnLoad(go);
    g_instance = manager;
    return manager;
}

// ---- Subscriptions -------------------------------------------------------------------------

void InputManager::AddTouchBeginListener(OnTouchHandle listener) { Instance()->onTouchBegin.Add(std::move(listener)); }
// Removal also goes through Instance(), so it may create the manager when none exists; the list
// then ignores the unknown listener.
void InputManager::RemoveTouchBeginListener(const OnTouchHandle& listener) { Instance()->onTouchBegin.Remove(listener); }
void InputManager::AddTouchHoldListener(OnTouchHandle listener) { Instance()->onTouchHold.Add(std::move(listener)); }
void InputManager::RemoveTouchHoldListener(const OnTouchHandle& listener) { Instance()->onTouchHold.Remove(listener); }
void InputManager::AddTouchMoveListener(OnTouchHandle listener) { Instance()->onTouchMove.Add(std::move(listener)); }
void InputManager::RemoveTouchMoveListener(const OnTouchHandle& listener) { Instance()->onTouchMove.Remove(listener); }
void InputManager::AddTouchEndListener(OnTouchHandle listener) { Instance()->onTouchEnd.Add(std::move(listener)); }
void InputManager::RemoveTouchEndListener(const OnTouchHandle& listener) { Instance()->onTouchEnd.Remove(listener); }
void InputManager::AddClickListener(OnTouchHandle listener) { Instance()->onClick.Add(std::move(listener)); }
void InputManager::RemoveClickListener(const OnTouchHandle& listener) { Instance()->onClick.Remove(listener); }

void InputManager::AddTouchDebugListener(OnTouchDebugHandle listener) { Instance()->onTouchDebug.Add(std::move(listener)); }
void InputManager::RemoveTouchDebugListener(const OnTouchDebugHandle& listener) {
    Instance()->onTouchDebug.Remove(listener);
}

void InputManager::AddMulTouchBeginListener(OnMulTouchHandle listener) {
    Instance()->onMulTouchBegin.Add(std::move(listener));
}
void InputManager::RemoveMulTouchBeginListener(const OnMulTouchHandle& listener) {
    Instance()->onMulTouchBegin.Remove(listener);
}
void InputManager::AddMulTouchHoldListener(OnMulTouchHandle listener) { Instance()->onMulTouchHold.Add(std::move(listener)); }
void InputManager::RemoveMulTouchHoldListener(const OnMulTouchHandle& listener) {
    Instance()->onMulTouchHold.Remove(listener);
}
void InputManager::AddMulTouchMoveListener(OnMulTouchHandle listener) { Instance()->onMulTouchMove.Add(std::move(listener)); }
void InputManager::RemoveMulTouchMoveListener(const OnMulTouchHandle& listener) {
    Instance()->onMulTouchMove.Remove(listener);
}
void InputManager::AddMulTouchEndListener(OnMulTouchEndHandle listener) {
    Instance()->onMulTouchEnd.Add(std::move(listener));
}
void InputManager::RemoveMulTouchEndListener(const OnMulTouchEndHandle& listener) {
    Instance()->onMulTouchEnd.Remove(listener);
}

void InputManager::AddScaleListener(OnScaleHandle listener) { Instance()->onScale.Add(std::move(listener)); }
void InputManager::RemoveScaleListener(const OnScaleHandle& listener) { Instance()->onScale.Remove(listener); }

void InputManager::AddKeyDownListener(OnKeyHandle listener) { Instance()->onKeyDown.Add(std::move(listener)); }
void InputManager::RemoveKeyDownListener(const OnKeyHandle& listener) { Instance()->onKeyDown.Remove(listener); }
void InputManager::AddKeyHoldListener(OnKeyHoldHandle listener) { Instance()->onKeyHold.Add(std::move(listener)); }
void InputManager::RemoveKeyHoldListener(const OnKeyHoldHandle& listener) { Instance()->onKeyHold.Remove(listener); }
void InputManager::AddKeyUpListener(OnKeyHandle listener) { Instance()->onKeyUp.Add(std::move(listener)); }
void InputManager::RemoveKeyUpListener(const OnKeyHandle& listener) { Instance()->onKeyUp.Remove(listener); }

// ---- Lifecycle -----------------------------------------------------------------------------

void InputManager::Shutdown() {
    // Every listener list has to be cleared here, so a newly added list needs its own line. A
    // raise already in progress still finishes, because it runs on a copy of its list.
    onTouchBegin.Clear();
    onTouchHold.Clear();
    onTouchMove.Clear();
    onTouchEnd.Clear();
    onClick.Clear();
    onTouchDebug.Clear();
    onMulTouchBegin.Clear();
    onMulTouchHold.Clear();
    onMulTouchMove.Clear();
    onMulTouchEnd.Clear();
    onScale.Clear();
    onKeyDown.Clear();
    onKeyUp.Clear();
    onKeyHold.Clear();
}

void InputManager::Update() { CheckTouch(); }

void InputManager::LateUpdate() {
    // GUI events reach components after the frame's updates; each key event is one GUI event.
    const std::vector<engine::KeyEvent> events = engine::Input::KeyEvents();
    // The loop walks a copy of the events, so listeners cannot disturb it. With no key event in a
    // frame OnGUI is not called, and key hold is not raised either.
    for (const engine::KeyEvent& e : events) OnGUI(&e);
}

// Before the first multi-touch frame the result is a shared empty list. Later it refers to the
// member, whose content the next multi-touch frame replaces, so copy it to keep it.
const std::vector<MulTouchData>& InputManager::Touches() const {
    static const std::vector<MulTouchData> none;
    return touches ? *touches : none;
}

// ---- Touches -------------------------------------------------------------------------------

void InputManager::CheckTouch() {
    if (engine::Application::IsMobilePlatform()) GetTouchInput();
    else GetMouseInput();
}

void InputManager::GetTouchInput() {
    const int count = engine::Input::TouchCount();
    if (count == 1) {
        const engine::Touch touch = engine::Input::GetTouch(0);
        const float x = touch.position.x;
        const float y = touch.position.y;
        // Counting a single touch as 1 is what lets the later frame without touches raise
        // multi-touch end.
        m_mulTouchLen = 1;
        m_mouseX = x;
        m_mouseY = y;
        switch (touch.phase) {
        case engine::TouchPhase::Began:
            // Set only when the touch begins, so the click test at its end measures from the press
            // point, not from the last position.
            pressPosition = {x, y, 0.0f};
            onTouchBegin.Raise(x, y);
            break;
        case engine::TouchPhase::Ended:
            onTouchEnd.Raise(x, y);
            // The limit is exclusive: with MoveStep at 50, a press at (100, 100) released at (130,
            // 140) is exactly 50 pixels away and gives no click.
            if (engine::Vector2::Distance({pressPosition.x, pressPosition.y}, touch.position) <
                static_cast<float>(MoveStep))
                onClick.Raise(x, y);
            break;
        case engine::TouchPhase::Moved: onTouchMove.Raise(x, y); break;
        case engine::TouchPhase::Stationary: onTouchHold.Raise(x, y); break;
        case engine::TouchPhase::Canceled: break;
        }
        return;
    }

    if (count > 1) {
        // The old list is taken out before the new one is built, since the pinch below needs both.
        std::optional<std::vector<MulTouchData>> previous = std::move(touches);
        touches.emplace();
        m_mulTouchLen = 0;
        bool moved = false;
        for (int i = 0; i < count; ++i) {
            const engine::Touch touch = engine::Input::GetTouch(i);
            // Lifted and cancelled touches are left out of the list and the count, while the
            // others keep their engine index: with touch 0 ended, the entries carry 1 and 2.
            if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) continue;
            ++m_mulTouchLen;
            touches->push_back({i, touch.position.x, touch.position.y});
            moved = moved || touch.phase == engine::TouchPhase::Moved;
        }
        // One remaining finger is no multi-touch, so nothing is raised; past this point the list
        // has at least two entries.
        if (m_mulTouchLen <= 1) return;
        if (!moved) {
            onMulTouchHold.Raise(m_mulTouchLen, *touches);
            return;
        }
        onMulTouchMove.Raise(m_mulTouchLen, *touches);
        // The size check protects the index 1 below. Without a scale listener nothing is computed,
        // so scaleDelta keeps its earlier value.
        if (previous && previous->size() > 1 && !onScale.IsEmpty()) {
            // Fingers going from 200 to 300 pixels apart give a change of 100 and a scale of 2;
            // moving together gives a negative value.
            const float change = Distance((*touches)[0], (*touches)[1]) - Distance((*previous)[0], (*previous)[1]);
            scaleDelta = change / kPinchPixelsPerScale;
            if (scaleDelta != 0.0f) onScale.Raise(scaleDelta);
        }
        return;
    }

    // No touch: this also closes single-touch gestures.
    if (m_mulTouchLen > 0) {
        // Zeroed before the raise, so listeners read a count of 0 and the next frame without
        // touches does not raise the end again.
        m_mulTouchLen = 0;
        onMulTouchEnd.Raise();
    }
}

// ---- Mouse ---------------------------------------------------------------------------------

void InputManager::GetMouseInput() {
    const engine::Vector3 position = engine::Input::MousePosition();
    const float x = position.x;
    const float y = position.y;
    if (engine::Input::GetMouseButtonDown(0)) {
        // Both the current and the last position start at the press point, so the first held frame
        // compares against it.
        m_mouseX = lastX = x;
        m_mouseY = lastY = y;
        pressPosition = position;
        onTouchBegin.Raise(x, y);
    } else if (engine::Input::GetMouseButtonUp(0)) {
        m_mouseX = x;
        m_mouseY = y;
        // Unlike a touch, the mouse raises click before touch end.
        if (engine::Vector2::Distance({x, y}, {pressPosition.x, pressPosition.y}) < static_cast<float>(MoveStep))
            onClick.Raise(x, y);
        // Moved up between the two raises: a click listener still reads the earlier last position,
        // a touch end listener reads the release point.
        lastX = x;
        lastY = y;
        onTouchEnd.Raise(x, y);
    } else if (engine::Input::GetMouseButton(0)) {
        // The stored position becomes the last one before it is overwritten. After a press at (10,
        // 10), a frame at (12, 10) raises move, and another at (12, 10) raises hold.
        lastX = m_mouseX;
        lastY = m_mouseY;
        m_mouseX = x;
        m_mouseY = y;
        if (x != lastX || y != lastY) onTouchMove.Raise(x, y);
        else onTouchHold.Raise(x, y);
    }

    const float wheel = engine::Input::GetAxis("Mouse ScrollWheel");
    // The wheel is read whether or not the button is down. Its axis value is passed on unscaled,
    // without the division used for a pinch.
    if (wheel != 0.0f) {
        scaleDelta = wheel;
        onScale.Raise(wheel);
    }
}

// ---- Keys ----------------------------------------------------------------------------------

void InputManager::OnGUI(const engine::KeyEvent* current) {
    if (!current) return;
    const engine::KeyCode key = current->key;
    if (key != engine::KeyCode::None) {
        lastKey = key;
        if (current->down) {
            // Platforms repeat down events while a key is held; only the first one counts.
            if (std::find(heldKeys.begin(), heldKeys.end(), key) == heldKeys.end()) {
                // Added before the raise, so a key down listener already finds the key in
                // HeldKeys().
                heldKeys.push_back(key);
                onKeyDown.Raise(key);
            }
        } else {
            // Raised before the key is erased, so a key up listener still finds it in HeldKeys().
            onKeyUp.Raise(key);
            if (auto it = std::find(heldKeys.begin(), heldKeys.end(), key); it != heldKeys.end()) heldKeys.erase(it);
        }
    }
    // Runs once per event, after the list is updated: with A held, pressing B reports A and B, and
    // releasing A then reports B alone.
    if (!heldKeys.empty()) onKeyHold.Raise(heldKeys);
}

} // namespace GameFramework
