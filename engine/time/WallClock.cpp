/*
 * Reads the current time from a replaceable source, with one mutex guarding both the swap and the
 * read.
 */
#include "engine/time/WallClock.h"

#include <mutex>

namespace engine {

namespace {
std::mutex g_mutex;
WallClock::Source g_source;
} // namespace

WallClock::TimePoint WallClock::Now() {
    std::lock_guard lock(g_mutex);
    // The source runs with g_mutex held, so it must not call Now or SetSource itself: the mutex is
    // not recursive.
    return g_source ? g_source() : std::chrono::system_clock::now();
}

std::int64_t WallClock::NowUnixMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Now().time_since_epoch()).count();
}

std::tm WallClock::ToLocal(TimePoint t) {
    std::time_t tt = std::chrono::system_clock::to_time_t(t);
    std::tm out{};
    localtime_r(&tt, &out);
    return out;
}

void WallClock::SetSource(Source source) {
    std::lock_guard lock(g_mutex);
    g_source = std::move(source);
}

} // namespace engine
