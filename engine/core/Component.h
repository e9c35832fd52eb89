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

    /// Called on a copy made by GameObject::Instantiate after its registered scalar fields were
    /// copied from `original`, for state those fields do not carry (lists, references).
    virtual void CopiedFrom(const Component& /*original*/) {}

protected:
    void DestroyNow() override;

private:
    friend class GameObject;
    GameObject* m_gameObject = nullptr;
};

} // namespace engine
