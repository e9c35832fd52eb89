#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

/// Root of a UI tree. Its hit test is the raycaster on the same object; layout, sorting and
/// drawing join when the UI exists.
class Canvas : public Behaviour {
    ENGINE_TYPE("engine.Canvas")
};

} // namespace engine
