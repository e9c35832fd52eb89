// The module host's operations that drive the subsystems above the kernel: the kernel's part of
// each, then the part the boot installed (GameFrameStartup).
#include "framework/kernel/GameFrameEntry.h"

#include "engine/time/Time.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/GameFrameStartup.h"
#include "framework/kernel/InputManager.h"
#include "framework/kernel/SdkServices.h"

namespace GameFramework {

// ---- Frame drive ---------------------------------------------------------------------------

void GameFrameEntry::ResourcesModuleUpdate(float elapseSeconds, float realElapseSeconds) {
    // Calls before Start are dropped here, so the installed tick runs only on a started host.
    if (!Host().started) return;
    // The emptiness test is required: calling an empty std::function throws
    // std::bad_function_call. Binding by reference avoids copying the function on each tick.
    if (auto& tick = GameFrameStartup::Installed().resourcesModuleUpdate) tick(elapseSeconds, realElapseSeconds);
}

void GameFrameEntry::Shutdown() {
    // The modules go down first, before input, permissions and the installed reset.
    ShutdownAllModules();
    InputManager::Instance()->Shutdown();
    SdkServices::Get().PermissionShutdown();
    if (auto& reset = GameFrameStartup::Installed().shutdown) reset();
    // The loop walks a copy, so an action may add to or clear disposableActions without
    // invalidating the iteration; one added meanwhile does not run in this pass.
    auto actions = disposableActions;
    for (auto& a : actions)
        if (a) a();
}

// ---- Process-wide operations ---------------------------------------------------------------

void GameFrameEntry::CommonSettings() {
    if (auto& settings = GameFrameStartup::Installed().commonSettings) settings();
}

void GameFrameEntry::StartGame(const std::string& appName, const std::string& menuSceneName) {
    if (auto& start = GameFrameStartup::Installed().startGame) start(appName, menuSceneName);
}

void GameFrameEntry::StartOtherEngineGame(int engineType, const std::string& gameName) {
    // Type 1 is logged and refused before the table is consulted, so the installed part sees only
    // other values: 2, for example, goes straight through.
    if (engineType == 1) {
        CLog::Error("同引擎的游戏请使用StartGame进行跳转");
        return;
    }
    if (auto& start = GameFrameStartup::Installed().startOtherEngineGame) start(engineType, gameName);
}

void GameFrameEntry::BackToGameGameMenu() {
    if (auto& back = GameFrameStartup::Installed().backToGameGameMenu) back();
}

void GameFrameEntry::EnterHomeUI() {
    // Counted before the request, so the first entry passes 1, not 0.
    EnterHomeCount += 1;
    SdkServices& sdk = SdkServices::Get();
    sdk.TryRequestPermission(EnterHomeCount, static_cast<float>(engine::Time::TimeSinceStart()));
    sdk.ShowUpdateDalogStatic();
}

} // namespace GameFramework
