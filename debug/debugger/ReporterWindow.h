#pragma once

#include "debug/debugger/ReporterLog.h"
#include "debug/debugger/ScrollableDebuggerWindowBase.h"
#include "engine/imgui/GuiStyle.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace CommonGameModule::Debugger {

/// The overlay's log viewer: every engine log message from any thread, with a sample of the
/// frame rate, heap and scene at its arrival; collapsed, filtered, listed, copied, saved.
class ReporterWindow : public ScrollableDebuggerWindowBase {
public:
    enum class ReportView { None = 0, Logs = 1, Info = 2, Snapshot = 3, GameCustom = 4 };

    /// Longest message kept, in bytes; a longer one is cut at a character boundary.
    static constexpr std::size_t MaxMessageBytes = 64 * 1024;

    ReporterWindow();
    ~ReporterWindow() override;

    // Window interface
    void Initialize(const GameFramework::ObjectArray& args) override;
    void Shutdown() override;
    void OnEnter() override;
    void OnLeave() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    // Capture and bookkeeping
    /// The engine's threaded log callback: appends to the pending list under its lock.
    void CaptureLogThread(const std::string& condition, const std::string& stacktrace, _LogType type);
    void AddLog(const std::string& condition, const std::string& stacktrace, _LogType type);
    void clear();
    void calculateCurrentLog();
    void calculateStartIndex();
    void addSample();
    void SaveLogsToDevice();
    /// Hands the pending messages to AddLog (the per-frame drain).
    void DrainPending();
    /// Stops listening to the engine log (the overlay goes).
    void Detach();
    /// Pending messages and their estimated bytes (bounded by maxSize).
    std::size_t PendingCount() const;
    float PendingMemUsage() const;
    /// Messages dropped from the pending list to keep it within maxSize.
    std::size_t DroppedPending() const { return m_droppedPending.load(); }
    /// Texts held by the text table.
    std::size_t CachedStringCount() const { return cachedString.size(); }

    float TotalMemUsage() const { return logsMemUsage + graphMemUsage; }
    const std::deque<std::shared_ptr<Log>>& Logs() const { return logs; }
    const std::deque<std::shared_ptr<Log>>& CurrentLog() const { return currentLog; }
    const std::deque<Sample>& Samples() const { return samples; }
    void Select(std::shared_ptr<Log> log) { selectedLog = std::move(log); }
    const std::shared_ptr<Log>& SelectedLog() const { return selectedLog; }
    /// Copy: the selected message (text, two line ends, stack) or "No log selected" to the clipboard.
    void CopySelected();

    // Public fields of the scene data
    std::int32_t numOfLogs = 0, numOfLogsWarning = 0, numOfLogsError = 0;
    std::int32_t numOfCollapsedLogs = 0, numOfCollapsedLogsWarning = 0, numOfCollapsedLogsError = 0;
    bool show = false, collapse = false, clearOnNewSceneLoaded = false, showTime = false, showScene = false, showMemory = false,
         showFps = false, showGraph = false, showLog = true, showWarning = true, showError = true;
    bool showClearOnNewSceneLoadedButton = true, showTimeButton = true, showSceneButton = true, showMemButton = true,
         showFpsButton = true, showSearchText = true, showCopyButton = true, showSaveButton = true;
    ReportView currentView = ReportView::Logs;
    std::string filterText;
    float logsMemUsage = 0, graphMemUsage = 0;
    float maxSize = 20;  ///< MB
    engine::Vector2 size{21.5f, 21.5f};
    float scale = 1;
    float fps = 0;
    std::string fpsText;
    float gcTotalMemory = 0;
    std::string currentScene;
    bool Initialized = false;
    engine::Vector2 scrollPosition;
    int startIndex = 0;

protected:
    void OnDrawScrollableWindow() override;

private:
    struct Pending {
        std::string condition, stacktrace;
        _LogType type;
        float bytes;
    };
    std::shared_ptr<const std::string> Cached(const std::string& text, float& counted);
    /// The representative in collapsedLogs of `log`'s (text, stack) pair, or null.
    std::shared_ptr<Log> Representative(const Log& log) const;
    bool Shown(const Log& log) const;
    void BuildStyles();
    void DrawToolbar(float W);
    void DrawList(float W, float H, float SH);
    void DrawDetail(float W, float H, float SH, float SW);
    std::string SceneName(std::uint8_t index) const;

    // Deques, not vectors: a long run fills them up to the memory limit, and a vector's doubling
    // would hold up to as much again in reserve (also after a clear).
    std::deque<std::shared_ptr<Log>> logs, collapsedLogs, currentLog;
    // Each distinct text is held once, by the text table: its keys view the shared strings, and
    // the collapse index keys on the table's strings themselves (equal texts are one object).
    MultiKeyDictionary<const std::string*, const std::string*, std::shared_ptr<Log>> logsDic;
    std::unordered_map<std::string_view, std::shared_ptr<const std::string>> cachedString;
    std::deque<Sample> samples;
    /// The text of the current frame rate that new samples share.
    std::shared_ptr<const std::string> m_sampleFpsText;
    std::shared_ptr<Log> selectedLog;

    mutable std::mutex m_threadedLock;
    std::deque<Pending> threadedLogs;
    float m_pendingBytes = 0;
    std::atomic<std::size_t> m_droppedPending{0};
    std::size_t m_reportedDropped = 0;
    int m_listener = 0;
    std::vector<std::string> scenes;

    std::optional<std::uint32_t> m_fpsTextOf;  ///< bits of the rate fpsText was formatted from
    std::string m_fpsTextWritten;              ///< what was formatted then
    int frames = 0;
    double lastUpdate = 0;
    bool firstTime = true;
    static constexpr int requiredFrames = 10;
    static constexpr float updateInterval = 0.25f;

    engine::Vector2 scrollPosition2, toolbarScrollPosition;
    engine::Vector2 downPos;
    float oldDrag = 0, oldDrag2 = 0;

    /// A list row's shown text and the message it was made from.
    struct RowShown {
        std::shared_ptr<const std::string> condition;
        engine::imgui::GuiContent text;
    };
    std::vector<RowShown> m_rowTexts;  ///< by position among the rows of the last pass

    struct Styles {
        engine::imgui::GuiStyle plain, lowerLeft, bar, active, back, evenRow, oddRow, logText, selectedRow, selectedText, detailText;
    } m_styles;
};

} // namespace CommonGameModule::Debugger
