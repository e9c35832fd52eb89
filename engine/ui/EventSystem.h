#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/PointerEventData.h"

#include <vector>

namespace engine {

/// The UI's event system: hit tests pointers through every enabled raycaster. Pointer events
/// (enter, down, click, ...) join when the UI exists.
class EventSystem : public Behaviour {
    ENGINE_TYPE("engine.EventSystem")

public:
    /// The most recently enabled event system that is still enabled, or null.
    static EventSystem* Current();

    /// Replaces `results` with everything the enabled raycasters find under the pointer,
    /// nearest first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
