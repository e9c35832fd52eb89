#pragma once

#include "game/data/hub/GameState.h"
#include "game/data/save/BoolSaved.h"
#include "game/data/save/IntSaved.h"

#include <map>
#include <memory>
#include <optional>

namespace GameFramework {
class EffectModule;
class FsmManager;
class InputManager;
class LangModule;
class MineGameLogicModule;
class TimeModule;
class UIModule;
} // namespace GameFramework

namespace Proj_ylm {

class AudioDefine;
class ConfigMgr;
class IGameLauncher;
class MVRADHelper;
class MVRGameDataManage;
class MVRGameStateMananger;
class MVRLoaclDataManager;
class MVRPoolTool;
class OnlineDataConfig;
class RedDotCtr;

/// The game's static hub: every game component reaches the framework modules and the game's
/// managers through it, and the start gate enters the game once all four start steps are done.
/// Main thread.
class MVRModule {
public:
    /// The start steps, in gate order.
    enum class MVRStartModule : int {
        LoadingUI = 0,    ///< the loading screen was created
        Procedure = 1,    ///< the start procedure's scene has loaded
        LoadData = 2,     ///< the saved record is loaded and parsed
        AssetBundle = 3,  ///< the pre-load procedure was entered
    };

    MVRModule() = delete;

    // Framework modules (made and registered by the module host when absent)
    static GameFramework::UIModule* UI();
    static GameFramework::TimeModule* Time();
    static GameFramework::LangModule* Lang();
    static GameFramework::MineGameLogicModule* MineGame();
    static GameFramework::FsmManager* Fsm();
    /// Looked up again whenever the cached one is gone.
    static GameFramework::InputManager* Input();
    /// Looked up on every call.
    static GameFramework::EffectModule* Effect();

    // The game's managers
    static ConfigMgr* Config();
    static AudioDefine* Audio();
    /// The save manager once its OnInit ran; null before (and then looked up again next time).
    static MVRLoaclDataManager* LocalData();
    /// A saved value of the record, or 0 / false while there is no record.
    static int SavedInt(IntSaved id);
    static bool SavedFlag(BoolSaved id);
    /// Sets a saved value of the record; nothing while there is no record.
    static void SaveInt(IntSaved id, int value);
    static void SaveFlag(BoolSaved id, bool value);
    static OnlineDataConfig* OnlineData();
    static MVRGameDataManage* GameData();
    static MVRADHelper* ADHelper();
    static MVRGameStateMananger* GameState();
    static MVRPoolTool* PoolTool();
    static RedDotCtr* RedDot();

    // Start gate
    /// Marks `step` done; answers whether the game has been entered (now or earlier). The call
    /// that completes the gate starts the state manager, then the launcher.
    static bool EneterGame(MVRStartModule step);
    /// Frame tick of the start procedure: ticks the game data once the game is entered.
    static void Updata(float elapseSeconds, float realElapseSeconds);
    /// Forgets the cached modules and the gate (the game managers stay).
    static void OnDispose();
    /// The launcher the gate starts; set by the game core at start.
    static void SetGameLauncher(IGameLauncher* launcher);
    /// Drops every cached object and the gate; the end of the run that set them calls it.
    static void Release();

    /// True once the gate has opened.
    static inline bool isEneterGame = false;

private:
    static inline std::optional<std::map<MVRStartModule, bool>> startSteps;
    static inline IGameLauncher* s_launcher = nullptr;
};

/// The name of a start step ("LoadingUI", ...).
const char* NameOf(MVRModule::MVRStartModule step);

} // namespace Proj_ylm
