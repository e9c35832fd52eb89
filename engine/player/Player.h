#pragma once

#include "engine/app/Application.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/routine/Routine.h"
#include "engine/time/Time.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class Behaviour;
class Object;

/// Options of a player.
struct PlayerSettings {
    float frameSeconds = 1.0f / 60.0f;  ///< real seconds of one headless frame
    RuntimePlatform platform = RuntimePlatform::Android;
    std::string dataPath;               ///< install folder; default: the working folder
    std::string persistentDataPath;     ///< save folder; default: the working folder + "/persistent"
    Screen::State screen;
};

/// The engine's main loop and owner of the world: scenes, clocks, input, routines and the
/// main-thread queue. One player is current at a time; the engine below reaches it as the
/// current FrameLoop, and the static facades (Time, Input, Application, SceneManager) read it.
///
/// Frame order of Step, the only place where lifecycle hooks are called:
///   input -> fixed steps -> Start of new behaviours -> Update -> posts from other threads
///   (worker results) -> resumed routines and awaits -> main-thread posts -> animation
///   -> LateUpdate -> render -> audio mix -> end-of-frame waits -> deferred destruction (and
///   pending scene loads).
/// Worker results run before the routines resume, so a wait sees a result posted before a
/// frame in that same frame instead of one frame later.
class Player : public FrameLoop {
public:
    explicit Player(PlayerSettings settings = {});
    ~Player() override;
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    static Player* Current();

    // Running
    /// One frame of the configured length.
    void Step();
    /// One frame of `realSeconds` real time.
    void Step(float realSeconds);
    void Run(int frames);
    /// Steps until `done` answers true (checked after each frame) or `maxFrames` ran; answers `done()`.
    bool RunUntil(const std::function<bool()>& done, int maxFrames);
    bool IsInFrame() const override { return m_inFrame; }
    const PlayerSettings& Settings() const { return m_settings; }

    // Threads
    /// Runs `fn` on the main thread in the next post phase (from another thread: before the next
    /// resume of routines). Any thread.
    void Post(std::function<void()> fn) override;
    bool IsMainThread() const override { return std::this_thread::get_id() == m_mainThread; }
    std::thread::id MainThreadId() const { return m_mainThread; }

    // Application events (delivered at once to every behaviour)
    void SetFocus(bool hasFocus);
    void SetPause(bool paused);
    /// Sends OnApplicationQuit to every behaviour once.
    void Quit();
    bool HasQuit() const { return m_quitSent; }

    // Input and hooks
    void SetInputSource(std::shared_ptr<InputSource> source);
    int AddFrameHook(FramePhase phase, std::function<void()> fn) override;
    void RemoveFrameHook(int id) override;
    /// Runs when the player is destroyed, before the scenes go (workers join here).
    void AddShutdownHook(std::function<void()> fn) override;
    /// Runs when the player is destroyed, after its scenes are gone and before the player is
    /// (what the objects reached in their destruction is torn down here).
    void AddTeardownHook(std::function<void()> fn) override;

    // State behind the static facades
    Time::State& GetTimeState() override { return m_time; }
    Application::State& GetApplicationState() override { return m_app; }
    Screen::State& GetScreenState() override { return m_screen; }
    Input::State& GetInputState() override { return m_input; }
    SceneManager::State& GetSceneState() override { return m_scenes; }

    // Engine internals
    void RegisterBehaviour(Behaviour* b) override;
    void UnregisterBehaviour(Behaviour* b) override;
    /// Puts a registered behaviour in the live list when it is active and enabled, takes it
    /// out otherwise; the frame's passes visit only the live list.
    void SyncLive(Behaviour* b) override;
    void ScheduleDestroy(Object* obj, float delaySeconds) override;
    void AddWait(WaitEntry entry) override;
    RoutineHandle StartRoutine(Behaviour* host, Routine routine) override;
    void StopRoutine(const RoutineHandle& handle) override;
    void StopRoutinesOf(const Behaviour* host) override;
    int BehaviourCount() const { return m_registered; }
    /// Registered behaviours that are active and enabled.
    int LiveBehaviourCount() const { return static_cast<int>(m_live.size()); }

private:
    struct RunningRoutine {
        std::shared_ptr<RoutineState> state;
        const Behaviour* host;
        Routine routine;
    };
    struct PendingDestroy {
        std::shared_ptr<ObjectLife> life;
        double at;  ///< scaled time; 0 for this frame's end
    };
    struct LiveEntry {
        std::uint64_t order;  ///< registration order: the passes visit in this order
        Behaviour* behaviour;
    };
    struct FrameHook {
        int id;
        FramePhase phase;
        std::function<void()> fn;
    };

    void AdvanceClock(float realSeconds);
    void RunHooks(FramePhase phase);
    void StartNewBehaviours();
    template <class Fn>
    void ForEachLiveBehaviour(Fn&& fn);
    template <class Fn>
    void ForEachIn(std::vector<LiveEntry>& list, Fn&& fn);
    /// Puts a behaviour in (or takes it out of) the live list and the pass lists it belongs to.
    void PlaceLive(Behaviour* b, bool live);
    /// Inserts or erases one entry of a list kept in registration order.
    void Place(std::vector<LiveEntry>& list, Behaviour* b, bool in);
    void ResumeWaits(bool endOfFrame);
    /// Asks an Until wait's condition; a throwing condition counts as ready with its error.
    static bool Ready(const WaitEntry& e);
    void Resume(const WaitEntry& e);
    void AfterResume(const std::shared_ptr<RoutineState>& state);
    /// Runs the queued posts; with `fromOtherThreadsOnly`, only those posted off the main thread.
    void DrainPosts(bool fromOtherThreadsOnly);
    void ProcessDestroys();

    PlayerSettings m_settings;
    std::thread::id m_mainThread;
    bool m_inFrame = false;
    bool m_quitSent = false;
    Time::State m_time;
    Application::State m_app;
    Screen::State m_screen;
    Input::State m_input;
    SceneManager::State m_scenes;

    // The active and enabled behaviours, by registration order; inactive ones cost a frame
    // nothing. Each pass walks only its own part of them: those still to start, and those whose
    // class overrides FixedUpdate, Update or LateUpdate. The version changes with every
    // insertion or removal in any of the lists, so a pass in progress finds its place again.
    std::vector<LiveEntry> m_live;
    std::vector<LiveEntry> m_awaitingStart;
    std::vector<LiveEntry> m_fixedUpdates;
    std::vector<LiveEntry> m_updates;
    std::vector<LiveEntry> m_lateUpdates;
    std::uint64_t m_liveVersion = 0;
    std::uint64_t m_nextOrder = 1;
    int m_registered = 0;
    std::vector<WaitEntry> m_waits;
    std::vector<WaitEntry> m_endOfFrameWaits;
    std::vector<RunningRoutine> m_routines;
    int m_nextRoutineId = 1;
    std::vector<PendingDestroy> m_destroys;
    std::vector<FrameHook> m_hooks;
    int m_nextHookId = 1;
    std::vector<std::function<void()>> m_shutdownHooks;
    std::vector<std::function<void()>> m_teardownHooks;

    std::mutex m_postMutex;
    struct QueuedPost {
        std::function<void()> fn;
        bool fromOtherThread = false;
    };
    std::vector<QueuedPost> m_posts;
};

} // namespace engine
