#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEventData.h"

#include <map>
#include <vector>

namespace engine {

class GameObject;
void RegisterEngineTypes();

/// The UI's event system. Hit tests pointers through every enabled raycaster and, once per
/// frame (its Update), turns the engine's input into pointer events: touches when there are
/// any, else the left mouse button. Events: enter, exit, move, down, up, click,
/// potential drag, begin drag, drag, end drag, drop and scroll; plus the selection's select,
/// deselect and update-selected.
class EventSystem : public Behaviour {
    ENGINE_TYPE("engine.EventSystem")

public:
    /// Movement in pixels from the press before a drag begins.
    static constexpr float DefaultDragThreshold = 10.0f;

    /// The most recently enabled event system that is still enabled, or null.
    static EventSystem* Current();

    /// Replaces `results` with everything the enabled raycasters find under the pointer,
    /// topmost first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;

    // Selection
    GameObject* GetCurrentSelectedGameObject() const { return m_selected.Get(); }
    /// Sends deselect to the old and select to the new object.
    void SetSelectedGameObject(GameObject* go);

    // Pointers
    int GetPixelDragThreshold() const { return m_dragThreshold; }
    void SetPixelDragThreshold(int pixels) { m_dragThreshold = pixels; }
    /// Whether a pointer (any, or `pointerId`) is over a UI object now.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    /// One pointer's state for this frame: moves, presses and releases it.
    void ProcessPointer(int pointerId, const Vector2& position, bool pressed, bool released, bool hoverWhenUp);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    friend void RegisterUiTypes();
    PointerEventData& PointerData(int pointerId, const Vector2& position);
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);
    void ProcessPress(PointerEventData& data, GameObject* current);
    void ProcessRelease(PointerEventData& data, GameObject* current);
    void ProcessDrag(PointerEventData& data);

    Ref<GameObject> m_selected;
    int m_dragThreshold = static_cast<int>(DefaultDragThreshold);
    std::map<int, PointerEventData> m_pointers;
};

} // namespace engine
