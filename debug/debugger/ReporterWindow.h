#pragma once

#include "debug/debugger/CompactIdIndex.h"
#include "debug/debugger/LogTextStore.h"
#include "debug/debugger/ReporterLog.h"
#include "debug/debugger/ScrollableDebuggerWindowBase.h"
#include "engine/imgui/GuiStyle.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace CommonGameModule::Debugger {

class ReporterWindow;

/// A read-only list of the viewer's messages (all of them, or the listed rows) that reads each
/// one back from the store when asked.
class LogList {
public:
    std::size_t size() const;
    bool empty() const { return size() == 0; }
    Log operator[](std::size_t i) const;
    Log front() const { return (*this)[0]; }
    Log back() const { return (*this)[size() - 1]; }

private:
    friend class ReporterWindow;
    LogList(const ReporterWindow& window, const std::deque<std::uint32_t>* rows) : m_window(window), m_rows(rows) {}
    const ReporterWindow& m_window;
    const std::deque<std::uint32_t>* m_rows;  ///< positions among all messages; null for all of them
};

/// The overlay's log viewer: every engine log message from any thread, with a sample of the
/// frame rate, heap and scene at its arrival; collapsed, filtered, listed, copied, saved.
/// Messages are kept as small records; their distinct texts once each, in packed pages.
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
    /// Distinct texts held by the store.
    std::size_t CachedStringCount() const { return m_texts.Count(); }
    const LogTextStore& Texts() const { return m_texts; }

    float TotalMemUsage() const { return logsMemUsage + graphMemUsage; }
    /// Every kept message, and the listed ones (collapse and filters applied).
    LogList Logs() const { return LogList(*this, nullptr); }
    LogList CurrentLog() const { return LogList(*this, &m_current); }
    const std::deque<Sample>& Samples() const { return samples; }
    /// The fps text a sample shares.
    const std::string& SampleFpsText(const Sample& sample) const;
    void Select(const Log& log);
    std::optional<Log> SelectedLog() const;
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
    friend class LogList;
    /// One kept message: 20 bytes, its texts by id.
    struct Record {
        std::int32_t count = 1;               ///< identical messages it stands for
        LogTextStore::TextId condition = 0;
        LogTextStore::TextId stacktrace = 0;
        std::uint32_t sampleId = 0;
        _LogType logType = _LogType::Log;
    };
    struct Pending {
        std::string condition, stacktrace;
        _LogType type;
        float bytes;
    };
    Log ReadBack(std::uint32_t at) const;
    /// The position of the record that stands for the (text, stack) pair, or None.
    std::uint32_t Representative(LogTextStore::TextId text, LogTextStore::TextId stack) const;
    bool Shown(const Record& record) const;
    void SelectRecord(std::uint32_t at);
    void BuildStyles();
    void DrawToolbar(float W);
    void DrawList(float W, float H, float SH);
    void DrawDetail(float W, float H, float SH, float SW);
    std::string SceneName(std::uint8_t index) const;

    // Deques, not vectors: a long run fills them up to the memory limit, and a vector's doubling
    // would hold up to as much again in reserve (also after a clear).
    std::deque<Record> m_records;                   ///< every kept message, in arrival order
    std::deque<std::uint32_t> m_collapsed;          ///< positions of the first of each (text, stack) pair
    std::deque<std::uint32_t> m_current;            ///< positions of the listed messages
    CompactIdIndex m_collapseIndex;                 ///< m_collapsed by (text, stack)
    LogTextStore m_texts;
    std::deque<Sample> samples;
    std::vector<std::string> m_fpsTexts;            ///< texts the samples share, by index
    static constexpr std::uint32_t NoSelection = CompactIdIndex::None;
    std::uint32_t m_selected = NoSelection;         ///< position of the selected message
    std::uint32_t m_generation = 0;                 ///< clears so far
    std::string m_selectedCondition, m_selectedStacktrace;  ///< its texts, read once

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

    /// A list row's shown text and the text id it was made from.
    struct RowShown {
        LogTextStore::TextId condition = CompactIdIndex::None;
        engine::imgui::GuiContent text;
    };
    std::vector<RowShown> m_rowTexts;  ///< by position among the rows of the last pass

    struct Styles {
        engine::imgui::GuiStyle plain, lowerLeft, bar, active, back, evenRow, oddRow, logText, selectedRow, selectedText, detailText;
    } m_styles;
};

} // namespace CommonGameModule::Debugger
