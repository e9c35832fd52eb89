#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {

/// A scene light: colour and intensity (data headless; the renderer reads them).
class Light : public Behaviour {
    ENGINE_TYPE("engine.Light")

public:
    const Color& GetColor() const { return color; }
    void SetColor(const Color& c) { color = c; }
    float GetIntensity() const { return intensity; }
    void SetIntensity(float value) { intensity = value; }

    Color color{1, 1, 1, 1};
    float intensity = 1.0f;
};

} // namespace engine
