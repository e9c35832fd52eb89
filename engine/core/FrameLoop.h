#pragma once

#include "engine/app/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHost.h"
#include "engine/time/Time.h"

#include <functional>

namespace engine {

class Behaviour;
class Object;
class Player;

/// Points of the frame where other systems hook in (animation, rendering, UI).
enum class FramePhase { Input, FixedUpdate, Animation, Render };

/// The running frame loop as the engine below the player reaches it: behaviours register with
/// it, objects are destroyed and routines run through it, and systems above the core hook into
/// its frame. The player (engine/player) is the one loop; while it is current, the static
/// facades (Time, Input, Application, Screen) read its state.
class FrameLoop : public RoutineHost {
public:
    static FrameLoop* Current();

    virtual bool IsInFrame() const = 0;
    virtual bool IsMainThread() const = 0;

    // Hooks
    virtual int AddFrameHook(FramePhase phase, std::function<void()> fn) = 0;
    virtual void RemoveFrameHook(int id) = 0;
    /// Runs when the loop is destroyed, before the scenes go (workers join here).
    virtual void AddShutdownHook(std::function<void()> fn) = 0;
    /// Runs when the loop is destroyed, after its scenes are gone.
    virtual void AddTeardownHook(std::function<void()> fn) = 0;

    // State behind the static facades
    virtual Time::State& GetTimeState() = 0;
    virtual Application::State& GetApplicationState() = 0;
    virtual Screen::State& GetScreenState() = 0;
    virtual Input::State& GetInputState() = 0;
    virtual SceneManager::State& GetSceneState() = 0;

    // Behaviours, destruction and routines
    virtual void RegisterBehaviour(Behaviour* b) = 0;
    virtual void UnregisterBehaviour(Behaviour* b) = 0;
    /// Puts a registered behaviour in the live list when it is active and enabled, takes it
    /// out otherwise.
    virtual void SyncLive(Behaviour* b) = 0;
    virtual void ScheduleDestroy(Object* obj, float delaySeconds) = 0;
    virtual RoutineHandle StartRoutine(Behaviour* host, Routine routine) = 0;
    virtual void StopRoutine(const RoutineHandle& handle) = 0;
    virtual void StopRoutinesOf(const Behaviour* host) = 0;

    // The clock routines read: the Time facade's
    double ScaledNow() const override;
    double RealNow() const override;
    int FrameNow() const override;

protected:
    FrameLoop() = default;

private:
    friend class Player;
    /// Guards the current place: taking it, giving it up and posting to it.
    static std::mutex& CurrentMutex();
    /// With CurrentMutex held: makes `loop` current (null: none) and attaches its clock, input,
    /// application and screen state to the static facades.
    static void SetCurrent(FrameLoop* loop);
};

} // namespace engine
