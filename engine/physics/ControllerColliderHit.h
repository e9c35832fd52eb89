#pragma once

#include "engine/math/Vector3.h"

namespace engine {

class CharacterController;
class Collider;
class GameObject;

/// One contact of a character controller's move with another collider.
struct ControllerColliderHit {
    CharacterController* controller = nullptr;  ///< the controller that moved
    Collider* collider = nullptr;               ///< what it touched
    GameObject* gameObject = nullptr;           ///< the object of `collider`
    Vector3 point;                              ///< contact point, world space
    Vector3 normal;                             ///< surface normal at the point, towards the controller
    Vector3 moveDirection;                      ///< unit direction of the move part that hit
    float moveLength = 0.0f;                    ///< length of that move part, metres
};

} // namespace engine
