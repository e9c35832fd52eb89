#include "framework/kernel/CLog.h"

#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"

#include <chrono>
#include <cstdio>

namespace GameFramework {

namespace {

std::atomic<std::thread::id> g_mainThreadId{};

/// "[HH:mm:ss:fff-F]"; F is the frame number on the recorded main thread, empty elsewhere.
std::string Prefix() {
    using namespace std::chrono;
    const auto now = engine::WallClock::Now();
    // Floor, not truncation: an instant before the epoch belongs to the second before it.
    const auto second = floor<seconds>(now);
    const std::tm local = engine::WallClock::ToLocal(second);
    const int millis = static_cast<int>(duration_cast<milliseconds>(now - second).count());

    char buf[32];
    std::snprintf(buf, sizeof buf, "[%02d:%02d:%02d:%03d-", local.tm_hour, local.tm_min, local.tm_sec, millis);
    std::string out(buf);
    const std::thread::id mainId = g_mainThreadId.load();
    if (mainId != std::thread::id{} && mainId == std::this_thread::get_id()) out += std::to_string(engine::Time::FrameCount());
    out += ']';
    return out;
}

} // namespace

void CLog::SetIsShowLog(bool show) {
    engine::Debug::Log(show ? "开启日志" : "关闭日志");
    m_isShowLog.store(show, std::memory_order_relaxed);
}

void CLog::ActiveLogTag(LogTAG mask) { m_activeTags.store(static_cast<std::uint32_t>(mask), std::memory_order_relaxed); }

void CLog::SetMainThreadId(std::thread::id id) { g_mainThreadId.store(id); }

void CLog::WriteLine(LogTAG tag, std::string_view color, const ObjectArray& args) {
    std::string line = Prefix();
    if (color.empty()) {
        line += "<color=#F1EB0C>[";
        line += LogTAGName(tag);
        line += ":] </color>";
        line += ObjectsToString(args, {});
    } else {
        line += "<color=#";
        line += color;
        line += ">[";
        line += LogTAGName(tag);
        line += ":]";
        line += ObjectsToString(args, {});
        line += "</color>";
    }
    engine::Debug::Log(line);
}

void CLog::LogProcedure(const ObjectArray& args) {
    if (!isShowLog()) return;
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

void CLog::Error(const ObjectArray& args) { engine::Debug::LogError(ObjectsToString(args, Prefix())); }

std::string CLog::ObjectsToString(const ObjectArray& args, std::string_view prefix) {
    std::string out(prefix);
    bool first = true;
    for (const Any& arg : args) {
        if (!first) out += ", ";
        first = false;
        if (arg.HasValue())
            out += arg.ToString();
        else
            out += "null";
    }
    return out;
}

} // namespace GameFramework
