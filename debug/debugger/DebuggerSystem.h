#pragma once

#include "debug/debugger/DebuggerManager.h"
#include "debug/debugger/DebuggerWindowInfo.h"
#include "debug/debugger/FpsCounter.h"
#include "engine/core/Behaviour.h"
#include "engine/imgui/GuiStyle.h"
#include "engine/math/Rect.h"
#include "engine/routine/Task.h"
#include "framework/kernel/EventHandler.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine::imgui {
class Gui;
}

namespace CommonGameModule::Debugger {

class ReporterWindow;

/// The in-game debugger overlay: a small window with the build label and the frame rate that
/// opens a large window with one toolbar per level of the page tree. On at its first frame in
/// a test build; in a release build off until the tester gate opens it.
class DebuggerSystem : public engine::Behaviour {
    ENGINE_TYPE("CommonGameModule.Debugger.DebuggerSystem")

public:
    DebuggerSystem();
    ~DebuggerSystem() override;

    // Singleton and defaults
    static DebuggerSystem* I() { return s_I; }
    static void I(DebuggerSystem* value) { s_I = value; }
    static engine::Rect DefaultIconRect();
    static engine::Rect DefaultWindowRect();
    static constexpr float DefaultWindowScale = 1;

    // State
    bool ActiveWindow() const { return m_DebuggerManager && m_DebuggerManager->ActiveWindow(); }
    void ActiveWindow(bool value) {
        if (m_DebuggerManager) m_DebuggerManager->ActiveWindow(value);
    }
    bool ShowFullWindow() const { return m_ShowFullWindow; }
    void ShowFullWindow(bool value) { m_ShowFullWindow = value; }
    engine::Rect IconRect() const { return m_IconRect; }
    void IconRect(engine::Rect value) { m_IconRect = value; }
    engine::Rect WindowRect() const { return m_WindowRect; }
    void WindowRect(engine::Rect value) { m_WindowRect = value; }
    float WindowScale() const { return m_WindowScale; }
    void WindowScale(float value) { m_WindowScale = value; }
    int ElementHeight() const { return m_ElementHeight; }
    /// The skin the overlay draws with (the scene's data).
    void SetSkin(const engine::imgui::GuiSkin& skin) { m_Skin = skin; }
    GameFramework::Debugger::DebuggerManager* Manager() const { return m_DebuggerManager.get(); }
    ReporterWindow& ConsoleWindow() const { return *m_ConsoleWindow; }
    const FpsCounter* Fps() const { return m_FpsCounter ? &*m_FpsCounter : nullptr; }

    // Pages
    void RegisterDebuggerWindow(const std::string& path, std::shared_ptr<GameFramework::Debugger::IDebuggerWindow> debuggerWindow,
                                const GameFramework::ObjectArray& args = {});
    bool UnregisterDebuggerWindow(const std::string& path);
    GameFramework::Debugger::IDebuggerWindow* GetDebuggerWindow(const std::string& path) const;
    bool SelectDebuggerWindow(const std::string& path);
    /// Icon rect, window rect and scale back to their defaults.
    void ResetLayout();
    void GetRecentLogs(std::vector<std::string>&) const {}
    void GetRecentLogs(std::vector<std::string>&, int) const {}

    // Switching on
    void Active(bool on);
    /// Handler of "AppChangeTestMode": 1 asks the tester gate while off.
    void AppChangeTestMode(const GameFramework::ObjectArray* args);
    engine::Task<> CheckCanShowGM();

    /// The GUI pass of the overlay (only while on).
    void DrawGui(engine::imgui::Gui& gui);

    std::string appBuildTestApkVer = "0";
    engine::Rect FpsBtnRect;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

private:
    void RegistWindow();
    void DrawWindow(int windowId);
    void DrawDebuggerWindowGroup(GameFramework::Debugger::IDebuggerWindowGroup* group);
    /// The icon's texts and rects for this pass; a changed text moves m_iconVersion.
    void RefreshIcon();
    void DrawDebuggerWindowIcon(int windowId);

    static inline DebuggerSystem* s_I = nullptr;
    static inline bool created = false;

    bool Initialized = false;
    std::unique_ptr<GameFramework::Debugger::DebuggerManager> m_DebuggerManager;
    engine::Rect m_DragRect{0, 0, std::numeric_limits<float>::max(), 30};
    engine::Rect m_IconRect;
    engine::Rect m_WindowRect;
    float m_WindowScale = DefaultWindowScale;
    std::optional<engine::imgui::GuiSkin> m_Skin;
    bool m_ShowFullWindow = false;
    int m_ElementHeight = 50;
    std::shared_ptr<ReporterWindow> m_ConsoleWindow;
    std::optional<FpsCounter> m_FpsCounter;
    bool IsRegist = false;
    bool IsFirstOpen = true;
    std::vector<DebuggerWindowInfo> dicCache;  ///< in registration order; one entry per path
    GameFramework::EventHandler m_testModeHandler;
    int m_drawer = 0;
    // What the icon window showed last: texts are rebuilt only when what they show changes.
    engine::imgui::GuiContent m_versionLabel;
    engine::imgui::GuiContent m_fpsButton;
    std::optional<std::pair<bool, float>> m_fpsShown;  ///< error colour and rate of m_fpsButton
    std::uint64_t m_iconVersion = 0;                    ///< moves whenever a text of the icon changes
};

} // namespace CommonGameModule::Debugger
