#pragma once

#include "engine/core/Behaviour.h"

#include <functional>

namespace GameFramework {

/// Turns a press on the object's collider into the configured event.
class ModelClick : public engine::Behaviour {
    ENGINE_TYPE("GameFramework.ModelClick")

public:
    std::function<void()> clickEvent;
    bool needCheck = true;  ///< ignore presses over the UI

    /// The engine's press on the object's collider (also sent for touches).
    void OnMouseDown();
};

} // namespace GameFramework
