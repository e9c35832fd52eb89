#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

void RegisterEngineTypes();

/// A camera's projection settings. Nothing renders yet; components that fit the view to the
/// screen read and change these.
class Camera : public Behaviour {
    ENGINE_TYPE("engine.Camera")

public:
    // Projection
    bool IsOrthographic() const { return m_orthographic; }
    void SetOrthographic(bool orthographic) { m_orthographic = orthographic; }
    /// Half the view's height in world units, for an orthographic camera.
    float GetOrthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float size) { m_orthographicSize = size; }
    /// Vertical field of view in degrees, for a perspective camera.
    float GetFieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }

private:
    friend void RegisterEngineTypes();
    bool m_orthographic = false;
    float m_orthographicSize = 5.0f;
    float m_fieldOfView = 60.0f;
};

} // namespace engine
