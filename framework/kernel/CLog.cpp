/*
 * Builds log lines from argument arrays and hands them to the engine's debug log. Tagged lines,
 * warnings and errors start with a time stamp, while LogProcedure and Sys start with a fixed
 * coloured label. The show switch, the tag mask and the main thread id are atomics, so they can be
 * set while other threads are logging. WriteLine does not test the switch or the mask itself.
 */
#include "framework/kernel/CLog.h"

#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <utility>

namespace GameFramework {

namespace {

// Holds the default id until SetMainThreadId is called; up to then no thread counts as the main
// one and the frame part stays empty.
std::atomic<std::thread::id> g_mainThreadId{};

// Writes exactly two digits, the last two of the value: 7 gives 07 and 123 gives 23.
void AppendTwoDigits(std::string& out, int value) {
    out += static_cast<char>('0' + value / 10 % 10);
    out += static_cast<char>('0' + value % 10);
}

/// Appends "[HH:mm:ss:fff-F]"; F is the frame number on the recorded main thread, empty elsewhere.
void AppendPrefix(std::string& out) {
    using namespace std::chrono;
    const auto now = engine::WallClock::Now();
    // Floor, not truncation: an instant before the epoch belongs to the second before it.
    const auto second = floor<seconds>(now);
    // Lines come in bursts within one second: its local time is worked out once per thread
    // (again when the zone setting changes).
    struct LocalSecond {
        engine::WallClock::TimePoint second;
        std::optional<std::string> zone;
        std::tm local;
    };
    // One cache per thread, so it needs no lock.
    thread_local std::optional<LocalSecond> last;
    const char* zone = std::getenv("TZ");
    // An unset TZ matches only a cached unset one, so an empty setting and a missing one count as
    // different zones.
    const bool sameZone = last && (zone ? last->zone && *last->zone == zone : !last->zone);
    if (!sameZone || last->second != second)
        last = LocalSecond{second, zone ? std::optional<std::string>(zone) : std::nullopt, engine::WallClock::ToLocal(second)};
    const std::tm& local = last->local;
    // Thanks to the floor this stays within 0 to 999: 250 ms before the epoch belongs to second -1
    // and leaves 750.
    const int millis = static_cast<int>(duration_cast<milliseconds>(now - second).count());

    out += '[';
    AppendTwoDigits(out, local.tm_hour);
    out += ':';
    AppendTwoDigits(out, local.tm_min);
    out += ':';
    AppendTwoDigits(out, local.tm_sec);
    out += ':';
    out += static_cast<char>('0' + millis / 100 % 10);
    AppendTwoDigits(out, millis % 100);
    out += '-';
    const std::thread::id mainId = g_mainThreadId.load();
    if (mainId != std::thread::id{} && mainId == std::this_thread::get_id()) out += std::to_string(engine::Time::FrameCount());
    out += ']';
}

/// The elements joined by ", ", an empty element as "null".
void AppendObjects(std::string& out, const ObjectArray& args) {
    bool first = true;
    for (const Any& arg : args) {
        if (!first) out += ", ";
        first = false;
        // Strings are appended directly from the array, without the temporary copy that ToString
        // would return.
        if (!arg.HasValue()) out += "null";
        else if (const std::string* text = arg.As<std::string>()) out += *text;
        else out += arg.ToString();
    }
}

std::string Prefix() {
    std::string out;
    AppendPrefix(out);
    return out;
}

} // namespace

void CLog::SetIsShowLog(bool show) {
    // Goes straight to the debug log, so the switch is announced whether logging is being turned
    // on or off.
    engine::Debug::Log(show ? "开启日志" : "关闭日志");
    m_isShowLog.store(show, std::memory_order_relaxed);
}

void CLog::ActiveLogTag(LogTAG mask) { m_activeTags.store(static_cast<std::uint32_t>(mask), std::memory_order_relaxed); }

void CLog::SetMainThreadId(std::thread::id id) { g_mainThreadId.store(id); }

void CLog::WriteLine(LogTAG tag, std::string_view color, const ObjectArray& args) {
    std::string line;
    line.reserve(128);
    AppendPrefix(line);
    // With no colour given, only the tag is tinted and the arguments follow in the default colour.
    // A given colour, passed without the leading hash sign, covers the tag and the arguments.
    if (color.empty()) {
        line += "<color=#F1EB0C>[";
        line += LogTAGName(tag);
        line += ":] </color>";
        AppendObjects(line, args);
    } else {
        line += "<color=#";
        line += color;
        line += ">[";
        line += LogTAGName(tag);
        line += ":]";
        AppendObjects(line, args);
        line += "</color>";
    }
    engine::Debug::Log(line);
}

void CLog::LogProcedure(const ObjectArray& args) {
    if (!isShowLog()) return;
    // The prefix opens the colour and the closing part is added after the arguments, so the whole
    // line is tinted.
    engine::Debug::Log(ObjectsToString(args, "<color=#4688BC>[Fsm:]") + "</color>");
}

void CLog::Sys(const ObjectArray& args) {
    if (!isShowLog()) return;
    engine::Debug::Log(ObjectsToString(args, "<color=#FF8000>[SYS:]") + "</color>");
}

void CLog::Warning(const ObjectArray& args) {
    if (!isShowLog()) return;
    engine::Debug::LogWarning(ObjectsToString(args, Prefix()));
}

// Unlike Warning, this does not look at the show switch, so errors are written even while logging
// is off.
void CLog::Error(const ObjectArray& args) { engine::Debug::LogError(ObjectsToString(args, Prefix())); }

// The prefix is copied as it stands, with no separator before the first argument.
std::string CLog::ObjectsToString(const ObjectArray& args, std::string_view prefix) {
    std::string out(prefix);
    AppendObjects(out, args);
    return out;
}

} // namespace GameFramework
