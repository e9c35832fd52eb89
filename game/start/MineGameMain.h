#pragma once

#include "engine/core/Behaviour.h"
#include "framework/data/LangTypes.h"
#include "framework/kernel/Any.h"

#include <memory>
#include <string>

namespace GameFramework {
class ResourcesInfo;
}

namespace Proj_ylm {

/// A boot component complete in itself, for a scene that carries it instead of the framework's
/// boot component: the same start-up chain with the game's steps written inline and a shorter
/// list of logic controllers. Then it drives the framework every frame, pauses and saves on focus
/// changes, saves on quit and tears down on "ExitGame".
class MineGameMain : public engine::Behaviour {
    ENGINE_TYPE("Proj_ylm.MineGameMain")

public:
    bool isShowInitGameLog = true;
    std::string AppName;
    int gameId = 0;
    GameFramework::LocalELangLibrary langLibrary = GameFramework::LocalELangLibrary::ZH_CN;
    GameFramework::ELangType appDefaultLangType = GameFramework::ELangType::ZH_CN;
    /// The game proper has been entered (set by nothing in the game core); focus changes pause
    /// and save only then.
    static inline bool EnterGame = false;

    bool ResourcesRunning() const { return m_resourcesRunning; }
    bool FrameworkRunning() const { return m_frameworkRunning; }
    bool Exited() const { return m_exited; }

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    void InitLog(const std::string& text) const;
    void OnVersionReady();
    void OnResourcesReady();
    void OnProceduresReady();
    void OnLoadingUIOpen();
    void OnConfigLoaded(std::shared_ptr<GameFramework::ResourcesInfo> configRes);
    void BeforeEnterGame();
    void OnExitGame(const GameFramework::ObjectArray* args);

    bool m_resourcesRunning = false;
    bool m_frameworkRunning = false;
    bool m_exited = false;
};

} // namespace Proj_ylm
