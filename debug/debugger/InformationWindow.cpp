#include "debug/debugger/InformationWindow.h"

#include "engine/app/Application.h"
#include "engine/app/QualitySettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/imgui/Gui.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "framework/data/AppSetting.h"
#include "framework/data/GlobalData.h"

#include <cmath>
#include <cstdio>
#include <sstream>
#include <thread>

namespace CommonGameModule::Debugger {

namespace {

std::string Flag(bool v) { return v ? "True" : "False"; }

std::string Real(double v) {
    std::ostringstream os;
    os << v;
    return os.str();
}

std::string Fixed2(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

std::string VectorText(float x, float y) { return "(" + Fixed2(x) + ", " + Fixed2(y) + ")"; }

std::string RectText(const engine::Rect& r) {
    return "(x:" + Fixed2(r.x) + ", y:" + Fixed2(r.y) + ", width:" + Fixed2(r.width) + ", height:" + Fixed2(r.height) + ")";
}

const char* PlatformName(engine::RuntimePlatform p) {
    static constexpr const char* names[] = {"Android", "IPhonePlayer", "WindowsEditor", "OSXEditor", "LinuxEditor",
                                            "WindowsPlayer", "OSXPlayer", "LinuxPlayer", "WebGLPlayer"};
    return names[static_cast<int>(p)];
}

const char* ReachabilityName(engine::NetworkReachability r) {
    static constexpr const char* names[] = {"NotReachable", "ReachableViaCarrierDataNetwork", "ReachableViaLocalAreaNetwork"};
    return names[static_cast<int>(r)];
}

const char* PhaseName(engine::TouchPhase p) {
    static constexpr const char* names[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
    return names[static_cast<int>(p)];
}

} // namespace

void InformationWindow::OnDrawScrollableWindow() {
    auto& gui = engine::imgui::Gui::Current();
    gui.Label(Title());
    engine::imgui::VerticalScope box(gui, &gui.Skin().box);
    DrawActions();
    for (const auto& [label, value] : GetRows()) DrawItem(label, value);
}

// ---- Value texts -------------------------------------------------------------------------

std::string BatteryLevelText(float level) {
    if (level < 0) return "Unavailable";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f%%", static_cast<double>(level) * 100.0);
    return buf;
}

std::string SleepTimeoutText(int timeout) {
    if (timeout == engine::Screen::SystemSetting) return "System Setting";
    if (timeout == engine::Screen::NeverSleep) return "Never Sleep";
    return std::to_string(timeout);
}

std::string TimeScaleText(float scale) {
    const char* what = scale <= 0 ? "Pause" : scale < 1 ? "Slower" : scale > 1 ? "Faster" : "Normal";
    return Real(scale) + " [" + what + "]";
}

std::string ShaderLevelText(int level) { return "Shader Model " + std::to_string(level / 10) + "." + std::to_string(level % 10); }

std::string ScreenLengthText(int pixels, float dpi) {
    const float d = dpi > 0 ? dpi : 96.0f;
    return std::to_string(pixels) + " px / " + Fixed2(static_cast<float>(pixels) / d) + " in / " + Fixed2(static_cast<float>(pixels) * 2.54f / d) + " cm";
}

// ---- Pages -------------------------------------------------------------------------------

std::string SystemInformationWindow::Title() const { return "<b>System Information</b>"; }
InformationWindow::Rows SystemInformationWindow::GetRows() const {
    return {{"Device Unique ID", ""}, {"Device Name", ""}, {"Device Type", "Handheld"}, {"Device Model", ""},
            {"Processor Type", ""}, {"Processor Count", std::to_string(std::thread::hardware_concurrency())},
            {"Processor Frequency", "0 MHz"}, {"System Memory Size", "0 MB"}, {"Operating System Family", "Other"},
            {"Operating System", ""}, {"Battery Status", "Unknown"}, {"Battery Level", BatteryLevelText(-1)},
            {"Supports Audio", Flag(true)}, {"Supports Location Service", Flag(false)}, {"Supports Accelerometer", Flag(false)},
            {"Supports Gyroscope", Flag(false)}, {"Supports Vibration", Flag(false)}};
}

std::string EnvironmentInformationWindow::Title() const { return "<b>Environment Information</b>"; }
InformationWindow::Rows EnvironmentInformationWindow::GetRows() const {
    using engine::Application;
    return {{"Product Name", ""},
            {"Company Name", ""},
            {"Game Identifier", Application::Identifier()},
            {"正式包：", Flag(GameFramework::GlobalData::IsReleaseVersion())},
            {"资源是否加密：", "是"},
            {"Application Version", Application::Version()},
            {"Engine Version", ""},
            {"Platform", PlatformName(Application::Platform())},
            {"Target Frame Rate", std::to_string(Application::TargetFrameRate())},
            {"Internet Reachability", ReachabilityName(Application::InternetReachability())},
            {"Is Playing", Flag(Application::IsPlaying())},
            {"Is Mobile Platform", Flag(Application::IsMobilePlatform())},
            {"Is Editor", Flag(Application::IsEditor())},
            {"Is Focused", Flag(Application::IsFocused())},
            {"Is Batch Mode", Flag(true)}};
}

std::string ScreenInformationWindow::Title() const { return "<b>Screen Information</b>"; }
InformationWindow::Rows ScreenInformationWindow::GetRows() const {
    using engine::Screen;
    return {{"Current Resolution", std::to_string(Screen::Width()) + " x " + std::to_string(Screen::Height()) + " @ 60Hz"},
            {"Screen Width", ScreenLengthText(Screen::Width(), Screen::Dpi())},
            {"Screen Height", ScreenLengthText(Screen::Height(), Screen::Dpi())},
            {"Screen DPI", Fixed2(Screen::Dpi())},
            {"Sleep Timeout", SleepTimeoutText(Screen::SleepTimeout())},
            {"Safe Area", RectText(Screen::SafeArea())}};
}

std::string GraphicsInformationWindow::Title() const { return "<b>Graphics Information</b>"; }
InformationWindow::Rows GraphicsInformationWindow::GetRows() const {
    return {{"Device Name", "Headless"}, {"Device Type", "Null"}, {"Shader Level", ShaderLevelText(0)}, {"Multi Threaded", Flag(false)}};
}

std::string InputSummaryInformationWindow::Title() const { return "<b>Input Summary Information</b>"; }
InformationWindow::Rows InputSummaryInformationWindow::GetRows() const {
    const engine::Vector3 m = engine::Input::MousePosition();
    return {{"Mouse Present", Flag(false)}, {"Mouse Position", VectorText(m.x, m.y)},
            {"Mouse Scroll Delta", VectorText(0, engine::Input::GetAxis("Mouse ScrollWheel"))}};
}

std::string InputTouchInformationWindow::Title() const { return "<b>Input Touch Information</b>"; }
InformationWindow::Rows InputTouchInformationWindow::GetRows() const {
    std::string touches;
    for (int i = 0; i < engine::Input::TouchCount(); ++i) {
        const engine::Touch t = engine::Input::GetTouch(i);
        if (!touches.empty()) touches += "; ";
        touches += VectorText(t.position.x, t.position.y) + ", " + VectorText(t.deltaPosition.x, t.deltaPosition.y) + ", " +
                   VectorText(t.position.x, t.position.y) + ", 1, " + PhaseName(t.phase);
    }
    return {{"Touch Supported", Flag(true)}, {"Multi Touch Enabled", Flag(engine::Input::MultiTouchEnabled())},
            {"Touch Count", std::to_string(engine::Input::TouchCount())}, {"Touches", touches}};
}

std::string InputLocationInformationWindow::Title() const { return "<b>Input Location Information</b>"; }
InformationWindow::Rows InputLocationInformationWindow::GetRows() const { return {{"Is Enabled By User", Flag(false)}, {"Status", "Stopped"}}; }

std::string InputAccelerationInformationWindow::Title() const { return "<b>Input Acceleration Information</b>"; }
InformationWindow::Rows InputAccelerationInformationWindow::GetRows() const {
    return {{"Acceleration", "(0.00, 0.00, 0.00)"}, {"Acceleration Event Count", "0"}, {"Acceleration Events", ""}};
}

std::string InputGyroscopeInformationWindow::Title() const { return "<b>Input Gyroscope Information</b>"; }
InformationWindow::Rows InputGyroscopeInformationWindow::GetRows() const { return {{"Enabled", Flag(false)}}; }

std::string InputCompassInformationWindow::Title() const { return "<b>Input Compass Information</b>"; }
InformationWindow::Rows InputCompassInformationWindow::GetRows() const { return {{"Enabled", Flag(false)}}; }

std::string SceneInformationWindow::Title() const { return "<b>Scene Information</b>"; }
InformationWindow::Rows SceneInformationWindow::GetRows() const {
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    int index = -1;
    for (int i = 0; i < engine::SceneManager::SceneCount(); ++i)
        if (engine::SceneManager::GetSceneAt(i) == active) index = i;
    return {{"Scene Count", std::to_string(engine::SceneManager::SceneCount())},
            {"Active Scene Name", active ? active->GetName() : ""},
            {"Active Scene Build Index", std::to_string(index)},
            {"Active Scene Is Loaded", Flag(active != nullptr)},
            {"Active Scene Is Valid", Flag(active != nullptr)}};
}

std::string PathInformationWindow::Title() const { return "<b>Path Information</b>"; }
InformationWindow::Rows PathInformationWindow::GetRows() const {
    using engine::Application;
    return {{"Data Path", Application::DataPath()}, {"Persistent Data Path", Application::PersistentDataPath()},
            {"Streaming Assets Path", Application::StreamingAssetsPath()}, {"Temporary Cache Path", ""}, {"Console Log Path", ""}};
}

std::string TimeInformationWindow::Title() const { return "<b>Time Information</b>"; }
InformationWindow::Rows TimeInformationWindow::GetRows() const {
    using engine::Time;
    return {{"Time Scale", TimeScaleText(Time::TimeScale())},
            {"Realtime Since Startup", Real(Time::RealtimeSinceStartup())},
            {"Time", Real(Time::TimeSinceStart())},
            {"Unscaled Time", Real(Time::UnscaledTime())},
            {"Delta Time", Real(Time::DeltaTime())},
            {"Fixed Delta Time", Real(Time::FixedDeltaTime())},
            {"Unscaled Delta Time", Real(Time::UnscaledDeltaTime())},
            {"Maximum Delta Time", Real(Time::MaximumDeltaTime())},
            {"Frame Count", std::to_string(Time::FrameCount())}};
}

std::string WebPlayerInformationWindow::Title() const { return "<b>Web Player Information</b>"; }
InformationWindow::Rows WebPlayerInformationWindow::GetRows() const { return {{"Absolute URL", ""}}; }

std::string ProfilerInformationWindow::Title() const { return "<b>Profiler Information</b>"; }
InformationWindow::Rows ProfilerInformationWindow::GetRows() const {
    return {{"Supported", Flag(false)}, {"Enabled", Flag(false)}, {"Enable Binary Log", "False"}, {"Area Count", "0"}};
}

void OperationsWindow::OnDrawScrollableWindow() {
    auto& gui = engine::imgui::Gui::Current();
    gui.Label("<b>Operations</b>");
    engine::imgui::VerticalScope box(gui, &gui.Skin().box);
    gui.Label("<b>敬请期待</b>");
}

// ---- Quality -----------------------------------------------------------------------------

const std::vector<std::string>& QualityInformationWindow::LevelNames() {
    static const std::vector<std::string> names = {"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
    return names;
}

void QualityInformationWindow::OnDrawScrollableWindow() {
    auto& gui = engine::imgui::Gui::Current();
    const auto& names = LevelNames();
    const int level = engine::QualitySettings::level;
    gui.Label("<b>Quality Level</b>");
    {
        engine::imgui::VerticalScope box(gui, &gui.Skin().box);
        DrawItem("Current Quality Level", level >= 0 && level < static_cast<int>(names.size()) ? names[static_cast<size_t>(level)] : "");
        m_ApplyExpensiveChanges = gui.Toggle(m_ApplyExpensiveChanges, "Apply expensive changes on quality level change.");
        const int chosen = gui.SelectionGrid(level, names, 3);
        if (chosen != level) engine::QualitySettings::SetQualityLevel(chosen, m_ApplyExpensiveChanges);
    }
    gui.Label("<b>Shadows Information</b>");
    engine::imgui::VerticalScope box(gui, &gui.Skin().box);
    DrawItem("Shadow Distance", Real(engine::QualitySettings::shadowDistance));
    DrawItem("Shadow Near Plane Offset", Real(engine::QualitySettings::shadowNearPlaneOffset));
    DrawItem("Pixel Light Count", std::to_string(engine::QualitySettings::pixelLightCount));
    DrawItem("VSync Count", std::to_string(engine::QualitySettings::vSyncCount));
}

} // namespace CommonGameModule::Debugger
