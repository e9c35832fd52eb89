#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstddef>
#include <type_traits>
#include <vector>

namespace GameFramework {

/// Guarded creation and destruction of engine objects: a missing object gives null or does
/// nothing. Clones are made by GameObject::Instantiate, so only components the type registry
/// can create are copied. Main thread.
class GlobalEngineAPI {
public:
    GlobalEngineAPI() = delete;

    // Destruction
    /// Destroys `obj` at the end of the frame; nothing for null.
    static void Destroy(engine::Object* obj) { Destroy(obj, 0.0f); }
    /// Destroys `obj` once `delaySeconds` of scaled time have passed; nothing for null.
    static void Destroy(engine::Object* obj, float delaySeconds) {
        if (obj) engine::Object::Destroy(obj, delaySeconds);
    }

    // Creation
    /// A clone of `original` (with its descendants) at the root of the active scene, or null.
    static engine::GameObject* Instantiate(const engine::GameObject* original) {
        return original ? engine::GameObject::Instantiate(*original) : nullptr;
    }
    /// A clone of a component's object, answered as the matching component of the clone; null
    /// when the original is missing or its type was not copied.
    template <class T>
        requires std::is_base_of_v<engine::Component, T>
    static T* Instantiate(const T* original) {
        if (!original || !original->GetGameObject()) return nullptr;
        const std::vector<T*> ofType = original->GetGameObject()->template GetComponents<T>();
        std::size_t index = 0;
        while (index < ofType.size() && ofType[index] != original) ++index;
        engine::GameObject* clone = engine::GameObject::Instantiate(*original->GetGameObject());
        const std::vector<T*> cloned = clone->template GetComponents<T>();
        return index < cloned.size() ? cloned[index] : nullptr;
    }
    /// As Instantiate, with the clone placed at a world position and rotation.
    template <class T>
        requires(std::is_base_of_v<engine::Component, T> || std::is_same_v<T, engine::GameObject>)
    static T* Instantiate(const T* original, const engine::Vector3& position, const engine::Quaternion& rotation) {
        T* clone = Instantiate(original);
        if (!clone) return nullptr;
        engine::Transform* node = clone->GetTransform();
        node->SetPosition(position);
        node->SetRotation(rotation);
        return clone;
    }
};

} // namespace GameFramework
