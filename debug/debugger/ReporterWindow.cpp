/*
 * Captures engine log messages, keeps them within a memory limit and draws them as a filterable
 * list with a detail pane. The log listener cleans a message and puts it in a locked queue;
 * OnUpdate drains that queue into records, which hold ids into a text store and the index of a
 * sample taken on arrival. The row list, the collapse index, the selection and the row cache all
 * refer to records or texts by number, so clear resets them together. Drawing works from the row
 * list and lays out just the rows in view, with spacers for the rest.
 */
#include "debug/debugger/ReporterWindow.h"

#include "debug/debugger/DebuggerSystem.h"
#include "engine/app/Application.h"
#include "engine/app/PlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/imgui/Gui.h"
#include "engine/imgui/GuiPass.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

// Sections: texts and types, set-up and stored settings, capture and drain, accepting a
// message, lists, saving and copying, drawing.

namespace CommonGameModule::Debugger {

namespace {

/// `text` as valid UTF-8 (each bad byte becomes U+FFFD), cut at a character boundary to `limit` bytes.
std::string CleanText(std::string_view text, std::size_t limit) {
    // out never grows past limit inside the loop, so limit - out.size() cannot wrap around. The
    // "..." of a cut text comes on top, so the result can be three bytes longer than limit.
    std::string out;
    out.reserve(std::min(text.size(), limit));
    std::size_t i = 0;
    bool cut = false;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            // A run of ASCII goes over in one piece, as far as the limit allows.
            std::size_t end = i + 1;
            while (end < text.size() && static_cast<unsigned char>(text[end]) < 0x80) ++end;
            const std::size_t take = std::min(end - i, limit - out.size());
            out.append(text, i, take);
            i += take;
            if (i < end) {
                cut = true;
                break;
            }
            continue;
        }
        // The lead byte gives the sequence length. A continuation byte standing alone, or a lead
        // such as 0xFF, gives 0 and is handled as a bad byte.
        std::size_t n = (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        bool ok = n > 0 && i + n <= text.size();
        for (std::size_t k = 1; ok && k < n; ++k) ok = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        // 0xC0 and 0xC1 could only start overlong forms of ASCII characters.
        if (ok && n == 2 && c < 0xC2) ok = false;
        if (ok && n == 3) {
            const auto c1 = static_cast<unsigned char>(text[i + 1]);
            // After 0xE0 a small second byte means an overlong form; after 0xED a second byte from
            // 0xA0 up means a UTF-16 surrogate, which UTF-8 does not allow.
            ok = !(c == 0xE0 && c1 < 0xA0) && !(c == 0xED && c1 >= 0xA0);
        }
        if (ok && n == 4) {
            const auto c1 = static_cast<unsigned char>(text[i + 1]);
            // The same check for four bytes: overlong forms after 0xF0, and values above U+10FFFF
            // from 0xF4 0x90 upwards.
            ok = !(c == 0xF0 && c1 < 0x90) && !(c == 0xF4 && c1 >= 0x90) && c <= 0xF4;
        }
        const std::size_t add = ok ? n : 3;
        if (out.size() + add > limit) {
            cut = true;
            break;
        }
        if (ok) out.append(text, i, n);
        else out += "\xEF\xBF\xBD";
        // A bad sequence moves on by one byte only, so the bytes after it are judged again on
        // their own. E2 28 A1 becomes U+FFFD, "(" and U+FFFD.
        i += ok ? n : 1;
    }
    if (cut) out += "...";
    return out;
}

// Engine types without a case of their own end up as Log; Assert is not produced here.
_LogType FromEngine(engine::LogType type) {
    switch (type) {
    case engine::LogType::Error: return _LogType::Error;
    case engine::LogType::Exception: return _LogType::Exception;
    case engine::LogType::Warning: return _LogType::Warning;
    case engine::LogType::Log: break;
    }
    return _LogType::Log;
}

enum class LogClass { Log, Warning, Error };

// Folds the five types into the three classes that the toolbar switches and counters use: Error,
// Assert and Exception all count as errors.
LogClass ClassOf(_LogType t) {
    if (t == _LogType::Warning) return LogClass::Warning;
    if (t == _LogType::Log) return LogClass::Log;
    return LogClass::Error;
}

// Changes ASCII letters only. The bytes of multi-byte UTF-8 characters lie outside A to Z, so they
// pass through intact.
std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// snprintf stops at the buffer's end, so a huge value is cut short rather than written past it.
// Fixed(59.94, 3) gives "59.940".
std::string Fixed(double value, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    return buf;
}

float Trunc(float v) { return std::trunc(v); }

/// The row text: the first line, at most 200 bytes.
std::string RowText(std::string_view text) { return CleanText(text.substr(0, std::min(text.find('\n'), std::size_t{200})), 200); }

/// The collapse index's hash of a (text, stack) pair of ids.
std::uint64_t PairHash(LogTextStore::TextId text, LogTextStore::TextId stack) {
    // The text id fills the upper half and the stack id the lower, so (1, 2) and (2, 1) differ
    // before the multiplication spreads the bits.
    return (std::uint64_t{text} << 32 | stack) * 0xC2B2AE3D27D4EB4Full;
}

} // namespace

// A value outside the enum, for instance from a cast, is named "Log".
const char* LogTypeName(_LogType type) {
    switch (type) {
    case _LogType::Error: return "Error";
    case _LogType::Assert: return "Assert";
    case _LogType::Warning: return "Warning";
    case _LogType::Log: return "Log";
    case _LogType::Exception: return "Exception";
    }
    return "Log";
}

// Without m_rows the list stands for all records in order of arrival; with it, each entry is a
// record index, so both forms read through ReadBack.
std::size_t LogList::size() const { return m_rows ? m_rows->size() : m_window.m_records.size(); }

Log LogList::operator[](std::size_t i) const { return m_window.ReadBack(m_rows ? (*m_rows)[i] : static_cast<std::uint32_t>(i)); }

// ---- Set-up and stored settings ----------------------------------------------------------

ReporterWindow::ReporterWindow() { BuildStyles(); }

// The listener's lambda holds this, so it has to be removed before the object goes.
ReporterWindow::~ReporterWindow() { Detach(); }

// A handle of 0 means not attached, which makes a second call harmless.
void ReporterWindow::Detach() {
    if (m_listener) engine::Debug::RemoveListener(m_listener);
    m_listener = 0;
}

void ReporterWindow::Initialize(const GameFramework::ObjectArray&) {
    if (Initialized) return;
    // The listener has its own guard besides Initialized, so a window that is already attached
    // does not receive each message twice.
    if (!m_listener) {
        // One empty name per scene slot and at least one slot; OnUpdate fills a name in when that
        // scene is first seen active.
        scenes.assign(static_cast<std::size_t>(std::max(1, engine::SceneManager::SceneCount())), std::string{});
        if (engine::Scene* scene = engine::SceneManager::GetActiveScene()) currentScene = scene->GetName();
        // The listener only queues the message, with an empty stack trace. The lists are touched
        // later, in DrainPending.
        m_listener = engine::Debug::AddListener(
            [this](const std::string& message, engine::LogType type) { CaptureLogThread(message, {}, FromEngine(type)); }, true);
    }
    using engine::PlayerPrefs;
    // The defaults apply on a first run: view 1, the three message classes and the toolbar buttons
    // on, collapse and the row annotations off.
    currentView = static_cast<ReportView>(PlayerPrefs::GetInt("Reporter_currentView", 1));
    collapse = PlayerPrefs::GetInt("Reporter_collapse", 0) == 1;
    clearOnNewSceneLoaded = PlayerPrefs::GetInt("Reporter_clearOnNewSceneLoaded", 0) == 1;
    showTime = PlayerPrefs::GetInt("Reporter_showTime", 0) == 1;
    showScene = PlayerPrefs::GetInt("Reporter_showScene", 0) == 1;
    showMemory = PlayerPrefs::GetInt("Reporter_showMemory", 0) == 1;
    showFps = PlayerPrefs::GetInt("Reporter_showFps", 0) == 1;
    showGraph = PlayerPrefs::GetInt("Reporter_showGraph", 0) == 1;
    showLog = PlayerPrefs::GetInt("Reporter_showLog", 1) == 1;
    showWarning = PlayerPrefs::GetInt("Reporter_showWarning", 1) == 1;
    showError = PlayerPrefs::GetInt("Reporter_showError", 1) == 1;
    filterText = PlayerPrefs::GetString("Reporter_filterText", "");
    showClearOnNewSceneLoadedButton = PlayerPrefs::GetInt("Reporter_showClearOnNewSceneLoadedButton", 1) == 1;
    showTimeButton = PlayerPrefs::GetInt("Reporter_showTimeButton", 1) == 1;
    showSceneButton = PlayerPrefs::GetInt("Reporter_showSceneButton", 1) == 1;
    showMemButton = PlayerPrefs::GetInt("Reporter_showMemButton", 1) == 1;
    showFpsButton = PlayerPrefs::GetInt("Reporter_showFpsButton", 1) == 1;
    showSearchText = PlayerPrefs::GetInt("Reporter_showSearchText", 1) == 1;
    showCopyButton = PlayerPrefs::GetInt("Reporter_showCopyButton", 1) == 1;
    showSaveButton = PlayerPrefs::GetInt("Reporter_showSaveButton", 1) == 1;
    BuildStyles();
    Initialized = true;
}

// Switches are stored as 1 or 0, the form that Initialize tests with == 1. Save comes last so that
// it covers all the values set above.
void ReporterWindow::Shutdown() {
    using engine::PlayerPrefs;
    PlayerPrefs::SetInt("Reporter_currentView", static_cast<int>(currentView));
    PlayerPrefs::SetInt("Reporter_show", show ? 1 : 0);
    PlayerPrefs::SetInt("Reporter_clearOnNewSceneLoaded", clearOnNewSceneLoaded ? 1 : 0);
    PlayerPrefs::SetInt("Reporter_showTime", showTime ? 1 : 0);
    PlayerPrefs::SetInt("Reporter_showScene", showScene ? 1 : 0);
    PlayerPrefs::SetInt("Reporter_showMemory", showMemory ? 1 : 0);
    PlayerPrefs::SetInt("Reporter_showFps", showFps ? 1 : 0);
    PlayerPrefs::SetInt("Reporter_showGraph", showGraph ? 1 : 0);
    PlayerPrefs::SetInt("Reporter_showLog", showLog ? 1 : 0);
    PlayerPrefs::SetInt("Reporter_showWarning", showWarning ? 1 : 0);
    PlayerPrefs::SetInt("Reporter_showError", showError ? 1 : 0);
    PlayerPrefs::SetString("Reporter_filterText", filterText);
    PlayerPrefs::SetFloat("Reporter_size", size.x);
    PlayerPrefs::SetInt("Reporter_showClearOnNewSceneLoadedButton", showClearOnNewSceneLoadedButton ? 1 : 0);
    PlayerPrefs::SetInt("Reporter_showTimeButton", showTimeButton ? 1 : 0);
    PlayerPrefs::SetInt("Reporter_showSceneButton", showSceneButton ? 1 : 0);
    PlayerPrefs::SetInt("Reporter_showMemButton", showMemButton ? 1 : 0);
    PlayerPrefs::SetInt("Reporter_showFpsButton", showFpsButton ? 1 : 0);
    PlayerPrefs::SetInt("Reporter_showSearchText", showSearchText ? 1 : 0);
    PlayerPrefs::Save();
}

void ReporterWindow::OnEnter() {
    engine::Debug::Log("EnterReporter");
    show = true;
    // Shrinks the toolbar on screens narrower than 1080 pixels and never enlarges it: a width of
    // 540 gives 0.5, a width of 2160 gives 1.
    scale = std::min(1.0f, static_cast<float>(engine::Screen::Width()) / 1080.0f);
}

void ReporterWindow::OnLeave() { show = false; }

// ---- Capture and drain -------------------------------------------------------------------

void ReporterWindow::CaptureLogThread(const std::string& condition, const std::string& stacktrace, _LogType type) {
    // Cleaning and copying are done before the lock is taken, so other logging threads wait only
    // for the queue work.
    Pending p{CleanText(condition, MaxMessageBytes), CleanText(stacktrace, MaxMessageBytes), type, 0};
    p.bytes = CountedLogBytes(p.condition.size(), p.stacktrace.size());
    const float limit = maxSize * 1048576.0f;
    std::lock_guard lock(m_threadedLock);
    // Unread messages stay within the same cap as the list: the oldest go first.
    while (!threadedLogs.empty() && m_pendingBytes + p.bytes > limit) {
        // If the new message alone is over the limit, the loop stops once the queue is empty and
        // the message still goes in.
        m_pendingBytes -= threadedLogs.front().bytes;
        threadedLogs.pop_front();
        m_droppedPending.fetch_add(1);
    }
    // Starts the float sum afresh, so that rounding left over from many subtractions does not
    // build up.
    if (threadedLogs.empty()) m_pendingBytes = 0;
    m_pendingBytes += p.bytes;
    threadedLogs.push_back(std::move(p));
}

std::size_t ReporterWindow::PendingCount() const {
    std::lock_guard lock(m_threadedLock);
    return threadedLogs.size();
}

// The sum is kept in bytes under the queue's lock and handed out in MB.
float ReporterWindow::PendingMemUsage() const {
    std::lock_guard lock(m_threadedLock);
    return m_pendingBytes / 1048576.0f;
}

void ReporterWindow::DrainPending() {
    for (;;) {
        // An empty deque still takes memory: the batch is made only when there is one.
        std::unique_lock lock(m_threadedLock);
        if (threadedLogs.empty()) break;
        std::deque<Pending> batch;
        // The swap takes the whole queue in one step. The lock must be released before AddLog
        // runs, because AddLog can log, and the listener then takes the same lock in
        // CaptureLogThread.
        batch.swap(threadedLogs);
        m_pendingBytes = 0;
        lock.unlock();
        // A message handled here may log (the memory notice): it joins the list and is handled in this drain.
        for (const Pending& p : batch) AddLog(p.condition, p.stacktrace, p.type);
    }
    const std::size_t dropped = m_droppedPending.load();
    if (dropped != m_reportedDropped) {
        // Reports only the drops since the last report: a total of 7 with 5 already reported gives
        // 2. The lock is free here, since leaving the loop ended its scope. The warning itself is
        // queued and shown by the next drain.
        const std::size_t now = dropped - m_reportedDropped;
        m_reportedDropped = dropped;
        engine::Debug::LogWarning("ReporterWindow: " + std::to_string(now) + " log messages dropped while waiting to be shown");
    }
}

void ReporterWindow::OnUpdate(float, float) {
    // Formatted again only when the rate (bit for bit: -0 prints apart from 0) or the text changed.
    if (!m_fpsTextOf || *m_fpsTextOf != std::bit_cast<std::uint32_t>(fps) || fpsText != m_fpsTextWritten) {
        // Must come before DrainPending, because the samples taken there store this text. The bit
        // comparison also keeps a NaN rate, which is unequal to itself, from being formatted on
        // each update.
        fpsText = Fixed(fps, 3);
        m_fpsTextOf = std::bit_cast<std::uint32_t>(fps);
        m_fpsTextWritten = fpsText;
    }
    gcTotalMemory = 0;  // the engine keeps no collected heap
    if (engine::Scene* scene = engine::SceneManager::GetActiveScene()) {
        // A name is written only into an empty slot, so the first name seen for a scene index
        // stays. Before Initialize has sized scenes, the loop does nothing.
        for (int i = 0; i < engine::SceneManager::SceneCount() && static_cast<std::size_t>(i) < scenes.size(); ++i)
            if (engine::SceneManager::GetSceneAt(i) == scene && scenes[static_cast<std::size_t>(i)].empty())
                scenes[static_cast<std::size_t>(i)] = scene->GetName();
    }
    calculateStartIndex();
    DrainPending();
    const double now = engine::Time::RealtimeSinceStartup();
    // The first update only sets the starting point; a rate needs a span of time to divide by.
    if (firstTime) {
        firstTime = false;
        lastUpdate = now;
        frames = 0;
        return;
    }
    ++frames;
    const double elapsed = now - lastUpdate;
    // Both limits must be passed before a new rate is taken, so a very short span or a handful of
    // frames cannot give a wild value. When they are, 30 frames in 0.5 s give 60.
    if (elapsed > updateInterval && frames > requiredFrames) {
        fps = static_cast<float>(frames / elapsed);
        lastUpdate = now;
        frames = 0;
    }
}

// ---- Accepting a message -----------------------------------------------------------------

void ReporterWindow::addSample() {
    Sample s;
    s.fps = fps;
    // Only the last text is compared, so the table can hold the same text twice: rates of 60, 60,
    // 59 and 60 get the indexes 0, 0, 1 and 2.
    if (m_fpsTexts.empty() || m_fpsTexts.back() != fpsText) m_fpsTexts.push_back(fpsText);
    s.fpsText = static_cast<std::uint32_t>(m_fpsTexts.size() - 1);
    s.loadedScene = 255;
    // The index is stored in one byte with 255 kept for "none", so a scene at index 255 or higher
    // is recorded as none.
    if (engine::Scene* scene = engine::SceneManager::GetActiveScene())
        for (int i = 0; i < engine::SceneManager::SceneCount() && i < 255; ++i)
            if (engine::SceneManager::GetSceneAt(i) == scene) s.loadedScene = static_cast<std::uint8_t>(i);
    s.time = static_cast<float>(engine::Time::RealtimeSinceStartup());
    s.memory = gcTotalMemory;
    samples.push_back(s);
    // Estimated from a fixed 13 bytes per sample, not from the struct's real size: 80660 samples
    // come to about 1 MB.
    graphMemUsage = static_cast<float>(Sample::MemSize()) * static_cast<float>(samples.size()) / 1048576.0f;
}

// An index beyond the table gives a shared empty string. The reference otherwise points into
// m_fpsTexts, so it must not be held across a clear.
const std::string& ReporterWindow::SampleFpsText(const Sample& sample) const {
    static const std::string none;
    return sample.fpsText < m_fpsTexts.size() ? m_fpsTexts[sample.fpsText] : none;
}

// The class switch is tested first, so the text of a hidden class is not read from the store. The
// filter looks at the message text only, not at the stack, and ignores ASCII case.
bool ReporterWindow::Shown(const Record& record) const {
    const LogClass c = ClassOf(record.logType);
    if ((c == LogClass::Log && !showLog) || (c == LogClass::Warning && !showWarning) || (c == LogClass::Error && !showError)) return false;
    return filterText.empty() || Lower(std::string(m_texts.Text(record.condition))).find(Lower(filterText)) != std::string::npos;
}

std::uint32_t ReporterWindow::Representative(LogTextStore::TextId text, LogTextStore::TextId stack) const {
    // Finds the first record filed for this text and stack. Different pairs can meet in the index,
    // so the ids are compared as well; the result is CompactIdIndex::None when the pair is not
    // filed.
    return m_collapseIndex.Find(PairHash(text, stack), [&](std::uint32_t at) {
        const Record& r = m_records[at];
        return r.condition == text && r.stacktrace == stack;
    });
}

// Runs once for each drained message: stores its texts, takes a sample, checks the memory limit,
// adds the record, files it for collapsing and, if it passes the filters, adds a row.
void ReporterWindow::AddLog(const std::string& condition, const std::string& stacktrace, _LogType type) {
    // Each distinct text is counted once, when the store first takes it.
    float counted = 0;
    bool newText = false, newStack = false;
    const LogTextStore::TextId text = m_texts.Intern(condition, newText);
    if (newText) counted += 2.0f * static_cast<float>(condition.size()) + 8.0f;
    const LogTextStore::TextId stack = m_texts.Intern(stacktrace, newStack);
    if (newStack) counted += 2.0f * static_cast<float>(stacktrace.size()) + 8.0f;
    addSample();
    // Each message adds its own estimate, and a new text adds its stored size on top. A new
    // 10-byte message with an empty stack that is already known counts 28 + 32 = 60 bytes.
    logsMemUsage += (counted + CountedLogBytes(condition.size(), stacktrace.size())) / 1048576.0f;
    // Checked before the record is stored. The message that crosses the limit goes with the rest,
    // and the return is needed because clear has made the ids in text and stack invalid. The
    // notice arrives through the queue like any other message.
    if (TotalMemUsage() > maxSize) {
        clear();
        char notice[96];
        std::snprintf(notice, sizeof notice, "Memory Usage Reach%g mb So It is Cleared", static_cast<double>(maxSize));
        engine::Debug::Log(notice);
        return;
    }
    const auto at = static_cast<std::uint32_t>(m_records.size());
    // addSample has just run, so the last sample belongs to this message. A record starts with a
    // count of 1.
    m_records.push_back({1, text, stack, static_cast<std::uint32_t>(samples.size() - 1), type});
    // The reference stays good to the end of the method, as no further record is added after it.
    const Record& record = m_records.back();
    bool isNew = false;
    const LogClass c = ClassOf(type);
    // A pair with a new text is new itself: the index is searched only for known texts.
    const std::uint32_t rep = newText || newStack ? CompactIdIndex::None : Representative(text, stack);
    if (rep != CompactIdIndex::None) {
        // Repeats are counted on the first record of the pair. For equal messages at 0, 4 and 9,
        // record 0 ends with a count of 3 while the others keep 1.
        m_records[rep].count++;
    } else {
        m_collapsed.push_back(at);
        // The callback works out the hash of an already filed record from its index, so m_records
        // must hold each filed record before it is inserted.
        m_collapseIndex.Insert(PairHash(text, stack), at, [this](std::uint32_t filed) {
            return PairHash(m_records[filed].condition, m_records[filed].stacktrace);
        });
        // These counters count pairs, not messages. The pair leaves the type out, so a text first
        // logged as a warning and later as an error stays one collapsed warning.
        if (c == LogClass::Log) ++numOfCollapsedLogs;
        else if (c == LogClass::Warning) ++numOfCollapsedLogsWarning;
        else ++numOfCollapsedLogsError;
        isNew = true;
    }
    if (c == LogClass::Log) ++numOfLogs;
    else if (c == LogClass::Warning) ++numOfLogsWarning;
    else ++numOfLogsError;
    // With collapse on, a repeat gets no row of its own; it shows in the count of the first row.
    if ((!collapse || isNew) && Shown(record)) {
        m_current.push_back(at);
        calculateStartIndex();
        // Rows that fit in three quarters of the screen: a height of 1080 with 40-unit rows gives
        // 810 / 40, cut to 20.
        const int visible = static_cast<int>(Trunc(static_cast<float>(engine::Screen::Height()) * 0.75f / size.y));
        // Follows new messages only when the view is near the end. With 100 rows and 20 visible, a
        // start index of 80 moves on by one row, while 79 stays put for someone reading older
        // messages.
        if (startIndex >= static_cast<int>(m_current.size()) - visible) scrollPosition.y += size.y;
    }
}

// The result is a copy, so it outlives a clear; its generation then tells that it is out of date.
// at must be a valid record index. Each text is copied before the next is read from the store.
Log ReporterWindow::ReadBack(std::uint32_t at) const {
    const Record& r = m_records[at];
    Log log;
    log.id = at;
    log.generation = m_generation;
    log.count = r.count;
    log.logType = r.logType;
    log.condition = m_texts.Text(r.condition);
    log.stacktrace = m_texts.Text(r.stacktrace);
    log.sampleId = static_cast<std::int32_t>(r.sampleId);
    return log;
}

void ReporterWindow::SelectRecord(std::uint32_t at) {
    // An index past the end means "select nothing", and NoSelection is passed in to get this.
    if (at >= m_records.size()) {
        m_selected = NoSelection;
        m_selectedCondition.clear();
        m_selectedStacktrace.clear();
        return;
    }
    m_selected = at;
    // Read once: the detail pane and the copy use these every frame.
    m_selectedCondition = m_texts.Text(m_records[at].condition);
    m_selectedStacktrace = m_texts.Text(m_records[at].stacktrace);
}

// Record indexes start again at 0 after a clear, so an old Log with id 5 could otherwise select an
// unrelated new message.
void ReporterWindow::Select(const Log& log) { SelectRecord(log.generation == m_generation ? log.id : NoSelection); }

std::optional<Log> ReporterWindow::SelectedLog() const {
    if (m_selected == NoSelection) return std::nullopt;
    return ReadBack(m_selected);
}

// ---- Lists -------------------------------------------------------------------------------

void ReporterWindow::calculateCurrentLog() {
    // Rebuilds the rows from scratch, which is needed whenever collapse or a filter changes;
    // AddLog only appends. Both sources are in order of arrival, so the rows are too.
    m_current.clear();
    if (collapse) {
        for (const std::uint32_t at : m_collapsed)
            if (Shown(m_records[at])) m_current.push_back(at);
    } else {
        for (std::uint32_t at = 0; at < m_records.size(); ++at)
            if (Shown(m_records[at])) m_current.push_back(at);
    }
    // Scrolls the selected message to the top. If it has no row of its own, perhaps because
    // collapse hides a repeat, the first record of its pair is looked for instead. The selection
    // itself does not change. Row 12 with 32-unit rows gives a position of 384.
    if (m_selected == NoSelection) return;
    auto it = std::find(m_current.begin(), m_current.end(), m_selected);
    if (it == m_current.end()) {
        const Record& selected = m_records[m_selected];
        const std::uint32_t rep = Representative(selected.condition, selected.stacktrace);
        if (rep != CompactIdIndex::None) it = std::find(m_current.begin(), m_current.end(), rep);
    }
    if (it != m_current.end()) scrollPosition.y = size.y * static_cast<float>(it - m_current.begin());
}

void ReporterWindow::calculateStartIndex() {
    // Turns the scroll position into the first row to draw: 100 with 32-unit rows gives row 3. The
    // upper bound is the row count itself, so on an empty list the index is 0 and no row is read.
    // size.y must not be 0.
    startIndex = std::clamp(static_cast<int>(Trunc(scrollPosition.y / size.y)), 0, static_cast<int>(m_current.size()));
}

void ReporterWindow::clear() {
    // Everything below refers to records, samples or texts by number, so all of it has to be
    // emptied in the same call.
    m_records.clear();
    m_collapsed.clear();
    m_current.clear();
    m_collapseIndex.Clear();
    samples.clear();
    m_fpsTexts.clear();
    // The texts are counted in the estimate, so a clear frees their pages too.
    m_texts.Clear();
    // The cached rows are matched by text id, and an id given out again after the clear would
    // otherwise bring back an old text.
    m_rowTexts.clear();
    // Comes after m_records is emptied, so the selection is dropped whatever index is passed.
    SelectRecord(NoSelection);
    ++m_generation;
    logsMemUsage = 0;
    graphMemUsage = 0;
    numOfLogs = numOfLogsWarning = numOfLogsError = 0;
    numOfCollapsedLogs = numOfCollapsedLogsWarning = numOfCollapsedLogsError = 0;
}

// ---- Saving and copying ------------------------------------------------------------------

void ReporterWindow::SaveLogsToDevice() {
    const std::string path = engine::Application::PersistentDataPath() + "/logs.txt";
    // This line goes into the pending queue, so it is not in the file being written and does not
    // change m_records during the loop.
    engine::Debug::Log("Saving logs to " + path);
    std::error_code ec;
    // A file that does not exist is no error for remove; ec is set only when an existing one could
    // not be deleted.
    std::filesystem::remove(path, ec);
    if (ec) {
        engine::Debug::LogError("Saving logs to " + path + " failed: " + ec.message());
        return;
    }
    // Binary mode keeps the line ends as a single '\n' on Windows too.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // Writes every record, whatever the filters and collapse say, so repeats appear each time. A
    // warning "Low" with an empty stack becomes the lines "Warning", "Low" and an empty one.
    for (const Record& r : m_records) {
        // One text at a time: reading the next may unpack over the page of the last.
        out << LogTypeName(r.logType) << '\n' << m_texts.Text(r.condition) << '\n';
        out << m_texts.Text(r.stacktrace) << '\n';
    }
    // Flushing first brings write errors out of the buffer, so the test below catches them as well
    // as a failed open.
    out.flush();
    if (!out) engine::Debug::LogError("Saving logs to " + path + " failed: cannot write the file");
}

// Copies the texts cached by SelectRecord, so the store is not read.
void ReporterWindow::CopySelected() {
    if (m_selected == NoSelection) engine::imgui::Clipboard::Set("No log selected");
    else engine::imgui::Clipboard::Set(m_selectedCondition + "\n\n" + m_selectedStacktrace);
}

// 255 is the "no scene" mark set by addSample. An index without a slot, or a slot not yet filled,
// gives an empty name.
std::string ReporterWindow::SceneName(std::uint8_t index) const {
    if (index == 255) return "AssetBundleScene";
    return index < scenes.size() ? scenes[index] : std::string{};
}

// ---- Drawing -----------------------------------------------------------------------------

void ReporterWindow::BuildStyles() {
    using engine::imgui::GuiStyle;
    using engine::TextAnchor;
    const int font = static_cast<int>(Trunc(size.y / 2));
    GuiStyle base;
    base.fontSize = font;
    base.padding = {};
    // Message texts are shown as they are, without their tags being read as markup.
    base.richText = false;
    m_styles.plain = base;
    m_styles.plain.alignment = TextAnchor::MiddleCenter;
    m_styles.lowerLeft = base;
    m_styles.lowerLeft.bold = true;
    m_styles.lowerLeft.alignment = TextAnchor::LowerLeft;
    m_styles.bar = base;
    m_styles.bar.normalBackground = "barImage";
    m_styles.bar.activeBackground = "button_activeImage";
    m_styles.bar.border = {1, 1, 1, 1};
    m_styles.bar.margin = {1, 1, 1, 1};
    m_styles.bar.alignment = TextAnchor::MiddleCenter;
    m_styles.active = m_styles.bar;
    m_styles.active.normalBackground = "button_activeImage";
    m_styles.back = base;
    m_styles.back.normalBackground = "even_logImage";
    m_styles.evenRow = base;
    m_styles.evenRow.normalBackground = "even_logImage";
    m_styles.evenRow.fixedHeight = size.y;
    m_styles.evenRow.alignment = TextAnchor::UpperLeft;
    m_styles.evenRow.imageLeft = true;
    m_styles.oddRow = m_styles.evenRow;
    m_styles.oddRow.normalBackground = "odd_logImage";
    // The padding is a fifth of a cell, in whole units: a row height of 32 gives 6.4, cut to 6.
    const float sx = Trunc(0.2f * size.x), sy = Trunc(0.2f * size.y);
    m_styles.logText = base;
    m_styles.logText.fixedHeight = size.y;
    m_styles.logText.alignment = TextAnchor::UpperLeft;
    m_styles.logText.padding = {sx, sx, sy, sy};
    m_styles.selectedRow = m_styles.evenRow;
    m_styles.selectedRow.normalBackground = "selectedImage";
    m_styles.selectedRow.textColor = engine::Color::White();
    m_styles.selectedText = m_styles.selectedRow;
    m_styles.selectedText.padding = m_styles.logText.padding;
    m_styles.detailText = base;
    m_styles.detailText.wordWrap = true;
    m_styles.detailText.alignment = TextAnchor::UpperLeft;
    m_styles.detailText.padding = m_styles.logText.padding;
}

void ReporterWindow::OnDrawScrollableWindow() {
    if (!show || currentView != ReportView::Logs) return;
    const float SW = static_cast<float>(engine::Screen::Width()), SH = static_cast<float>(engine::Screen::Height());
    // The window's size is used when the host exists, otherwise the whole screen.
    float W = SW, H = SH;
    if (DebuggerSystem* host = DebuggerSystem::I()) {
        W = host->WindowRect().width;
        H = host->WindowRect().height;
    }
    // The order matters: a clear or filter click in the toolbar is already in effect when the list
    // is drawn, and DrawList sets the press position and the selection that DrawDetail uses.
    DrawToolbar(W);
    DrawList(W, H, SH);
    DrawDetail(W, H, SH, SW);
}

void ReporterWindow::DrawToolbar(float W) {
    auto& gui = engine::imgui::Gui::Current();
    const float bw = 2 * size.x * scale, bh = 2 * size.y * scale, half = size.x * scale;
    engine::imgui::AreaScope area(gui, {0, 0, W - 20, bh});
    engine::imgui::HorizontalScope row(gui, nullptr, bh);
    const auto& st = m_styles;
    using engine::imgui::GuiContent;
    if (gui.Button(GuiContent("", "clearImage", "Clear logs"), &st.bar, bw, bh)) clear();
    if (gui.Button(GuiContent("", "collapseImage", "Collapse logs"), collapse ? &st.active : &st.bar, bw, bh)) {
        collapse = !collapse;
        calculateCurrentLog();
    }
    if (showClearOnNewSceneLoadedButton &&
        gui.Button(GuiContent("", "clearOnNewSceneImage", "Clear logs on new scene loaded"), clearOnNewSceneLoaded ? &st.active : &st.bar, bw, bh))
        clearOnNewSceneLoaded = !clearOnNewSceneLoaded;
    if (showTimeButton && gui.Button(GuiContent("", "showTimeImage", "Show Hide Time"), showTime ? &st.active : &st.bar, bw, bh)) showTime = !showTime;
    if (showSceneButton) {
        // Placed over the button drawn just before. Subtracting Origin turns that button's x into
        // the coordinates of the current area.
        gui.Label(engine::Rect{gui.LastRect().x - gui.Origin().x, 0, bw, bh}, Fixed(engine::Time::RealtimeSinceStartup(), 1), &st.lowerLeft);
        if (gui.Button(GuiContent("", "showSceneImage", "Show Hide Scene"), showScene ? &st.active : &st.bar, bw, bh)) showScene = !showScene;
        gui.Label(engine::Rect{gui.LastRect().x - gui.Origin().x, 0, bw, bh}, currentScene, &st.lowerLeft);
    }
    if (showFpsButton) {
        if (gui.Button(GuiContent("", "showFpsImage", "Show Hide fps"), showFps ? &st.active : &st.bar, bw, bh)) showFps = !showFps;
        gui.Label(engine::Rect{gui.LastRect().x - gui.Origin().x, 0, bw, bh}, fpsText, &st.lowerLeft);
    }
    struct ClassGroup {
        const char* icon;
        const char* tip;
        // Points at the member switch itself, so one loop can draw and flip all three classes.
        bool* on;
        int total, collapsed;
        bool errors;
    };
    const ClassGroup groups[] = {{"logImage", "show or hide logs", &showLog, numOfLogs, numOfCollapsedLogs, false},
                                 {"warningImage", "show or hide warnings", &showWarning, numOfLogsWarning, numOfCollapsedLogsWarning, false},
                                 {"errorImage", "show or hide errors", &showError, numOfLogsError, numOfCollapsedLogsError, true}};
    for (const ClassGroup& g : groups) {
        const engine::imgui::GuiStyle* style = *g.on ? &st.active : g.errors ? &st.plain : &st.bar;
        // Both buttons are drawn before either result is tested; testing them inside one || would
        // skip the second button when the first is clicked.
        const bool a = gui.Button(GuiContent("", g.icon, g.tip), style, half, bh);
        const bool b = gui.Button(GuiContent(" " + std::to_string(collapse ? g.collapsed : g.total)), style, half, bh);
        if (a || b) {
            *g.on = !*g.on;
            calculateCurrentLog();
        }
    }
    if (showCopyButton && gui.Button(GuiContent("", "copyImage", "Copy log to clipboard"), &st.bar, bw, bh)) CopySelected();
    if (showSaveButton && gui.Button(GuiContent("", "saveLogsImage", "Save logs to device"), &st.bar, bw, bh)) SaveLogsToDevice();
}

void ReporterWindow::DrawList(float W, float H, float SH) {
    auto& gui = engine::imgui::Gui::Current();
    // The list ends above the detail pane: with H at 1080 and 32-unit rows its height is 810 - 64
    // = 746.
    const engine::Rect areaRect{0, 2 * size.y * scale, W, 0.75f * H - 2 * size.y};
    const engine::Rect onScreen = gui.LocalToScreen(areaRect);
    // A finger drag over the list scrolls it.
    const auto& pointer = gui.PassPointer();
    if (pointer.down) downPos = pointer.position;
    float drag = 0;
    // Pointer movement is in screen units and the scroll position in GUI units. The lower bound on
    // the scale keeps the division from reaching zero.
    if (pointer.held) drag = (pointer.position.y - downPos.y) / std::max(0.01f, gui.Scale());
    // drag is measured from the press, so only the change since the last pass is added: 10 and
    // then 25 scroll by 10 and then 15. The test uses the press position, so a drag that began
    // elsewhere does not scroll the list.
    if (drag != 0 && onScreen.Contains(downPos)) scrollPosition.y += drag - oldDrag;
    oldDrag = drag;
    calculateStartIndex();

    engine::imgui::AreaScope area(gui, areaRect, &m_styles.back);
    scrollPosition = gui.BeginScrollView(scrollPosition, areaRect.height);
    // BeginScrollView can return a different position, so the first row is worked out again before
    // it is used.
    calculateStartIndex();
    const int count = static_cast<int>(m_current.size());
    // Near the end fewer rows are left than fit: 50 rows from start index 45 give 5.
    // calculateStartIndex keeps startIndex within count, so the difference is not negative.
    const int visible = std::min(static_cast<int>(Trunc(SH * 0.75f / size.y)), count - startIndex);
    const float before = Trunc(size.y * static_cast<float>(startIndex));
    // One label takes the height of all the rows skipped above, so the scroll range matches the
    // full list: 10 rows of 32 units give 320.
    if (before > 0) gui.Label("---", &m_styles.plain, 0, before);
    using engine::imgui::GuiContent;
    for (int i = startIndex; i < startIndex + visible; ++i) {
        const std::uint32_t at = m_current[static_cast<std::size_t>(i)];
        const Record& log = m_records[at];
        const bool selected = at == m_selected;
        // Striping goes by the position in the list, so a row keeps its shade while scrolling.
        const engine::imgui::GuiStyle* rowStyle = selected ? &m_styles.selectedRow : (i % 2 == 0 ? &m_styles.evenRow : &m_styles.oddRow);
        engine::imgui::HorizontalScope row(gui, rowStyle, size.y);
        const char* icon = ClassOf(log.logType) == LogClass::Log ? "logImage" : ClassOf(log.logType) == LogClass::Warning ? "warningImage" : "errorImage";
        // The row texts of the last pass are kept by position: a list that did not move reuses
        // them, and reads no page.
        const std::size_t place = static_cast<std::size_t>(i - startIndex);
        if (m_rowTexts.size() <= place) m_rowTexts.resize(place + 1);
        RowShown& shown = m_rowTexts[place];
        if (shown.condition != log.condition) {
            shown.condition = log.condition;
            shown.text.text = RowText(m_texts.Text(log.condition));
        }
        const GuiContent& text = shown.text;
        // The selected row is drawn without buttons, so it cannot be clicked again.
        if (selected) {
            gui.Box(GuiContent("", icon, ""), &m_styles.plain, size.x, size.y);
            gui.Label(text, &m_styles.selectedText, -1, size.y);
        } else {
            const bool a = gui.Button(GuiContent("", icon, ""), &m_styles.plain, size.x, size.y);
            const bool b = gui.Button(text, &m_styles.logText, -1, size.y);
            // The colours of this row were chosen above, so the highlight shows from the next
            // pass; the detail pane follows in this one.
            if (a || b) SelectRecord(at);
        }
        const engine::Rect rowRect = gui.LastRect();
        // Room for the scroll bar is left when the list is longer than the view. Annotations are
        // then set from right to left: with the edge at 1000, widths of 60 and 40 start at 940 and
        // 900, and the first one drawn stands rightmost.
        float right = rowRect.XMax() - (count > visible ? 2 * size.x : 0);
        auto annotate = [&](const std::string& what) {
            const float w = engine::imgui::Gui::CalcSize(what, m_styles.plain).x + 3;
            right -= w;
            const engine::Vector2 origin = gui.Origin();
            gui.Label(engine::Rect{right - origin.x, rowRect.y - origin.y, w, size.y}, what, &m_styles.bar);
        };
        if (collapse) annotate(std::to_string(log.count));
        // In the collapsed list this is the sample of the first message of the pair, not of its
        // latest repeat.
        const std::size_t sid = log.sampleId;
        if (sid < samples.size()) {
            const Sample& s = samples[sid];
            if (showFps) annotate(SampleFpsText(s));
            if (showMemory) annotate(Fixed(s.memory, 3) + " mb");
            if (showScene) annotate(SceneName(s.loadedScene));
            if (showTime) annotate(Fixed(s.time, 3));
        }
    }
    // The matching spacer for the rows below the view, which keeps the content height steady while
    // scrolling.
    const float after = Trunc(size.y * static_cast<float>(count - visible - startIndex));
    if (after > 0) gui.Label(" ", &m_styles.plain, 0, after);
    gui.EndScrollView();
}

void ReporterWindow::DrawDetail(float W, float H, float SH, float SW) {
    auto& gui = engine::imgui::Gui::Current();
    if (m_selected == NoSelection) return;
    // Leaves one row free below the pane for the sample strip: with H at 1080 and 32-unit rows it
    // starts at 815 and is 238 high.
    const engine::Rect lower{0, 0.75f * H + 5, W, 0.25f * H - size.y};
    const auto& pointer = gui.PassPointer();
    float drag = pointer.held ? pointer.position.y - downPos.y : 0;
    // downPos was set by DrawList in this pass. The pane has its own scroll position and last drag
    // value, so dragging here leaves the list where it is.
    if (drag != 0 && gui.LocalToScreen(lower).Contains(downPos)) scrollPosition2.y += drag - oldDrag2;
    oldDrag2 = drag;
    {
        // The inner block closes this area before the strip opens its own, so the strip is placed
        // in the window and not inside the pane.
        engine::imgui::AreaScope area(gui, lower, &m_styles.back);
        scrollPosition2 = gui.BeginScrollView(scrollPosition2, lower.height);
        gui.Label(m_selectedCondition, &m_styles.detailText);
        gui.Space(size.y / 4);
        gui.Label(m_selectedStacktrace, &m_styles.detailText);
        gui.Space(size.y);
        gui.EndScrollView();
    }
    // m_selected is a valid index here, because clear drops the selection along with the records.
    const std::size_t sid = m_records[m_selected].sampleId;
    if (sid >= samples.size()) return;
    const Sample& s = samples[sid];
    // The strip is placed by the screen's height and width, not by the window's, and shows the
    // state when the selected message was taken in.
    engine::imgui::AreaScope strip(gui, {0, SH - size.y, SW, size.y}, &m_styles.back);
    engine::imgui::HorizontalScope row(gui, nullptr, size.y);
    gui.Label(Fixed(s.time, 3), &m_styles.plain);
    gui.Label(SceneName(s.loadedScene), &m_styles.plain);
    gui.Label(Fixed(s.memory, 3), &m_styles.plain);
    gui.Label(SampleFpsText(s), &m_styles.plain);
}

} // namespace CommonGameModule::Debugger
