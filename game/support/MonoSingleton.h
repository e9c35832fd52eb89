#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/player/Player.h"
#include "game/support/TypeNames.h"

#include <string>

namespace MVR {

/// A component singleton: the first read of `I()` makes a scene object named after the class
/// with one `T` on it, kept across scene changes. Once any `T` is destroyed, `I()` answers
/// null for the rest of the run; a run ends with its player, and the next player's run starts
/// without an instance.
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
            WatchRunEnd();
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
        WatchRunEnd();
    }
    void OnDestroy() override {
        // The objects a player tears down at its end do not end the singleton of the next run.
        if (!_RunEnding) _Destroyed = true;
        _Instance.Reset();
    }
    void OnApplicationQuit() override { ReleaseInstance(); }

private:
    /// Forgets the singleton when the current player shuts down.
    static void WatchRunEnd() {
        engine::Player* player = engine::Player::Current();
        if (_Watching || !player) return;
        _Watching = true;
        _RunEnding = false;
        player->AddShutdownHook([] {
            _Watching = false;
            _RunEnding = true;
            _Destroyed = false;
            _Created = false;
        });
    }

    static inline engine::Ref<T> _Instance;
    static inline bool _Destroyed = false;
    static inline bool _Created = false;
    static inline bool _Watching = false;   ///< a shutdown hook of the current player is set
    static inline bool _RunEnding = false;  ///< the player that ran the last instance has shut down
};

} // namespace MVR
