/*
 * Builds the text rows of the overlay's information pages and draws them. Most pages supply only a
 * title and GetRows, and the shared OnDrawScrollableWindow draws both; the operations, quality and
 * reference pool pages draw themselves. Rows are built anew at each drawing, so values read from
 * the engine are current, while many others are fixed texts. The helpers at the top turn numbers,
 * flags and enum values into text. The quality page also changes state, as its grid sets the
 * engine's quality level.
 */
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
#include "framework/kernel/ReferencePool.h"

#include <malloc.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <thread>

namespace CommonGameModule::Debugger {

namespace {

std::string Flag(bool v) { return v ? "True" : "False"; }

// Uses the stream's default format of six significant digits without trailing zeros: 1 gives "1",
// 1234.567 gives "1234.57", and large values switch to exponent form.
std::string Real(double v) {
    std::ostringstream os;
    os << v;
    return os.str();
}

// Two decimals at any size, so 1 gives "1.00". snprintf cuts a text that would not fit the buffer
// instead of writing past it.
std::string Fixed2(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

std::string VectorText(float x, float y) { return "(" + Fixed2(x) + ", " + Fixed2(y) + ")"; }

std::string RectText(const engine::Rect& r) {
    return "(x:" + Fixed2(r.x) + ", y:" + Fixed2(r.y) + ", width:" + Fixed2(r.width) + ", height:" + Fixed2(r.height) + ")";
}

// The enum value is the index, so the names must stand in the enum's order, and a new enumerator
// needs its name here before it is passed in.
const char* PlatformName(engine::RuntimePlatform p) {
    static constexpr const char* names[] = {"Android", "IPhonePlayer", "WindowsEditor", "OSXEditor", "LinuxEditor",
                                            "WindowsPlayer", "OSXPlayer", "LinuxPlayer", "WebGLPlayer"};
    return names[static_cast<int>(p)];
}

const char* ReachabilityName(engine::NetworkReachability r) {
    static constexpr const char* names[] = {"NotReachable", "ReachableViaCarrierDataNetwork", "ReachableViaLocalAreaNetwork"};
    return names[static_cast<int>(r)];
}

// Indexed by the enum value like the tables above, so the order of the names matters.
const char* PhaseName(engine::TouchPhase p) {
    static constexpr const char* names[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
    return names[static_cast<int>(p)];
}

// Unlike the other name tables this one tests the range: a value without a name gives an empty
// text. The conversion to an unsigned type turns a negative value into a huge one, so the single
// comparison covers both ends.
const char* ReleasePlatformName(GameFramework::EReleasePlatform p) {
    static constexpr const char* names[] = {"None", "RPAndroid", "RPGoogle", "RPIOS", "RPWebGL", "RPWebGL_WX", "RPWebGL_DY"};
    const auto i = static_cast<std::size_t>(p);
    return i < std::size(names) ? names[i] : "";
}

// sysconf reports failure as -1, which ends as 0 here. The page count is widened before the
// multiplication so the product does not overflow a 32-bit long. Example: 2097152 pages of 4096
// bytes give 8192 MB.
long long SystemMemoryMb() {
    const long pages = ::sysconf(_SC_PHYS_PAGES), size = ::sysconf(_SC_PAGE_SIZE);
    return pages > 0 && size > 0 ? static_cast<long long>(pages) * size / (1024 * 1024) : 0;
}

// Gives the kernel's name and release as uname reports them, or an empty text when the call fails.
std::string OperatingSystem() {
    struct utsname u {};
    if (::uname(&u) != 0) return "";
    return std::string(u.sysname) + " " + u.release;
}

} // namespace

// The frame shared by the row pages: the title stands above the box, then DrawActions and the rows
// go inside it. Title and GetRows come from the page's own class.
void InformationWindow::OnDrawScrollableWindow() {
    auto& gui = engine::imgui::Gui::Current();
    gui.Label(Title());
    engine::imgui::VerticalScope box(gui, &gui.Skin().box);
    DrawActions();
    // The temporary list lives until the loop ends, so the references to label and value stay
    // valid while the rows are drawn.
    for (const auto& [label, value] : GetRows()) DrawItem(label, value);
}

// ---- Value texts -------------------------------------------------------------------------

std::string BatteryLevelText(float level) {
    // A negative level means that no reading exists, which is how the system page uses it with -1.
    // Otherwise the fraction becomes a whole percentage: 0.456 gives "46%".
    if (level < 0) return "Unavailable";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f%%", static_cast<double>(level) * 100.0);
    return buf;
}

// The two named settings are compared first because they are special values, not durations;
// anything else is printed as the number it is.
std::string SleepTimeoutText(int timeout) {
    if (timeout == engine::Screen::SystemSetting) return "System Setting";
    if (timeout == engine::Screen::NeverSleep) return "Never Sleep";
    return std::to_string(timeout);
}

// The tests run in order, so 0 and negative scales read as "Pause" before "Slower" is considered.
// 0.5 gives "0.5 [Slower]" and exactly 1 gives "1 [Normal]".
std::string TimeScaleText(float scale) {
    const char* what = scale <= 0 ? "Pause" : scale < 1 ? "Slower" : scale > 1 ? "Faster" : "Normal";
    return Real(scale) + " [" + what + "]";
}

// The tens are the major and the last digit the minor number: 45 gives "Shader Model 4.5" and 0
// gives "Shader Model 0.0".
std::string ShaderLevelText(int level) { return "Shader Model " + std::to_string(level / 10) + "." + std::to_string(level % 10); }

// A density of 0 or less falls back to 96, which also avoids dividing by zero. 960 pixels at 96
// dpi give "960 px / 10.00 in / 25.40 cm".
std::string ScreenLengthText(int pixels, float dpi) {
    const float d = dpi > 0 ? dpi : 96.0f;
    return std::to_string(pixels) + " px / " + Fixed2(static_cast<float>(pixels) / d) + " in / " + Fixed2(static_cast<float>(pixels) * 2.54f / d) + " cm";
}

// ---- Pages -------------------------------------------------------------------------------
// Facts the headless engine does not offer read as empty values.

std::string SystemInformationWindow::Title() const { return "<b>System Information</b>"; }
// Only the processor count, the memory size and the operating system are measured; the other rows
// are fixed. hardware_concurrency may return 0 when the count cannot be told, and the row then
// shows 0.
InformationWindow::Rows SystemInformationWindow::GetRows() const {
    return {{"Device Unique ID", ""}, {"Device Name", ""}, {"Device Type", "Handheld"}, {"Device Model", ""},
            {"Processor Type", ""}, {"Processor Count", std::to_string(std::thread::hardware_concurrency())},
            {"Processor Frequency", "0 MHz"}, {"System Memory Size", std::to_string(SystemMemoryMb()) + " MB"},
            {"Operating System Family", "Other"}, {"Operating System", OperatingSystem()}, {"Battery Status", "Unknown"},
            {"Battery Level", BatteryLevelText(-1)}, {"Supports Audio", Flag(true)}, {"Supports Location Service", Flag(false)},
            {"Supports Accelerometer", Flag(false)}, {"Supports Gyroscope", Flag(false)}, {"Supports Vibration", Flag(false)}};
}

std::string EnvironmentInformationWindow::Title() const { return "<b>Environment Information</b>"; }
// Rows taken from Application, GlobalData and AppSetting follow the running game; the others are
// constants. The channel row is empty when the platform value has no name in the table.
InformationWindow::Rows EnvironmentInformationWindow::GetRows() const {
    using engine::Application;
    return {{"Product Name", ""},
            {"Company Name", ""},
            {"Game Identifier", Application::Identifier()},
            {"正式包：", Flag(GameFramework::GlobalData::IsReleaseVersion())},
            {"资源是否加密：", "是"},
            {"发布渠道：", ReleasePlatformName(GameFramework::AppSetting::EPlatformType)},
            {"Application Version", Application::Version()},
            {"Engine Version", ""},
            {"Platform", PlatformName(Application::Platform())},
            {"System Language", "Unknown"},
            {"Cloud Project Id", ""},
            {"Build Guid", ""},
            {"Target Frame Rate", std::to_string(Application::TargetFrameRate())},
            {"Internet Reachability", ReachabilityName(Application::InternetReachability())},
            {"Background Loading Priority", "Normal"},
            {"Is Playing", Flag(Application::IsPlaying())},
            {"Splash Screen Is Finished", Flag(true)},
            {"Run In Background", Flag(false)},
            {"Install Name", ""},
            {"Install Mode", "Unknown"},
            {"Sandbox Type", "Unknown"},
            {"Is Mobile Platform", Flag(Application::IsMobilePlatform())},
            {"Is Console Platform", Flag(false)},
            {"Is Editor", Flag(Application::IsEditor())},
            {"Is Focused", Flag(Application::IsFocused())},
            {"Is Batch Mode", Flag(true)}};
}

std::string ScreenInformationWindow::Title() const { return "<b>Screen Information</b>"; }
InformationWindow::Rows ScreenInformationWindow::GetRows() const {
    using engine::Screen;
    // Built once because the current and the supported resolution rows show the same text. Only
    // width and height are read; the 60Hz part is fixed.
    const std::string resolution = std::to_string(Screen::Width()) + " x " + std::to_string(Screen::Height()) + " @ 60Hz";
    return {{"Current Resolution", resolution},
            {"Screen Width", ScreenLengthText(Screen::Width(), Screen::Dpi())},
            {"Screen Height", ScreenLengthText(Screen::Height(), Screen::Dpi())},
            {"Screen DPI", Fixed2(Screen::Dpi())},
            {"Screen Orientation", "Portrait"},
            {"Is Full Screen", Flag(true)},
            {"Full Screen Mode", "FullScreenWindow"},
            {"Sleep Timeout", SleepTimeoutText(Screen::SleepTimeout())},
            {"Brightness", Fixed2(1)},
            {"Cursor Visible", Flag(false)},
            {"Cursor Lock State", "None"},
            {"Auto Landscape Left", Flag(false)},
            {"Auto Landscape Right", Flag(false)},
            {"Auto Portrait", Flag(true)},
            {"Auto Portrait Upside Down", Flag(false)},
            {"Safe Area", RectText(Screen::SafeArea())},
            {"Cutouts", ""},
            {"Support Resolutions", resolution}};
}

std::string GraphicsInformationWindow::Title() const { return "<b>Graphics Information</b>"; }
// Starts with the rows that have their own value, then appends one row per capability label, each
// as zero or "False".
InformationWindow::Rows GraphicsInformationWindow::GetRows() const {
    // The headless renderer: a null device without capabilities.
    Rows rows = {{"Device ID", "0"}, {"Device Name", "Headless"}, {"Device Vendor ID", "0"}, {"Device Vendor", ""},
                 {"Device Type", "Null"}, {"Device Version", ""}, {"Memory Size", "0 MB"}, {"Multi Threaded", Flag(false)},
                 {"Shader Level", ShaderLevelText(0)}, {"Global Maximum LOD", "0"}, {"Global Render Pipeline", ""},
                 {"Active Tier", "Tier1"}, {"Active Color Gamut", "sRGB"}, {"Preserve Frame Buffer Alpha", Flag(false)},
                 {"NPOT Support", "None"}, {"Max Texture Size", "0"}, {"Supported Render Target Count", "0"},
                 {"Copy Texture Support", "None"}};
    // Labels from the list below whose value is a number, so they show "0" instead of "False". The
    // spelling must match in both lists, or the row falls back to "False".
    static constexpr const char* integers[] = {"Max Cubemap Size", "Supports Texture Wrap Mirror Once", "Supports Multisampled Textures"};
    static constexpr const char* rest[] = {
        "Uses Reversed ZBuffer", "Max Cubemap Size", "Graphics UV Starts At Top", "Min Constant Buffer Offset Alignment",
        "Has Hidden Surface Removal On GPU", "Has Dynamic Uniform Array Indexing In Fragment Shaders", "Has Mip Max Level",
        "Supports Sparse Textures", "Supports 3D Textures", "Supports Shadows", "Supports Raw Shadow Depth Sampling",
        "Supports Compute Shader", "Supports Instancing", "Supports 2D Array Textures", "Supports Motion Vectors",
        "Supports Cubemap Array Textures", "Supports 3D Render Textures", "Supports Texture Wrap Mirror Once",
        "Supports Graphics Fence", "Supports Async Compute", "Supports Multisampled Textures", "Supports Async GPU Readback",
        "Supports 32bits Index Buffer", "Supports Hardware Quad Topology", "Supports Mip Streaming",
        "Supports Multisample Auto Resolve", "Supports Separated Render Targets Blend", "Supports Set Constant Buffer"};
    for (const char* label : rest) {
        // The string_view makes find compare the characters. With plain pointers it would compare
        // addresses, and two equal literals need not share one.
        const bool integer = std::find(std::begin(integers), std::end(integers), std::string_view(label)) != std::end(integers);
        rows.emplace_back(label, integer ? "0" : Flag(false));
    }
    return rows;
}

std::string InputSummaryInformationWindow::Title() const { return "<b>Input Summary Information</b>"; }
// The pointer position and the wheel come from Input and the rest is fixed. The z part of the
// position is dropped, and the scroll text carries the wheel as its second number with 0 as the
// first.
InformationWindow::Rows InputSummaryInformationWindow::GetRows() const {
    const engine::Vector3 m = engine::Input::MousePosition();
    return {{"Back Button Leaves App", Flag(false)},
            {"Device Orientation", "Portrait"},
            {"Mouse Present", Flag(false)},
            {"Mouse Position", VectorText(m.x, m.y)},
            {"Mouse Scroll Delta", VectorText(0, engine::Input::GetAxis("Mouse ScrollWheel"))},
            {"Any Key", Flag(false)},
            {"Any Key Down", Flag(false)},
            {"Input String", ""},
            {"IME Is Selected", Flag(false)},
            {"IME Composition Mode", "Auto"},
            {"Compensate Sensors", Flag(true)},
            {"Composition Cursor Position", VectorText(0, 0)},
            {"Composition String", ""}};
}

std::string InputTouchInformationWindow::Title() const { return "<b>Input Touch Information</b>"; }
// Joins all current touches into one row, separated by "; ", and leaves it empty when no finger is
// down. Each entry holds position, movement, position again, 1 and the phase, such as "(100.00,
// 200.00), (0.00, 0.00), (100.00, 200.00), 1, Began".
InformationWindow::Rows InputTouchInformationWindow::GetRows() const {
    std::string touches;
    for (int i = 0; i < engine::Input::TouchCount(); ++i) {
        const engine::Touch t = engine::Input::GetTouch(i);
        if (!touches.empty()) touches += "; ";
        touches += VectorText(t.position.x, t.position.y) + ", " + VectorText(t.deltaPosition.x, t.deltaPosition.y) + ", " +
                   VectorText(t.position.x, t.position.y) + ", 1, " + PhaseName(t.phase);
    }
    return {{"Touch Supported", Flag(true)},
            {"Touch Pressure Supported", Flag(false)},
            {"Stylus Touch Supported", Flag(false)},
            {"Simulate Mouse With Touches", Flag(true)},
            {"Multi Touch Enabled", Flag(engine::Input::MultiTouchEnabled())},
            {"Touch Count", std::to_string(engine::Input::TouchCount())},
            {"Touches", touches}};
}

// The sensor pages: the engine offers no location service, gyroscope or compass, so their
// switches change nothing and only the state rows are drawn.
void InformationWindow::DrawSensorSwitches() {
    auto& gui = engine::imgui::Gui::Current();
    // Puts both buttons side by side; their results are not read.
    engine::imgui::HorizontalScope row(gui);
    gui.Button("Enable", nullptr, 0, 30);
    gui.Button("Disable", nullptr, 0, 30);
}

std::string InputLocationInformationWindow::Title() const { return "<b>Input Location Information</b>"; }
InformationWindow::Rows InputLocationInformationWindow::GetRows() const { return {{"Is Enabled By User", Flag(false)}, {"Status", "Stopped"}}; }

std::string InputAccelerationInformationWindow::Title() const { return "<b>Input Acceleration Information</b>"; }
// Fixed rows: the zero vector is written out in the two-decimal form that the other pages get from
// Fixed2.
InformationWindow::Rows InputAccelerationInformationWindow::GetRows() const {
    return {{"Acceleration", "(0.00, 0.00, 0.00)"}, {"Acceleration Event Count", "0"}, {"Acceleration Events", ""}};
}

std::string InputGyroscopeInformationWindow::Title() const { return "<b>Input Gyroscope Information</b>"; }
InformationWindow::Rows InputGyroscopeInformationWindow::GetRows() const { return {{"Enabled", Flag(false)}}; }

std::string InputCompassInformationWindow::Title() const { return "<b>Input Compass Information</b>"; }
InformationWindow::Rows InputCompassInformationWindow::GetRows() const { return {{"Enabled", Flag(false)}}; }

std::string SceneInformationWindow::Title() const { return "<b>Scene Information</b>"; }
// Works without an active scene as well: the name is then empty, the index -1, the root count 0,
// and the loaded and valid rows read "False".
InformationWindow::Rows SceneInformationWindow::GetRows() const {
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    // The number shown is the active scene's position in SceneManager's list; -1 stays when it is
    // not found there.
    int index = -1;
    for (int i = 0; i < engine::SceneManager::SceneCount(); ++i)
        if (engine::SceneManager::GetSceneAt(i) == active) index = i;
    int roots = 0;
    if (active)
        for (engine::GameObject* go : active->GetRootGameObjects())
            if (go) ++roots;
    return {{"Scene Count", std::to_string(engine::SceneManager::SceneCount())},
            {"Scene Count In Build Settings", ""},
            {"Active Scene Name", active ? active->GetName() : ""},
            {"Active Scene Path", ""},
            {"Active Scene Build Index", std::to_string(index)},
            {"Active Scene Is Dirty", Flag(false)},
            {"Active Scene Is Loaded", Flag(active != nullptr)},
            {"Active Scene Is Valid", Flag(active != nullptr)},
            {"Active Scene Root Count", std::to_string(roots)}};
}

std::string PathInformationWindow::Title() const { return "<b>Path Information</b>"; }
InformationWindow::Rows PathInformationWindow::GetRows() const {
    using engine::Application;
    return {{"Data Path", Application::DataPath()}, {"Persistent Data Path", Application::PersistentDataPath()},
            {"Streaming Assets Path", Application::StreamingAssetsPath()}, {"Temporary Cache Path", ""}, {"Console Log Path", ""}};
}

std::string TimeInformationWindow::Title() const { return "<b>Time Information</b>"; }
// Some rows share a source: both fixed delta rows show FixedDeltaTime, and both frame count rows
// show FrameCount. Times pass through Real, so a frame of one sixtieth of a second reads
// "0.0166667".
InformationWindow::Rows TimeInformationWindow::GetRows() const {
    using engine::Time;
    return {{"Time Scale", TimeScaleText(Time::TimeScale())},
            {"Realtime Since Startup", Real(Time::RealtimeSinceStartup())},
            {"Time Since Level Load", ""},
            {"Time", Real(Time::TimeSinceStart())},
            {"Fixed Time", ""},
            {"Unscaled Time", Real(Time::UnscaledTime())},
            {"Fixed Unscaled Time", ""},
            {"Delta Time", Real(Time::DeltaTime())},
            {"Fixed Delta Time", Real(Time::FixedDeltaTime())},
            {"Unscaled Delta Time", Real(Time::UnscaledDeltaTime())},
            {"Fixed Unscaled Delta Time", Real(Time::FixedDeltaTime())},
            {"Smooth Delta Time", ""},
            {"Maximum Delta Time", Real(Time::MaximumDeltaTime())},
            {"Maximum Particle Delta Time", ""},
            {"Frame Count", std::to_string(Time::FrameCount())},
            {"Rendered Frame Count", std::to_string(Time::FrameCount())},
            {"Capture Framerate", "0"},
            {"Capture Delta Time", "0"},
            {"In Fixed Time Step", Flag(false)}};
}

std::string WebPlayerInformationWindow::Title() const { return "<b>Web Player Information</b>"; }
InformationWindow::Rows WebPlayerInformationWindow::GetRows() const { return {{"Absolute URL", ""}}; }

std::string ProfilerInformationWindow::Title() const { return "<b>Profiler Information</b>"; }
InformationWindow::Rows ProfilerInformationWindow::GetRows() const {
    // The process heap as the C library counts it stands in for the engine profiler's figures.
    const struct mallinfo2 heap = ::mallinfo2();
    const auto bytes = [](std::size_t n) { return GetByteLengthString(static_cast<std::int64_t>(n)); };
    // arena is the heap without mapped blocks and hblkhd the bytes in mapped blocks, so their sum
    // is all that was taken from the system. Used memory adds hblkhd to uordblks for the same
    // reason. With arena 50 MB, hblkhd 10 MB and uordblks 30 MB, 60 MB are reserved and 40 MB
    // used.
    const std::size_t reserved = heap.arena + heap.hblkhd;
    return {{"Supported", Flag(false)},
            {"Enabled", Flag(false)},
            {"Enable Binary Log", "False"},
            {"Area Count", "0"},
            {"Max Used Memory", ""},
            {"C++ Heap Used Size", bytes(heap.uordblks + heap.hblkhd)},
            {"C++ Heap Heap Size", bytes(reserved)},
            {"Used Heap Size", bytes(heap.uordblks + heap.hblkhd)},
            {"Total Allocated Memory", bytes(heap.uordblks + heap.hblkhd)},
            {"Total Reserved Memory", bytes(reserved)},
            {"Total Unused Reserved Memory", bytes(heap.fordblks)},
            {"Allocated Memory For Graphics Driver", bytes(0)},
            {"Temp Allocator Size", bytes(0)}};
}

// Draws a title and one fixed line directly, without the row list.
void OperationsWindow::OnDrawScrollableWindow() {
    auto& gui = engine::imgui::Gui::Current();
    gui.Label("<b>Operations</b>");
    engine::imgui::VerticalScope box(gui, &gui.Skin().box);
    gui.Label("<b>敬请期待</b>");
}

// ---- Quality -----------------------------------------------------------------------------

const std::vector<std::string>& QualityInformationWindow::LevelNames() {
    // The position is the quality level, from 0 for "Very Low" to 5 for "Ultra". The page uses the
    // list both to name the current level and as the choices of the grid, so the order must follow
    // the engine's levels.
    static const std::vector<std::string> names = {"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
    return names;
}

void QualityInformationWindow::OnDrawScrollableWindow() {
    using engine::QualitySettings;
    auto& gui = engine::imgui::Gui::Current();
    const auto& names = LevelNames();
    // Kept in a local so the grid's answer is compared with the level that was current when the
    // drawing began.
    const int level = QualitySettings::level;
    gui.Label("<b>Quality Level</b>");
    {
        // The inner block ends the box before the sections below open their own; without it they
        // would be nested in this one.
        engine::imgui::VerticalScope box(gui, &gui.Skin().box);
        // A level outside the list gives an empty text instead of reading past the names.
        DrawItem("Current Quality Level", level >= 0 && level < static_cast<int>(names.size()) ? names[static_cast<size_t>(level)] : "");
        // Drawn before the grid, so a level chosen in the same pass already uses the new setting.
        m_ApplyExpensiveChanges = gui.Toggle(m_ApplyExpensiveChanges, "Apply expensive changes on quality level change.");
        const int chosen = gui.SelectionGrid(level, names, 3);
        // Applied only on a change; otherwise every pass would set the quality level again.
        if (chosen != level) QualitySettings::SetQualityLevel(chosen, m_ApplyExpensiveChanges);
    }
    // Draws one titled block: the title above, the rows inside a box that closes when the lambda
    // returns, so consecutive sections stand below each other.
    const auto section = [&](const char* title, const InformationWindow::Rows& rows) {
        gui.Label(title);
        engine::imgui::VerticalScope box(gui, &gui.Skin().box);
        for (const auto& [label, value] : rows) DrawItem(label, value);
    };
    // Of these rows only the pixel light count is read from QualitySettings; the others are fixed.
    section("<b>Rendering Information</b>",
            {{"Active Color Space", "Gamma"}, {"Desired Color Space", "Gamma"}, {"Max Queued Frames", "2"},
             {"Pixel Light Count", std::to_string(QualitySettings::pixelLightCount)}, {"Master Texture Limit", "0"},
             {"Anisotropic Filtering", "Disable"}, {"Anti Aliasing", "0"}, {"Soft Particles", Flag(false)},
             {"Soft Vegetation", Flag(false)}, {"Realtime Reflection Probes", Flag(false)},
             {"Billboards Face Camera Position", Flag(false)}, {"Resolution Scaling Fixed DPI Factor", Real(1)},
             {"Texture Streaming Enabled", Flag(false)}, {"Texture Streaming Add All Cameras", Flag(false)},
             {"Texture Streaming Memory Budget", Real(0)}, {"Texture Streaming Renderers Per Frame", "0"},
             {"Texture Streaming Max Level Reduction", "0"}, {"Texture Streaming Max File IO Requests", "0"}});
    // These three tables are indexed by the enum values in QualitySettings, so each must keep its
    // enum's order and grow with it.
    static constexpr const char* masks[] = {"Shadowmask", "DistanceShadowmask"};
    static constexpr const char* qualities[] = {"Disable", "HardOnly", "All"};
    static constexpr const char* resolutions[] = {"Low", "Medium", "High", "VeryHigh"};
    section("<b>Shadows Information</b>",
            {{"Shadowmask Mode", masks[static_cast<int>(QualitySettings::shadowmaskMode)]},
             {"Shadow Quality", qualities[static_cast<int>(QualitySettings::shadows)]},
             {"Shadow Resolution", resolutions[static_cast<int>(QualitySettings::shadowResolution)]},
             {"Shadow Projection", "StableFit"},
             {"Shadow Distance", Real(QualitySettings::shadowDistance)},
             {"Shadow Near Plane Offset", Real(QualitySettings::shadowNearPlaneOffset)},
             {"Shadow Cascades", "1"},
             {"Shadow Cascade 2 Split", ""},
             {"Shadow Cascade 4 Split", ""}});
    // Only the VSync count is live in this section.
    section("<b>Other Information</b>",
            {{"Skin Weights", "FourBones"}, {"VSync Count", std::to_string(QualitySettings::vSyncCount)}, {"LOD Bias", Real(1)},
             {"Maximum LOD Level", "0"}, {"Particle Raycast Budget", "0"}, {"Async Upload Time Slice", "0 ms"},
             {"Async Upload Buffer Size", "0 MB"}, {"Async Upload Persistent Buffer", Flag(false)}});
}

// ---- Reference pool ----------------------------------------------------------------------

void ReferencePoolInformationWindow::OnDrawScrollableWindow() {
    using GameFramework::ReferencePool;
    using GameFramework::ReferencePoolInfo;
    auto& gui = engine::imgui::Gui::Current();
    gui.Label("<b>Reference Pool Information</b>");
    {
        engine::imgui::VerticalScope box(gui, &gui.Skin().box);
        DrawItem("Enable Strict Check", Flag(ReferencePool::EnableStrictCheck()));
        DrawItem("Reference Pool Count", std::to_string(ReferencePool::Count()));
    }
    // Read before the table is built, so a click changes the names and the sort order in the same
    // pass.
    m_ShowFullClassName = gui.Toggle(m_ShowFullClassName, "Show Full Class Name");
    // "Namespace.Class" or "Namespace::Class": the namespace stands for the assembly.
    const auto split = [](const std::string& full) -> std::pair<std::string, std::string> {
        // The last separator starts the class name and the first one ends the group name. "A.B.C"
        // gives "A" and "C", and "A::C" gives the same pair because either colon counts as a
        // separator. A name without a separator has an empty group.
        const std::size_t dot = full.find_last_of(".:");
        if (dot == std::string::npos) return {"", full};
        const std::size_t top = full.find_first_of(".:");
        return {full.substr(0, top), full.substr(dot + 1)};
    };
    // The groups are collected again at each drawing; without the clear every pool would be listed
    // once more per pass.
    m_ReferencePoolInfos.clear();
    for (ReferencePoolInfo& info : ReferencePool::GetAllReferencePoolInfos()) {
        // The group name is copied out before info is moved into the list further down.
        const std::string assembly = split(info.Type().FullName()).first;
        auto it = std::find_if(m_ReferencePoolInfos.begin(), m_ReferencePoolInfos.end(), [&](const auto& e) { return e.first == assembly; });
        // insert returns the position of the new group, so the iterator stays usable even when the
        // vector had to grow. Groups keep the order in which their first pool was met.
        if (it == m_ReferencePoolInfos.end()) it = m_ReferencePoolInfos.insert(m_ReferencePoolInfos.end(), {assembly, {}});
        it->second.push_back(std::move(info));
    }
    // The one place where the toggle picks the full or the short name; the labels and the sorting
    // both use it, so rows are ordered by the text on screen.
    const auto name = [&](const ReferencePoolInfo& info) {
        return m_ShowFullClassName ? info.Type().FullName() : split(info.Type().FullName()).second;
    };
    for (auto& [assembly, infos] : m_ReferencePoolInfos) {
        gui.Label("<b>Assembly: " + assembly + "</b>");
        engine::imgui::VerticalScope box(gui, &gui.Skin().box);
        {
            engine::imgui::HorizontalScope header(gui);
            gui.Label(m_ShowFullClassName ? "<b>Full Class Name</b>" : "<b>Class Name</b>");
            // The headings must keep the order of the six counts below, and both use a width of 60
            // so that the columns line up.
            for (const char* column : {"<b>Unused</b>", "<b>Using</b>", "<b>Acquire</b>", "<b>Release</b>", "<b>Add</b>", "<b>Remove</b>"})
                gui.Label(column, nullptr, 60);
        }
        if (infos.empty()) {
            gui.Label("<i>Reference Pool is Empty ...</i>");
            continue;
        }
        // Sorting happens inside each group only; the groups themselves are not reordered.
        std::sort(infos.begin(), infos.end(), [&](const ReferencePoolInfo& a, const ReferencePoolInfo& b) { return name(a) < name(b); });
        for (const ReferencePoolInfo& info : infos) {
            engine::imgui::HorizontalScope row(gui);
            gui.Label(name(info));
            for (int count : {info.UnusedReferenceCount(), info.UsingReferenceCount(), info.AcquireReferenceCount(),
                              info.ReleaseReferenceCount(), info.AddReferenceCount(), info.RemoveReferenceCount()})
                gui.Label(std::to_string(count), nullptr, 60);
        }
    }
}

} // namespace CommonGameModule::Debugger
