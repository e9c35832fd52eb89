#pragma once

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

#include <cstdint>

namespace engine {

/// A component the player calls every frame. Lifecycle, in the order the player calls it:
/// Awake (at creation, or first activation), OnEnable, Start (before the first Update),
/// FixedUpdate, Update, LateUpdate, OnDisable, OnDestroy; plus the application events.
class Behaviour : public Component {
    ENGINE_TYPE("engine.Behaviour")

public:
    ~Behaviour() override;

    // Enable state
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Routines (stopped when the object is deactivated or destroyed)
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    void DestroyNow() override;

private:
    friend class GameObject;
    friend class Player;
    /// Brings the callbacks in line with the current enable and activity state.
    void RefreshActivity();

    bool m_enabled = true;
    bool m_awoken = false;
    bool m_enabledCalled = false;  ///< OnEnable ran without a matching OnDisable
    bool m_started = false;
    bool m_destroyed = false;
    bool m_live = false;            ///< in the player's list of active and enabled behaviours
    std::uint8_t m_frameCallbacks = 0;  ///< FrameCallbacks bits of the class, read at registration
    std::uint64_t m_playerOrder = 0;  ///< registration order with the player; 0: not registered
};

} // namespace engine
