#pragma once

#include "framework/kernel/Any.h"
#include "framework/kernel/GameFrameModule.h"

#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>

namespace GameFramework {

/// The static host of the run's framework modules: creates a module on first request, keeps all of
/// them ordered by descending priority, ticks them in that order and shuts them down in reverse.
/// Callers always reach a module through GetModule. Every member is defined in the kernel; the
/// operations that drive the subsystems above it (the classic resource tick, Shutdown, the
/// process-wide operations) run the kernel's part, then the part the start-up chain installed in
/// GameFrameStartup (none in a program of the kernel alone).
class GameFrameEntry {
public:
    static inline std::string GameMenuSceneName;   ///< scene of a collection's menu
    static inline bool IsGoGameMenu = false;       ///< the next scene load goes to the menu
    /// Invoked at the very end of Shutdown.
    static inline std::vector<std::function<void()>> disposableActions;
    static inline int EnterHomeCount = 0;

    // Modules
    /// The module of type T, created and inserted by priority when absent.
    template <class T>
    static T* GetModule() {
        return dynamic_cast<T*>(FindOrCreateModule(T::StaticTypeName()));
    }
    /// The module of type T, or null; never creates. Refuses types as GetModule does.
    template <class T>
    static T* HaveModule() {
        return dynamic_cast<T*>(FindModule(T::StaticTypeName()));
    }
    /// Removes the module of type T and shuts it down when initialised. Refuses types as GetModule does.
    template <class T>
    static void ShutdownModule() {
        ShutdownModuleByName(T::StaticTypeName());
    }
    /// Every module, in list order.
    static std::deque<GameFrameModule*> GetAllModule();
    /// Stores the callback in the module, then calls its Init with `args`.
    static void Initialize(GameFrameModule* module, std::function<void()> callback, const ObjectArray& args = {});

    // Frame drive
    static void Start();
    static void Update(float elapseSeconds, float realElapseSeconds);
    static void LateUpdate();
    /// Ticks only the classic resource module (classic back end, after Start).
    static void ResourcesModuleUpdate(float elapseSeconds, float realElapseSeconds);
    static void Shutdown();
    static bool IsStarted() { return Host().started; }

    // Process-wide operations
    static void CommonSettings();
    static void StartGame(const std::string& appName, const std::string& menuSceneName);
    static void StartOtherEngineGame(int engineType, const std::string& gameName);
    static void BackToGameGameMenu();
    static void EnterHomeUI();

    // Pause
    /// With `changeTimeScale` the global time scale becomes 0 (pause) or 1 (resume); then, when
    /// the pause arbiter is active, it takes the request as an active trigger's.
    static void PauseGame(bool pause, bool changeTimeScale);
    /// Whether the pause arbiter holds the game paused.
    static bool IsPauseGame();
    /// The pause arbiter sits above the module host: it hands over how to reach it when it is
    /// first created. Until then PauseGame only sets the time scale and IsPauseGame is false.
    static void SetPauseArbiter(std::function<void(bool pause)> requestPause, std::function<bool()> isPaused);

    /// Name of the collection's loader scene.
    static constexpr std::string_view LoaderSceneName = "GameFrameworkLoad";

private:
    static GameFrameModule* FindOrCreateModule(std::string_view fullName);
    static GameFrameModule* FindModule(std::string_view fullName);
    static void ShutdownModuleByName(std::string_view fullName);
    /// Shuts every module down in reverse order and empties the host.
    static void ShutdownAllModules();
    /// Resolves a module type name; throws for names outside the framework or without a class.
    static std::string GetModuleType(std::string_view fullName);

    /// The modules and their state, owned by the run's services object: a new run starts
    /// without modules, and the modules of a run die with it.
    struct ModuleHost {
        std::list<std::unique_ptr<GameFrameModule>> modules;
        bool started = false;
        std::function<void(bool)> pauseRequest;
        std::function<bool()> pauseQuery;
    };
    static ModuleHost& Host();
};

} // namespace GameFramework
