#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

void RegisterEngineTypes();

/// Limits the maskable graphics below it to the shape of the graphic on its own object.
class Mask : public Behaviour {
    ENGINE_TYPE("engine.Mask")

public:
    bool GetShowMaskGraphic() const { return m_showMaskGraphic; }
    void SetShowMaskGraphic(bool on) { m_showMaskGraphic = on; }
    /// Enabled on an active object with a graphic to mask by.
    bool MaskEnabled() const;
    bool IsActive() const { return MaskEnabled(); }

private:
    friend void RegisterUiTypes();
    bool m_showMaskGraphic = true;
};

} // namespace engine
