#pragma once

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

/// Something attached to a scene object. The object owns its components.
class Component : public Object {
    ENGINE_TYPE("engine.Component")

public:
    GameObject* GetGameObject() const { return m_gameObject; }
    Transform* GetTransform() const;
    template <class T>
    T* GetComponent() const;

protected:
    void DestroyNow() override;

private:
    friend class GameObject;
    GameObject* m_gameObject = nullptr;
};

} // namespace engine
