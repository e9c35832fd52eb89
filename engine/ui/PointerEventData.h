#pragma once

#include "engine/math/Vector2.h"

namespace engine {

class BaseRaycaster;
class GameObject;

/// A pointer as the UI's hit tests see it.
struct PointerEventData {
    Vector2 position;  ///< screen pixels, origin bottom-left
};

/// One UI element a hit test found under a pointer.
struct RaycastResult {
    GameObject* gameObject = nullptr;  ///< the element hit
    BaseRaycaster* module = nullptr;   ///< the raycaster that found it
    float distance = 0.0f;
};

} // namespace engine
