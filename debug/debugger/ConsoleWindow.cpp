/*
 * Keeps the latest log messages in a queue and draws them as a filterable list with a detail pane
 * for the selected one. Initialize hooks a listener into the engine log; each message becomes a
 * pooled LogNode at the back of the queue, and the oldest nodes leave once the line limit is
 * passed. OnDraw recounts, filters and lists the nodes and lets the user pick one, while OnUpdate
 * saves changed switches to PlayerPrefs. The queue and the selection pointer go together: whatever
 * removes a node must also drop a selection that points at it.
 */
#include "debug/debugger/ConsoleWindow.h"

#include "debug/debugger/DebuggerSystem.h"
#include "engine/app/PlayerPrefs.h"
#include "engine/imgui/Gui.h"
#include "engine/imgui/GuiPass.h"
#include "engine/time/Time.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/ReferencePool.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>

namespace CommonGameModule::Debugger {

namespace {

// Clamps to 0..1 before scaling, so the result is 0..255; 0.5 gives 127.5, which rounds to 128. A
// NaN becomes 0, because fmax returns its other argument.
int Byte(float v) { return static_cast<int>(std::lround(std::fmin(1.0f, std::fmax(0.0f, v)) * 255.0f)); }

// Eight digits in the order red, green, blue, alpha, as the color tag takes them: the default
// warning colour gives "ffeb04ff".
std::string Hex(const engine::Color& c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02x%02x%02x%02x", Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
    return buf;
}

// strftime stops at whole seconds, so the milliseconds are taken from the time since the epoch and
// padded to three digits: 7 ms ends the text with ".007".
std::string TimeText(std::chrono::system_clock::time_point t) {
    const std::time_t tt = std::chrono::system_clock::to_time_t(t);
    std::tm local{};
    localtime_r(&tt, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%H:%M:%S", &local);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count() % 1000;
    char out[48];
    std::snprintf(out, sizeof out, "%s.%03lld", buf, static_cast<long long>(ms));
    return out;
}

} // namespace

// ---- Nodes -------------------------------------------------------------------------------

LogNode* LogNode::Create(engine::LogType logType, std::string logMessage, std::string stackTrack) {
    // An acquired node may have been used before, so every field is set here.
    LogNode* node = GameFramework::ReferencePool::Acquire<LogNode>();
    node->m_LogTime = std::chrono::system_clock::now();
    node->m_LogFrameCount = engine::Time::FrameCount();
    node->m_LogType = logType;
    node->m_LogMessage = std::move(logMessage);
    node->m_StackTrack = std::move(stackTrack);
    return node;
}

void LogNode::Clear() {
    m_LogTime = {};
    m_LogFrameCount = 0;
    m_LogType = engine::LogType::Log;
    m_LogMessage.clear();
    m_StackTrack.clear();
}

// ---- Window ------------------------------------------------------------------------------

ConsoleWindow::~ConsoleWindow() {
    // The listener captures this window, so it has to go before the window does. After Shutdown
    // the handle is 0 and this step is skipped.
    if (m_listener) engine::Debug::RemoveListener(m_listener);
    Clear();
}

void ConsoleWindow::Initialize(const GameFramework::ObjectArray&) {
    // A second Initialize keeps the listener it has; adding another would file each message twice.
    if (!m_listener)
        m_listener = engine::Debug::AddListener(
            [this](const std::string& message, engine::LogType type) { OnLogMessageReceived(message, {}, type); }, false);
    using engine::PlayerPrefs;
    // A switch with no saved value starts on. Setting the "last" copy along with the switch keeps
    // the first OnUpdate from writing back what was just read.
    m_LastLockScroll = m_LockScroll = PlayerPrefs::GetInt("Debugger.Console.LockScroll", 1) == 1;
    m_LastInfoFilter = m_InfoFilter = PlayerPrefs::GetInt("Debugger.Console.InfoFilter", 1) == 1;
    m_LastWarningFilter = m_WarningFilter = PlayerPrefs::GetInt("Debugger.Console.WarningFilter", 1) == 1;
    m_LastErrorFilter = m_ErrorFilter = PlayerPrefs::GetInt("Debugger.Console.ErrorFilter", 1) == 1;
    m_LastFatalFilter = m_FatalFilter = PlayerPrefs::GetInt("Debugger.Console.FatalFilter", 1) == 1;
}

void ConsoleWindow::Shutdown() {
    if (m_listener) engine::Debug::RemoveListener(m_listener);
    // Zero marks the listener as gone, so the destructor does not remove it again and a later
    // Initialize can add a new one.
    m_listener = 0;
    Clear();
}

void ConsoleWindow::Clear() {
    for (LogNode* node : m_LogNodes) delete node;
    m_LogNodes.clear();
    // The selection points at a node that has just been freed, so it must not outlive the loop
    // above.
    m_SelectedNode = nullptr;
}

void ConsoleWindow::OnEnter() {
    engine::Debug::Log("OnEnter");
    logRect = {};
    logStackSRect = {};
}

// Compares each switch with its last saved value and writes only on a change. Toggles and setters
// therefore just set the field, and the preference follows at the next update.
void ConsoleWindow::OnUpdate(float, float) {
    const auto keep = [](bool now, bool& last, const char* key) {
        if (now == last) return;
        last = now;
        engine::PlayerPrefs::SetInt(key, now ? 1 : 0);
    };
    keep(m_LockScroll, m_LastLockScroll, "Debugger.Console.LockScroll");
    keep(m_InfoFilter, m_LastInfoFilter, "Debugger.Console.InfoFilter");
    keep(m_WarningFilter, m_LastWarningFilter, "Debugger.Console.WarningFilter");
    keep(m_ErrorFilter, m_LastErrorFilter, "Debugger.Console.ErrorFilter");
    keep(m_FatalFilter, m_LastFatalFilter, "Debugger.Console.FatalFilter");
}

void ConsoleWindow::OnLogMessageReceived(const std::string& logMessage, const std::string& stackTrace, engine::LogType logType) {
    m_LogNodes.push_back(LogNode::Create(logType, logMessage, stackTrace));
    // A loop, because the limit can be lowered while the queue is full: going from 100 to 20, the
    // next message makes 101 nodes and 81 leave. A negative limit counts as 0, and then even the
    // new node goes at once.
    while (static_cast<int>(m_LogNodes.size()) > std::max(0, m_MaxLine)) {
        LogNode* oldest = m_LogNodes.front();
        m_LogNodes.pop_front();
        // Dropped before the release, since the pool may hand the same node out again for another
        // message.
        if (oldest == m_SelectedNode) m_SelectedNode = nullptr;
        GameFramework::ReferencePool::Release(oldest);
    }
}

void ConsoleWindow::GetRecentLogs(std::vector<const LogNode*>* results) const {
    if (!results) {
        GameFramework::CLog::Error("Results is invalid.");
        return;
    }
    // Replaces the list's contents with borrowed pointers; they hold only until the node is pushed
    // out or the queue is cleared.
    results->assign(m_LogNodes.begin(), m_LogNodes.end());
}

void ConsoleWindow::GetRecentLogs(std::vector<const LogNode*>* results, int count) const {
    if (!results) {
        GameFramework::CLog::Error("Results is invalid.");
        return;
    }
    if (count <= 0) {
        GameFramework::CLog::Error("Count is invalid.");
        return;
    }
    // Capped at the queue size so the start iterator cannot fall before the beginning: asking for
    // 30 of 12 nodes gives all 12.
    const std::size_t n = std::min(static_cast<std::size_t>(count), m_LogNodes.size());
    results->assign(m_LogNodes.end() - static_cast<long>(n), m_LogNodes.end());
}

engine::Color ConsoleWindow::GetLogStringColor(engine::LogType type) const {
    switch (type) {
    case engine::LogType::Log: return m_InfoColor;
    case engine::LogType::Warning: return m_WarningColor;
    case engine::LogType::Error: return m_ErrorColor;
    case engine::LogType::Exception: return m_FatalColor;
    }
    return engine::Color::White();
}

std::string ConsoleWindow::GetLogString(const LogNode& node) const {
    // Gives, for example, "[14:05:09.007][321] text", where 321 is the frame count.
    const std::string body = "[" + TimeText(node.LogTime()) + "][" + std::to_string(node.LogFrameCount()) + "] " + node.LogMessage();
    if (node.LogType() == engine::LogType::Log) return body;
    return "<color=#" + Hex(GetLogStringColor(node.LogType())) + ">" + body + "</color>";
}

// Counts from scratch on each draw, so adding, evicting and clearing need not keep the totals;
// between draws the count getters show the last result.
void ConsoleWindow::RefreshCount() {
    m_InfoCount = m_WarningCount = m_ErrorCount = m_FatalCount = 0;
    for (const LogNode* n : m_LogNodes) {
        switch (n->LogType()) {
        case engine::LogType::Log: ++m_InfoCount; break;
        case engine::LogType::Warning: ++m_WarningCount; break;
        case engine::LogType::Error: ++m_ErrorCount; break;
        case engine::LogType::Exception: ++m_FatalCount; break;
        }
    }
}

void ConsoleWindow::OnDraw() {
    auto& gui = engine::imgui::Gui::Current();
    RefreshCount();
    const auto& pointer = gui.PassPointer();
    // Both drag computations below measure from this press position.
    if (pointer.down) downPos = pointer.position;
    {
        engine::imgui::HorizontalScope bar(gui, nullptr, ElementHeight);
        // The counts were taken before this button, so the labels beside it still show the old
        // totals in the pass that clears.
        if (gui.Button("Clear All", nullptr, 100, ElementHeight)) Clear();
        m_LockScroll = gui.Toggle(m_LockScroll, "Lock Scroll", nullptr, 120, ElementHeight);
        m_InfoFilter = gui.Toggle(m_InfoFilter, "Info (" + std::to_string(m_InfoCount) + ")", nullptr, 90, ElementHeight);
        m_WarningFilter = gui.Toggle(m_WarningFilter, "Warning (" + std::to_string(m_WarningCount) + ")", nullptr, 120, ElementHeight);
        m_ErrorFilter = gui.Toggle(m_ErrorFilter, "Error (" + std::to_string(m_ErrorCount) + ")", nullptr, 120, ElementHeight);
    }
    engine::Rect window{0, 0, gui.ScreenWidth(), gui.ScreenHeight()};
    if (DebuggerSystem* host = DebuggerSystem::I()) window = host->WindowRect();
    if (m_LockScroll) {
        // Asks for the largest offset there is, because the newest rows are drawn last, at the end
        // of the list.
        m_LogScrollPosition.y = std::numeric_limits<float>::max();
    } else {
        logRect = {window.x, window.y + 300, window.width, window.height - 100};
        const float drag = pointer.held ? pointer.position.y - downPos.y : 0;
        // The drag is the whole distance since the press, so only its growth since the last pass
        // is applied: 10 and then 25 scrolls by 15 the second time.
        if (drag != 0 && logRect.Contains(downPos)) m_LogScrollPosition.y -= drag - oldDrag;
        oldDrag = drag;
    }
    // What is left under the toolbar, but at least 60: a window 900 high with 50-high elements
    // gives 500, one of 380 would give -20 and gets 60.
    const float listH = std::max(60.0f, window.height - 300 - 2 * ElementHeight);
    m_LogScrollPosition = gui.BeginScrollView(m_LogScrollPosition, listH, &gui.Skin().box);
    // Rebuilt from the rows drawn in this pass, so hiding a type with its filter also drops a
    // selection of that type.
    const LogNode* selected = nullptr;
    for (const LogNode* node : m_LogNodes) {
        const engine::LogType t = node->LogType();
        const bool shown = (t == engine::LogType::Error && m_ErrorFilter) || (t == engine::LogType::Warning && m_WarningFilter) ||
                           (t == engine::LogType::Log && m_InfoFilter) || (t == engine::LogType::Exception && m_FatalFilter);
        if (!shown) continue;
        if (gui.Toggle(node == m_SelectedNode, GetLogString(*node))) selected = node;
    }
    gui.EndScrollView();
    // A newly chosen message starts with its stack text at the top.
    if (selected != m_SelectedNode) m_StackScrollPosition = {};
    m_SelectedNode = selected;
    logStackSRect = {window.x, window.height + 200, window.width, 200};
    const float dragStack = pointer.held ? pointer.position.y - downPos.y : 0;
    if (dragStack != 0 && logStackSRect.Contains(downPos)) m_StackScrollPosition.y -= dragStack - oldDragStack;
    oldDragStack = dragStack;
    m_StackScrollPosition = gui.BeginScrollView(m_StackScrollPosition, 100, &gui.Skin().box);
    if (m_SelectedNode) {
        {
            engine::imgui::HorizontalScope row(gui);
            gui.Label("<color=#" + Hex(GetLogStringColor(m_SelectedNode->LogType())) + "><b>" + m_SelectedNode->LogMessage() + "</b></color>", nullptr, std::max(10.0f, window.width - 80));
            // Copies the plain message without colour tags, then a blank line and the stack text,
            // which is empty for nodes filed by the listener.
            if (gui.Button("COPY", nullptr, 60, 30))
                engine::imgui::Clipboard::Set(m_SelectedNode->LogMessage() + "\n\n" + m_SelectedNode->StackTrack());
        }
        gui.Label(m_SelectedNode->StackTrack());
    }
    gui.EndScrollView();
}

} // namespace CommonGameModule::Debugger
