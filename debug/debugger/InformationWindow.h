#pragma once

#include "debug/debugger/ScrollableDebuggerWindowBase.h"
#include "framework/kernel/ReferencePoolInfo.h"

#include <string>
#include <utility>
#include <vector>

namespace CommonGameModule::Debugger {

/// A read-only page: a bold title, then a box of label-value rows read again on every pass.
class InformationWindow : public ScrollableDebuggerWindowBase {
public:
    using Rows = std::vector<std::pair<std::string, std::string>>;
    /// The page's title (rich text).
    virtual std::string Title() const = 0;
    /// The rows of this pass.
    virtual Rows GetRows() const = 0;

protected:
    void OnDrawScrollableWindow() override;
    /// Drawn in the box before the rows (the switches of the sensor pages).
    virtual void DrawActions() {}
    /// The "Enable" and "Disable" buttons of a sensor page.
    static void DrawSensorSwitches();
};

/// Declares a page class whose rows come from the engine.
#define GF_DEBUGGER_INFO_PAGE(Name)                                 \
    class Name : public InformationWindow {                         \
    public:                                                         \
        std::string Title() const override;                         \
        Rows GetRows() const override;                              \
    };

/// A sensor page: its switches, then its rows.
#define GF_DEBUGGER_SENSOR_PAGE(Name)                               \
    class Name : public InformationWindow {                         \
    public:                                                         \
        std::string Title() const override;                         \
        Rows GetRows() const override;                              \
                                                                    \
    protected:                                                      \
        void DrawActions() override { DrawSensorSwitches(); }       \
    };

GF_DEBUGGER_INFO_PAGE(SystemInformationWindow)
GF_DEBUGGER_INFO_PAGE(EnvironmentInformationWindow)
GF_DEBUGGER_INFO_PAGE(ScreenInformationWindow)
GF_DEBUGGER_INFO_PAGE(GraphicsInformationWindow)
GF_DEBUGGER_INFO_PAGE(InputSummaryInformationWindow)
GF_DEBUGGER_INFO_PAGE(InputTouchInformationWindow)
GF_DEBUGGER_SENSOR_PAGE(InputLocationInformationWindow)
GF_DEBUGGER_INFO_PAGE(InputAccelerationInformationWindow)
GF_DEBUGGER_SENSOR_PAGE(InputGyroscopeInformationWindow)
GF_DEBUGGER_SENSOR_PAGE(InputCompassInformationWindow)
GF_DEBUGGER_INFO_PAGE(SceneInformationWindow)
GF_DEBUGGER_INFO_PAGE(PathInformationWindow)
GF_DEBUGGER_INFO_PAGE(TimeInformationWindow)
GF_DEBUGGER_INFO_PAGE(WebPlayerInformationWindow)
GF_DEBUGGER_INFO_PAGE(ProfilerInformationWindow)

/// The placeholder page "Other/Operations".
class OperationsWindow : public ScrollableDebuggerWindowBase {
protected:
    void OnDrawScrollableWindow() override;
};

/// The quality page: the current level, the level grid that changes it, and the settings.
class QualityInformationWindow : public ScrollableDebuggerWindowBase {
public:
    bool m_ApplyExpensiveChanges = false;
    /// Names of the quality levels, lowest first.
    static const std::vector<std::string>& LevelNames();

protected:
    void OnDrawScrollableWindow() override;
};

/// The reference pool's classes and counters by the top namespace of their class; made by the
/// overlay but not registered.
class ReferencePoolInformationWindow : public ScrollableDebuggerWindowBase {
public:
    bool m_ShowFullClassName = false;

protected:
    void OnDrawScrollableWindow() override;

private:
    /// Records by "assembly" (the class's top namespace), in order of first appearance.
    std::vector<std::pair<std::string, std::vector<GameFramework::ReferencePoolInfo>>> m_ReferencePoolInfos;
};

// Texts of the pages' values
/// "Unavailable" below 0, else the level as a whole percentage.
std::string BatteryLevelText(float level);
/// "System Setting" for -2, "Never Sleep" for -1, else the number.
std::string SleepTimeoutText(int timeout);
/// "{scale} [Pause|Slower|Normal|Faster]".
std::string TimeScaleText(float scale);
/// "Shader Model {level / 10}.{level % 10}".
std::string ShaderLevelText(int level);
/// "{px} px / {in} in / {cm} cm" at `dpi` (96 when not above 0).
std::string ScreenLengthText(int pixels, float dpi);

} // namespace CommonGameModule::Debugger
