#pragma once

#include "debug/debugger/IDebuggerWindow.h"
#include "engine/log/Debug.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "framework/kernel/IReference.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace CommonGameModule::Debugger {

/// One message of the console page; a pooled object.
class LogNode : public GameFramework::IReference {
public:
    /// A node from the reference pool filled with the message, the local time and the frame count.
    static LogNode* Create(engine::LogType logType, std::string logMessage, std::string stackTrack);
    void Clear() override;

    std::chrono::system_clock::time_point LogTime() const { return m_LogTime; }
    std::int32_t LogFrameCount() const { return m_LogFrameCount; }
    engine::LogType LogType() const { return m_LogType; }
    const std::string& LogMessage() const { return m_LogMessage; }
    const std::string& StackTrack() const { return m_StackTrack; }

private:
    std::chrono::system_clock::time_point m_LogTime{};
    std::int32_t m_LogFrameCount = 0;
    engine::LogType m_LogType = engine::LogType::Log;
    std::string m_LogMessage;
    std::string m_StackTrack;
};

/// A simpler log page: the latest 100 main-thread log messages with filters, colours and a
/// scroll lock. Nothing registers it in this build.
class ConsoleWindow : public GameFramework::Debugger::IDebuggerWindow {
public:
    ConsoleWindow() = default;
    ~ConsoleWindow() override;
    ConsoleWindow(const ConsoleWindow&) = delete;
    ConsoleWindow& operator=(const ConsoleWindow&) = delete;

    void Initialize(const GameFramework::ObjectArray& args) override;
    void Shutdown() override;
    void OnEnter() override;
    void OnLeave() override {}
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnDraw() override;

    /// Empties the queue.
    void Clear();
    void OnLogMessageReceived(const std::string& logMessage, const std::string& stackTrace, engine::LogType logType);
    /// Every kept node, oldest first; a null list is logged ("Results is invalid.").
    void GetRecentLogs(std::vector<const LogNode*>* results) const;
    /// The newest `count` nodes, oldest first.
    void GetRecentLogs(std::vector<const LogNode*>* results, int count) const;
    /// The list text of a node: time, frame and message, coloured by type except for plain logs.
    std::string GetLogString(const LogNode& node) const;
    engine::Color GetLogStringColor(engine::LogType type) const;

    bool LockScroll() const { return m_LockScroll; }
    void LockScroll(bool v) { m_LockScroll = v; }
    int MaxLine() const { return m_MaxLine; }
    void MaxLine(int v) { m_MaxLine = v; }
    bool InfoFilter() const { return m_InfoFilter; }
    void InfoFilter(bool v) { m_InfoFilter = v; }
    bool WarningFilter() const { return m_WarningFilter; }
    void WarningFilter(bool v) { m_WarningFilter = v; }
    bool ErrorFilter() const { return m_ErrorFilter; }
    void ErrorFilter(bool v) { m_ErrorFilter = v; }
    bool FatalFilter() const { return m_FatalFilter; }
    void FatalFilter(bool v) { m_FatalFilter = v; }
    int InfoCount() const { return m_InfoCount; }
    int WarningCount() const { return m_WarningCount; }
    int ErrorCount() const { return m_ErrorCount; }
    int FatalCount() const { return m_FatalCount; }
    std::size_t Count() const { return m_LogNodes.size(); }

    float ElementHeight = 50;

private:
    void RefreshCount();

    std::deque<LogNode*> m_LogNodes;  ///< owned
    engine::Vector2 m_LogScrollPosition, m_StackScrollPosition;
    int m_InfoCount = 0, m_WarningCount = 0, m_ErrorCount = 0, m_FatalCount = 0;
    const LogNode* m_SelectedNode = nullptr;
    bool m_LastLockScroll = true, m_LastInfoFilter = true, m_LastWarningFilter = true, m_LastErrorFilter = true, m_LastFatalFilter = true;
    bool m_LockScroll = true;
    int m_MaxLine = 100;
    bool m_InfoFilter = true, m_WarningFilter = true, m_ErrorFilter = true, m_FatalFilter = true;
    engine::Color m_InfoColor{1, 1, 1, 1};
    engine::Color m_WarningColor{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
    engine::Color m_ErrorColor{1, 0, 0, 1};
    engine::Color m_FatalColor{178.0f / 255.0f, 51.0f / 255.0f, 51.0f / 255.0f, 1};
    engine::Rect logRect, logStackSRect;
    float oldDrag = 0, oldDragStack = 0;
    engine::Vector2 downPos;
    int m_listener = 0;
};

} // namespace CommonGameModule::Debugger
