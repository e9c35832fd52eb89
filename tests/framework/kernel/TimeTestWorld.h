#pragma once

#include "engine/log/Debug.h"
#include "engine/player/Player.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/kernel/TimeModule.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace GameFramework::timetest {

using namespace std::chrono;

/// Runs the process in UTC while it lives, so local dates do not depend on the machine.
class UtcZone {
public:
    UtcZone() {
        if (const char* tz = std::getenv("TZ")) m_old = tz;
        setenv("TZ", "UTC", 1);
        tzset();
    }
    ~UtcZone() {
        if (m_old) setenv("TZ", m_old->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
    UtcZone(const UtcZone&) = delete;
    UtcZone& operator=(const UtcZone&) = delete;

private:
    std::optional<std::string> m_old;
};

/// Wall clock under the test's hand while it lives.
class HandClock {
public:
    explicit HandClock(sys_time<microseconds> start) : m_now(std::make_shared<sys_time<microseconds>>(start)) {
        engine::WallClock::SetSource([now = m_now] { return system_clock::time_point(*now); });
    }
    ~HandClock() { engine::WallClock::SetSource({}); }
    HandClock(const HandClock&) = delete;
    HandClock& operator=(const HandClock&) = delete;

    void Set(sys_time<microseconds> t) { *m_now = t; }
    void Advance(microseconds d) { *m_now += d; }
    sys_time<microseconds> Now() const { return *m_now; }

private:
    std::shared_ptr<sys_time<microseconds>> m_now;
};

/// Hands each warning and error of the console to `sink` while it lives, as "warn <text>" or
/// "error <text>" with the time prefix removed.
class ConsoleLines {
public:
    explicit ConsoleLines(std::function<void(const std::string&)> sink) : m_sink(std::move(sink)) {
        engine::Debug::SetEcho(false);
        m_id = engine::Debug::AddListener(
            [this](const std::string& message, engine::LogType type) {
                if (type != engine::LogType::Warning && type != engine::LogType::Error) return;
                const auto close = message.find(']');
                const std::string text = close == std::string::npos ? message : message.substr(close + 1);
                m_sink((type == engine::LogType::Warning ? "warn " : "error ") + text);
            },
            true);
    }
    ~ConsoleLines() {
        engine::Debug::RemoveListener(m_id);
        engine::Debug::SetEcho(true);
    }
    ConsoleLines(const ConsoleLines&) = delete;
    ConsoleLines& operator=(const ConsoleLines&) = delete;

private:
    std::function<void(const std::string&)> m_sink;
    int m_id = 0;
};

/// 2024-03-10 12:00:00 UTC: a whole second, so clock values stay exact in double.
inline constexpr sys_time<microseconds> kStart{sys_days{year{2024} / 3 / 10} + hours{12}};

/// A deterministic world for time-module tests: UTC, a hand-driven wall clock, one engine
/// player and an initialised, started TimeModule that has ticked once at `kStart`.
class TimeWorld {
public:
    TimeWorld() : clock(kStart) {
        MsgDispatcher::ClearEvent();
        TimeModule::ResetProcessState();
        if (!CLog::isShowLog()) CLog::SetIsShowLog(true);
        module.Init({});
        module.Start();
        module.Update(0, 0);
    }
    ~TimeWorld() {
        if (module.isInit) module.Shutdown();
        TimeModule::ResetProcessState();
        MsgDispatcher::ClearEvent();
    }
    TimeWorld(const TimeWorld&) = delete;
    TimeWorld& operator=(const TimeWorld&) = delete;

    /// One frame of `seconds` real time: the wall clock and the engine advance, then the
    /// module ticks with the engine's frame times, as the module host does.
    void Frame(float seconds) {
        ++frame;
        clock.Advance(microseconds{std::llround(static_cast<double>(seconds) * 1e6)});
        player.Step(seconds);
        module.Update(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime());
    }
    void Frames(int count, float seconds) {
        for (int i = 0; i < count; ++i) Frame(seconds);
    }

    /// Records "<frame>:<text>" in the journal (console warnings and errors arrive the same way).
    void Note(const std::string& text) { journal.push_back(std::to_string(frame) + ":" + text); }

    static void SendPause(bool paused) { MsgDispatcher::SendMessage("GF_NewGamePause", ObjectArray{paused}); }
    static void SendFocus(bool focus) { MsgDispatcher::SendMessage("GF_GameFocus", ObjectArray{focus}); }

    /// Clock milliseconds of a UTC instant with the default epoch and no server offset.
    static double ClockMsOf(sys_time<microseconds> t) {
        return duration<double, std::milli>(t.time_since_epoch() - hours{8}).count();
    }

    int frame = 0;  ///< the frame being run (or last run) by Frame; 0 before the first
    std::vector<std::string> journal;
    UtcZone zone;
    HandClock clock;
    ConsoleLines console{[this](const std::string& line) { Note(line); }};
    engine::Player player;
    TimeModule module;
};

} // namespace GameFramework::timetest
