/*
 * Runs the single live debugger overlay and draws it as a small icon or a full window. Awake
 * claims the instance and hooks up the GUI drawer and the message listener; Start builds the page
 * manager, and until then the overlay counts as off. Pages registered while it is off wait in
 * dicCache, and Active moves them into the tree through RegistWindow. Update and DrawGui do their
 * work only for the claimed instance while the manager is active. Both windows share one drag
 * rect, so each sets it again before drawing.
 */
#include "debug/debugger/DebuggerSystem.h"

#include "debug/debugger/BuiltInWindows.h"
#include "debug/debugger/ReporterWindow.h"
#include "engine/app/Application.h"
#include "engine/app/PlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/imgui/Gui.h"
#include "engine/imgui/GuiPass.h"
#include "engine/math/SameBits.h"
#include "engine/time/Time.h"
#include "framework/data/AppSetting.h"
#include "framework/data/GlobalData.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/MsgDispatcher.h"
#include "sdk/tools/SDKToolManager.h"
#include "sdk/report/ReportManager.h"

#include <cstdio>

namespace CommonGameModule::Debugger {

using GameFramework::CLog;
using GameFramework::Debugger::IDebuggerWindow;
using GameFramework::Debugger::IDebuggerWindowGroup;

namespace {

// Returned by reference because Awake overwrites the stored rect with the full screen. Until then
// the default is the 640 by 600 window at (10, 10).
engine::Rect& WindowDefault() {
    static engine::Rect rect{10, 10, 640, 600};
    return rect;
}

} // namespace

// The screen height is read at the first call and the rect is then fixed: on a screen 1920 high
// the icon sits at y = 480 from then on.
engine::Rect DebuggerSystem::DefaultIconRect() {
    static const engine::Rect rect{10, static_cast<float>(engine::Screen::Height()) * 0.25f, 100, 100};
    return rect;
}

engine::Rect DebuggerSystem::DefaultWindowRect() { return WindowDefault(); }

// The console page is created here rather than in Start because ConsoleWindow() dereferences it
// without a check, also before the manager exists.
DebuggerSystem::DebuggerSystem() : m_ConsoleWindow(std::make_shared<ReporterWindow>()) {}

DebuggerSystem::~DebuggerSystem() = default;

// ---- Lifecycle -----------------------------------------------------------------------------

void DebuggerSystem::Awake() {
    // Makes a second Awake on the same object a no-op, so the listener and the drawer are added
    // once. A duplicate object passes this test and is caught by the next one.
    if (Initialized) return;
    if (created) {
        CLog::Warning("场景里面有多个日志系统，删除后创建的一个");
        // Gone at the end of this frame (the engine's destruction point); inert until then.
        engine::Object::Destroy(GetGameObject());
        // Leaving before s_I, the listener and the drawer are touched is what keeps the duplicate
        // inert: the other callbacks compare s_I with this, and OnDestroy has nothing to undo for
        // it.
        return;
    }
    created = true;
    s_I = this;
    Initialized = true;
    WindowDefault() = {0, 0, static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
    // The handler is kept in a member because OnDestroy must hand the same one back to remove the
    // listener.
    m_testModeHandler = GameFramework::EventHandler::From(this, &DebuggerSystem::AppChangeTestMode);
    GameFramework::MsgDispatcher::AddEventListener("AppChangeTestMode", m_testModeHandler);
    engine::SceneManager::DontDestroyOnLoad(GetGameObject());
    m_drawer = engine::imgui::GuiPass::AddDrawer([this](engine::imgui::Gui& gui) { DrawGui(gui); });
}

// Creates the manager, so ActiveWindow() is false before this point and earlier registrations are
// queued. The console page goes in first, ahead of the queued and built-in pages that Active may
// add.
void DebuggerSystem::Start() {
    if (s_I != this) return;
    appBuildTestApkVer = GameFramework::AppSetting::appBuildTestApkVer;
    m_DebuggerManager = std::make_unique<GameFramework::Debugger::DebuggerManager>();
    m_DebuggerManager->RegisterDebuggerWindow("游戏日志", m_ConsoleWindow, {});
    Active(!GameFramework::GlobalData::IsReleaseVersion());
}

// ActiveWindow() is true only with a manager present, so the manager can be used below without a
// null check.
void DebuggerSystem::Update() {
    if (s_I != this || !ActiveWindow()) return;
    const float dt = engine::Time::DeltaTime(), real = engine::Time::UnscaledDeltaTime();
    if (m_FpsCounter) m_FpsCounter->Update(dt, real);
    m_DebuggerManager->Update(dt, real);
}

// Undoes Awake. The drawer captured this and would draw a dead object if it stayed. Clearing s_I
// and created lets a later overlay pass Awake; a duplicate returns at once and leaves the live
// one's state alone.
void DebuggerSystem::OnDestroy() {
    if (s_I != this) return;
    if (m_drawer) engine::imgui::GuiPass::RemoveDrawer(m_drawer);
    GameFramework::MsgDispatcher::RemoveEventListener("AppChangeTestMode", m_testModeHandler);
    m_ConsoleWindow->Detach();
    s_I = nullptr;
    created = false;
}

// The stored layout reaches the disk when the phone leaves the game.
void DebuggerSystem::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus && s_I == this) engine::PlayerPrefs::Save();
}

void DebuggerSystem::OnApplicationQuit() {
    if (s_I == this) engine::PlayerPrefs::Save();
}

// ---- Switching on --------------------------------------------------------------------------

void DebuggerSystem::Active(bool on) {
    // In a release build, switching on shows a warning toast and sends a report; switching off
    // does neither.
    if (on && GameFramework::GlobalData::IsReleaseVersion()) {
        Sdk::SDKToolManager::Instance()->ShowToast("警告！，正式包开了非正式模式");
        Sdk::ReportManager::Instance()->ReportGMToolOpen();
    }
    ActiveWindow(on);
    // A new counter on each call, so the rate starts again from 0 and is then refreshed about
    // every half second of real time.
    m_FpsCounter.emplace(0.5f);
    // Asks the manager instead of testing the argument, because the setter does nothing while
    // there is no manager and RegistWindow needs one.
    if (ActiveWindow()) RegistWindow();
}

// Moves the queued pages into the tree each time the overlay is switched on, then adds the
// built-in pages the first time only. The swap empties dicCache first, so no entry is registered
// again at the next switch.
void DebuggerSystem::RegistWindow() {
    std::vector<DebuggerWindowInfo> cache;
    cache.swap(dicCache);
    for (DebuggerWindowInfo& info : cache) m_DebuggerManager->RegisterDebuggerWindow(info.path, info.debuggerWindow, info.args);
    if (IsRegist) return;
    IsRegist = true;
    for (auto& [path, window] : CreateBuiltInWindows()) m_DebuggerManager->RegisterDebuggerWindow(path, window, {});
}

// Reads the first argument as int, long long or string; another type counts as 0. The string "1"
// gives 1, while "on" makes stoi throw and gives 0. Only 1 has an effect, and only while the
// overlay is off.
void DebuggerSystem::AppChangeTestMode(const GameFramework::ObjectArray* args) {
    if (!args || args->empty()) return;
    const GameFramework::Any& first = args->front();
    int value = 0;
    if (const int* i = first.As<int>()) value = *i;
    else if (const long long* l = first.As<long long>()) value = static_cast<int>(*l);
    else if (const std::string* s = first.As<std::string>()) {
        try {
            value = std::stoi(*s);
        } catch (...) {
            value = 0;
        }
    }
    CLog::Log("收到消息改变APP测试模式:" + std::to_string(value));
    // The answer is not waited for here: the task runs on by itself and switches the overlay on
    // later if the gate allows it.
    if (!ActiveWindow() && value == 1) CheckCanShowGM().Forget();
}

// Works on s_I after the await instead of this, which may have been destroyed meanwhile. The on
// state is tested again too, since something else may have switched the overlay on during the
// wait.
engine::Task<> DebuggerSystem::CheckCanShowGM() {
    const bool allowed = co_await Sdk::SDKToolManager::Instance()->IsCanShowGM();
    // The overlay may have gone while the gate was asked.
    DebuggerSystem* self = s_I;
    if (allowed && self && !self->ActiveWindow()) self->Active(true);
}

// ---- Pages ---------------------------------------------------------------------------------

void DebuggerSystem::RegisterDebuggerWindow(const std::string& path, std::shared_ptr<IDebuggerWindow> debuggerWindow,
                                            const GameFramework::ObjectArray& args) {
    if (ActiveWindow()) {
        m_DebuggerManager->RegisterDebuggerWindow(path, std::move(debuggerWindow), args);
        return;
    }
    // While off, the first registration of a path wins and a later one with the same path is
    // dropped silently.
    for (const DebuggerWindowInfo& info : dicCache)
        if (info.path == path) return;
    dicCache.push_back({path, std::move(debuggerWindow), args});
}

// While the overlay is off this edits only the queue, and the result is false even when an entry
// was removed.
bool DebuggerSystem::UnregisterDebuggerWindow(const std::string& path) {
    if (ActiveWindow()) return m_DebuggerManager->UnregisterDebuggerWindow(path);
    std::erase_if(dicCache, [&](const DebuggerWindowInfo& info) { return info.path == path; });
    if (dicCache.size() > 100) dicCache.clear();
    return false;
}

// Pages still waiting in the queue are not found: while off the result is null for every path.
IDebuggerWindow* DebuggerSystem::GetDebuggerWindow(const std::string& path) const {
    return ActiveWindow() ? m_DebuggerManager->GetDebuggerWindow(path) : nullptr;
}

bool DebuggerSystem::SelectDebuggerWindow(const std::string& path) { return ActiveWindow() && m_DebuggerManager->SelectDebuggerWindow(path); }

void DebuggerSystem::ResetLayout() {
    m_IconRect = DefaultIconRect();
    m_WindowRect = DefaultWindowRect();
    m_WindowScale = DefaultWindowScale;
}

// ---- Drawing -------------------------------------------------------------------------------

void DebuggerSystem::DrawGui(engine::imgui::Gui& gui) {
    if (s_I != this || !ActiveWindow()) return;
    static const engine::imgui::GuiContent windowTitle("<b>游戏日志系统</b>"), iconTitle("<b>帧率</b>");
    // The pass's skin is put back only when the overlay brought its own.
    std::optional<engine::imgui::GuiSkin> skin;
    if (m_Skin) {
        skin = gui.Skin();
        gui.SetSkin(*m_Skin);
    }
    // The pass's scale is saved here and put back after the window, so drawers that follow are not
    // drawn at the overlay's scale.
    const float scale = gui.Scale();
    gui.SetScale(m_WindowScale);
    // A page that changes the layout in this pass (settings, reset) wins over the drag.
    const auto same = [](const engine::Rect& a, const engine::Rect& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    };
    if (m_ShowFullWindow) {
        const engine::Rect before = m_WindowRect;
        const engine::Rect moved = gui.Window(0, m_WindowRect, [this](int id) { DrawWindow(id); }, windowTitle);
        if (same(before, m_WindowRect)) m_WindowRect = moved;
    } else {
        // Has to run before KeptWindow, which is given the version and relies on the texts and
        // rects set here.
        RefreshIcon();
        const engine::Rect before = m_IconRect;
        // Laid out again only when its texts change, it moves or a finger is on the screen.
        const engine::Rect moved = gui.KeptWindow(0, m_IconRect, m_iconVersion, [this](int id) { DrawDebuggerWindowIcon(id); }, iconTitle);
        if (same(before, m_IconRect)) m_IconRect = moved;
    }
    gui.SetScale(scale);
    if (skin) gui.SetSkin(*skin);
}

// The drag strip is set to 50 again on every pass because RefreshIcon shrinks the shared rect to
// fit the icon.
void DebuggerSystem::DrawWindow(int /*windowId*/) {
    auto& gui = engine::imgui::Gui::Current();
    m_DragRect.height = 50;
    gui.DragWindow(m_DragRect);
    DrawDebuggerWindowGroup(m_DebuggerManager->DebuggerWindowRoot());
}

// Draws one toolbar for this group, applies a changed choice, then calls itself for a selected
// child that is a group. A page three levels deep therefore appears below three toolbars.
void DebuggerSystem::DrawDebuggerWindowGroup(IDebuggerWindowGroup* group) {
    if (!group) return;
    auto& gui = engine::imgui::Gui::Current();
    gui.Space(10);
    std::vector<std::string> names;
    for (const std::string& name : group->GetDebuggerWindowNames()) names.push_back("<b>" + name + "</b>");
    const bool root = group == m_DebuggerManager->DebuggerWindowRoot();
    if (root) names.push_back("<b>关闭</b>");
    const int sel = gui.Toolbar(group->SelectedIndex(), names, static_cast<float>(m_ElementHeight), static_cast<float>(engine::Screen::Width()));
    // The root toolbar has one entry more than there are pages: with 4 pages the indexes 0 to 3
    // choose a page and 4 is the close button, which goes back to the icon.
    if (sel >= group->DebuggerWindowCount()) {
        m_ShowFullWindow = false;
        return;
    }
    IDebuggerWindow* selected = group->SelectedWindow();
    if (!selected) return;
    // IsFirstOpen forces one leave and enter at the first drawing, when the index has not changed
    // but the page has not been entered yet. OnLeave must come before the new index is stored, as
    // the group still has to hand it to the old page.
    if (sel != group->SelectedIndex() || IsFirstOpen) {
        selected->OnLeave();
        group->SelectedIndex(sel);
        if (IDebuggerWindow* now = group->SelectedWindow()) now->OnEnter();
        IsFirstOpen = false;
    }
    // Read again because the index may just have changed.
    selected = group->SelectedWindow();
    if (!selected) return;
    if (auto* sub = dynamic_cast<IDebuggerWindowGroup*>(selected)) DrawDebuggerWindowGroup(sub);
    selected->OnDraw();
}

// Prepares what the icon draws and raises m_iconVersion when a text differs, which makes the kept
// window lay itself out again.
void DebuggerSystem::RefreshIcon() {
    if (m_versionLabel.text != appBuildTestApkVer) {
        m_versionLabel.text = appBuildTestApkVer;
        ++m_iconVersion;
    }
    const bool error = m_ConsoleWindow->numOfLogsError > 0;
    const float fps = m_FpsCounter ? m_FpsCounter->CurrentFps() : 0.0f;
    // Formatted again only when the rate or the colour changes (compared bit for bit: -0 prints apart from 0).
    if (!m_fpsShown || m_fpsShown->first != error || !engine::SameBits(m_fpsShown->second, fps)) {
        // The colour is written as red, green, blue, alpha: white "#ffffffff" normally and red
        // "#ff0000ff" once the console has counted an error.
        char text[96];
        std::snprintf(text, sizeof text, "<color=#%02x%02x%02x%02x><b>FPS: %.2f</b></color>", 255, error ? 0 : 255, error ? 0 : 255, 255,
                      static_cast<double>(fps));
        m_fpsButton.text = text;
        m_fpsShown.emplace(error, fps);
        ++m_iconVersion;
    }
    // Both follow the icon's rect, which the kept icon is compared by.
    m_DragRect.height = m_IconRect.height * 0.3f;
    // For a 100 by 100 icon the drag strip is 30 high and the button lies at (10, 40), 80 wide and
    // 55 high, so the two do not overlap.
    FpsBtnRect = {m_IconRect.height * 0.1f, m_IconRect.height * 0.4f, m_IconRect.width * 0.8f, m_IconRect.height * 0.55f};
}

void DebuggerSystem::DrawDebuggerWindowIcon(int /*windowId*/) {
    auto& gui = engine::imgui::Gui::Current();
    gui.DragWindow(m_DragRect);
    gui.Label(m_versionLabel);
    gui.Space(5);
    // Only sets the flag; the full window replaces the icon at the next DrawGui.
    if (gui.Button(FpsBtnRect, m_fpsButton)) m_ShowFullWindow = true;
}

} // namespace CommonGameModule::Debugger
