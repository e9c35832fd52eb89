/*
 * Keeps a behaviour's callbacks in step with its enable flag and its object's activity. SetEnabled
 * and the object's own activity changes both lead to RefreshActivity, which compares the wanted
 * state with flags that record what has already run. DestroyNow closes an open OnEnable before the
 * component is freed. Routines are handed to the current frame loop.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/HierarchyVersion.h"
#include "engine/log/Debug.h"
#include "engine/log/Guarded.h"

namespace engine {

Behaviour::~Behaviour() {
    // Reached without DestroyNow only when a whole scene is torn down.
    if (FrameLoop* p = FrameLoop::Current()) {
        p->StopRoutinesOf(this);
        if (m_playerOrder != 0) p->UnregisterBehaviour(this);
    }
}

void Behaviour::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    BumpHierarchyVersion(GetTransform());
    RefreshActivity();
}

bool Behaviour::IsActiveAndEnabled() const {
    return m_enabled && !m_destroyed && GetGameObject() && GetGameObject()->ActiveInHierarchy();
}

void Behaviour::RefreshActivity() {
    GameObject* go = GetGameObject();
    if (!go || m_destroyed) return;
    // The player's live list follows the state before each callback and after the last one,
    // whatever the callbacks change.
    auto sync = [this] {
        if (FrameLoop* p = FrameLoop::Current(); p && m_playerOrder != 0) p->SyncLive(this);
    };
    struct AtExit {
        decltype(sync)& fn;
        ~AtExit() { fn(); }
    } atExit{sync};
    sync();
    if (go->ActiveInHierarchy() && !m_awoken) {
        // Set before the call, so that Awake changing the enable state, which re-enters this
        // method, cannot run Awake again.
        m_awoken = true;
        Guarded([this] { Awake(); });
        if (m_destroyed) return;
        sync();
    }
    // Read after Awake, which may have changed the flag: a disabled behaviour on an active object
    // gets Awake but no OnEnable.
    bool on = m_awoken && IsActiveAndEnabled();
    if (on && !m_enabledCalled) {
        m_enabledCalled = true;
        Guarded([this] { OnEnable(); });
    } else if (!on && m_enabledCalled) {
        m_enabledCalled = false;
        Guarded([this] { OnDisable(); });
    }
    // Tests the object, not the behaviour: disabling only the component leaves its routines
    // running.
    if (!go->ActiveInHierarchy()) StopAllRoutines();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    FrameLoop* p = FrameLoop::Current();
    if (!p) throw std::logic_error("routines need a running player");
    return p->StartRoutine(this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
    if (FrameLoop* p = FrameLoop::Current()) p->StopRoutine(handle);
}

void Behaviour::StopAllRoutines() {
    if (FrameLoop* p = FrameLoop::Current()) p->StopRoutinesOf(this);
}

void Behaviour::DestroyNow() {
    if (!m_destroyed) {
        if (m_enabledCalled) {
            m_enabledCalled = false;
            Guarded([this] { OnDisable(); });
        }
        // Set between the two callbacks: from here RefreshActivity returns at once, so OnDestroy
        // cannot bring OnEnable back.
        m_destroyed = true;
        if (m_awoken) Guarded([this] { OnDestroy(); });
        StopAllRoutines();
        if (FrameLoop* p = FrameLoop::Current()) p->UnregisterBehaviour(this);
    }
    Component::DestroyNow();
}

} // namespace engine
