#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <map>
#include <string>

namespace GameFramework {

/// Named access to the outlets of any scene object that is not bound to a UIObject.
class OutletObjects {
public:
    explicit OutletObjects(engine::GameObject* owner);

    /// The outlet object, or null with the warning naming the owner and the name.
    engine::GameObject* GetSceneObject(const std::string& name) const;
    template <class T>
    T* GetComponen(const std::string& name) const {
        engine::GameObject* go = GetSceneObject(name);
        return go ? go->GetComponent<T>() : nullptr;
    }
    void Dispose();

private:
    std::string m_ownerName;
    std::map<std::string, engine::Ref<engine::GameObject>, std::less<>> m_objects;
};

} // namespace GameFramework
