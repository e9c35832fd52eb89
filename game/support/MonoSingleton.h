#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "game/support/TypeNames.h"

#include <string>

namespace MVR {

/// A component singleton: the first read of `I()` makes a scene object named after the class
/// with one `T` on it, kept across scene changes. Once any `T` is destroyed, `I()` answers
/// null for the rest of the process.
template <class T>
class MonoSingleton : public engine::Behaviour {
public:
    static T* I() {
        if (_Destroyed) return nullptr;
        if (!_Created) {
            engine::GameObject* go = engine::GameObject::Create(Proj_ylm::TypeSimpleName<T>());
            T* component = go->AddComponent<T>();
            _Instance = component;
            engine::SceneManager::DontDestroyOnLoad(go);
            _Created = true;
        }
        return _Instance.Get();
    }

    /// Destroys the instance's object; `I()` answers null from then on.
    static void ReleaseInstance() {
        if (T* instance = _Instance.Get()) engine::Object::Destroy(instance->GetGameObject());
    }

    virtual void Dispose() {}

protected:
    void Awake() override {
        if (!_Instance.Get()) _Instance = static_cast<T*>(this);
        engine::SceneManager::DontDestroyOnLoad(GetGameObject());
    }
    void OnDestroy() override {
        _Destroyed = true;
        _Instance.Reset();
    }
    void OnApplicationQuit() override { ReleaseInstance(); }

private:
    static inline engine::Ref<T> _Instance;
    static inline bool _Destroyed = false;
    static inline bool _Created = false;
};

} // namespace MVR
