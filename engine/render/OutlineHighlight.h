#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {

/// Draws an outline of its object's meshes in a colour while highlighted (data headless).
class OutlineHighlight : public Behaviour {
    ENGINE_TYPE("engine.OutlineHighlight")

public:
    bool IsHighlighted() const { return m_on; }
    void SetHighlighted(bool on) { m_on = on; }
    const Color& GetOutlineColor() const { return m_color; }
    void SetOutlineColor(const Color& c) { m_color = c; }

private:
    bool m_on = false;
    Color m_color{1, 1, 1, 1};
};

} // namespace engine
