#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {

class BaseRaycaster;
class GameObject;

/// One UI element a hit test found under a pointer. The sort keys order hits across
/// raycasters: higher sorting layer, then higher sorting order, then higher depth (drawn
/// later) first; then nearer.
struct RaycastResult {
    GameObject* gameObject = nullptr;  ///< the element hit; valid while the hit test's frame lasts
    BaseRaycaster* module = nullptr;   ///< the raycaster that found it
    float distance = 0.0f;
    int depth = 0;          ///< draw position under its canvas
    int sortingLayer = 0;   ///< draw position of the canvas's sorting layer
    int sortingOrder = 0;   ///< the canvas's sorting order
    Vector2 screenPosition;
    Vector3 worldPosition;
    bool IsValid() const { return gameObject != nullptr && module != nullptr; }
};

enum class InputButton { Left = 0, Right = 1, Middle = 2 };

/// A pointer (a finger or the mouse) as the UI's hit tests and events see it. Screen pixels,
/// origin bottom-left.
struct PointerEventData {
    Vector2 position;
    Vector2 delta;          ///< movement since the last frame
    Vector2 pressPosition;  ///< where the pointer went down
    Vector2 scrollDelta;
    int pointerId = -1;     ///< finger id; -1 for the left mouse button
    InputButton button = InputButton::Left;
    float clickTime = 0.0f;  ///< unscaled time of the last click
    int clickCount = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    bool used = false;      ///< a handler consumed the event

    Ref<GameObject> pointerEnter;     ///< the object the pointer is over (entered last)
    Ref<GameObject> pointerPress;     ///< the object that took the press (its click target)
    Ref<GameObject> rawPointerPress;  ///< the object hit at the press, handler or not
    Ref<GameObject> pointerDrag;      ///< the object that takes drag events
    Ref<GameObject> lastPress;
    std::vector<Ref<GameObject>> hovered;  ///< objects that received enter and no exit yet
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
    void Use() { used = true; }
};

} // namespace engine
