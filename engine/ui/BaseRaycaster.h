#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/PointerEventData.h"

#include <vector>

namespace engine {

/// A hit test of the UI under a pointer. Enabled raycasters of active objects take part in the
/// event system's hit tests. Until the UI's graphics exist the base class finds nothing.
class BaseRaycaster : public Behaviour {
    ENGINE_TYPE("engine.BaseRaycaster")

public:
    /// Appends what lies under the pointer to `results`.
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results);

    /// Every raycaster that is active and enabled now, in the order they were enabled, written
    /// into `out` (cleared first).
    static void AllRaycasters(std::vector<BaseRaycaster*>& out);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
