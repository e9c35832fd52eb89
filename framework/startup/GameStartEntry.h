#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "framework/data/LangTypes.h"
#include "framework/kernel/Any.h"

#include <memory>
#include <string>

namespace GameFramework {

class IGameStart;
class ResourcesInfo;

/// The boot component on the first scene's object. At creation it finds the game's start
/// script and runs the start-up chain: each module's completion starts the next step. Then it
/// drives the module host every frame, saves on focus loss and quit, and tears the framework
/// objects down on "ExitGame".
class GameStartEntry : public engine::Behaviour {
    ENGINE_TYPE("GameFramework.GameStartEntry")

public:
    // Settings from the boot scene
    bool isShowInitGameLog = true;
    std::string AppName;
    int gameId = 0;
    LocalELangLibrary langLibrary = LocalELangLibrary::ZH_CN;
    ELangType appDefaultLangType = ELangType::ZH_CN;
    bool m_Fastmode = false;
    engine::Ref<IGameStart> gameStartScript;

    // Runtime state
    bool isResourcesUpdate = false;  ///< only the classic resource module is driven
    bool isModuleUpdate = false;     ///< the whole module host is driven
    bool isExit = false;             ///< torn down; nothing is driven any more
    /// Gameplay has begun; only then do focus changes pause the game and save.
    static inline bool EnterGame = false;

    /// Writes a start-up progress line when isShowInitGameLog is set.
    void InitLog(const std::string& message) const;
    /// Steps 13 to 16: the loading screen is up, load the configuration.
    void LoadConfig();
    /// Steps 17 to 25: the configuration is read, enter the game.
    void BeforeEnterGame();

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

private:
    void OnVersionModuleReady();
    void OnResourceModuleReady();
    void OnUIModuleReady();
    void OnCoreModulesReady();
    void OnConfigLoaded(std::shared_ptr<ResourcesInfo> configRes);
    void OnExitGame(const ObjectArray* args);
    void ApplyCollectionSettings();

    IGameStart* Script() const;
};

} // namespace GameFramework
