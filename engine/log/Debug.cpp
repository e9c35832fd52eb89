/*
 * Sends each log line to standard error and to the listeners, all through one shared console
 * object. Write echoes the line and calls the threaded listeners under the lock. It then calls the
 * other listeners directly if it is on the main thread, or queues the line if not. Queued lines
 * reach those listeners only when DeliverPending is called, which should happen on the main
 * thread.
 */
#include "engine/log/Debug.h"

#include "engine/log/ConsoleText.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <unistd.h>
#include <vector>

namespace engine {

namespace {

struct ListenerEntry {
    int id;
    bool threaded;
    Debug::Listener fn;
};

// The mutex guards the listeners, the pending lines and the id counter. The two atomics can be set
// without it.
struct Console {
    std::recursive_mutex mutex;
    std::vector<ListenerEntry> listeners;
    std::vector<std::pair<std::string, LogType>> pending;
    int nextId = 1;
    std::atomic<bool> echo{true};
    std::atomic<std::thread::id> mainThread{};
};

// Built on first use, so logging works even from the constructors of other static objects.
Console& TheConsole() {
    static Console console;
    return console;
}

const char* Prefix(LogType t) {
    switch (t) {
    case LogType::Warning: return "[W] ";
    case LogType::Error: return "[E] ";
    case LogType::Exception: return "[X] ";
    default: return "";
    }
}

/// Whether the echo goes to a terminal (colour tags become colours) or elsewhere (tags removed).
bool EchoIsTerminal() {
    // Asked once and kept, so redirecting standard error later does not change how tags are
    // rendered.
    static const bool terminal = ::isatty(STDERR_FILENO) == 1;
    return terminal;
}

void CallMain(Console& c, const std::string& msg, LogType type) {
    // Copy first: a listener may add or remove listeners.
    std::vector<Debug::Listener> fns;
    {
        std::lock_guard lock(c.mutex);
        for (auto& l : c.listeners)
            if (!l.threaded) fns.push_back(l.fn);
    }
    // Runs without the lock, so a slow listener does not block other threads that log. A listener
    // removed during this round still gets the current line, because the copy holds it.
    for (auto& fn : fns) fn(msg, type);
}

} // namespace

void Debug::Log(std::string_view message) { Write(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message); }

void Debug::LogException(std::exception_ptr error) {
    try {
        // Rethrowing is the way to reach the message inside an exception_ptr. A null pointer logs
        // nothing.
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Write(LogType::Exception, e.what());
    } catch (...) {
        Write(LogType::Exception, "unknown exception");
    }
}

void Debug::Write(LogType type, std::string_view message) {
    Console& c = TheConsole();
    std::string msg(message);
    bool onMain = IsMainThread();
    {
        std::lock_guard lock(c.mutex);
        if (c.echo) {
            // Listeners (the log files) get the line as written; only the echo renders its tags.
            std::fprintf(stderr, "%s%s\n", Prefix(type), ConsoleText::Render(msg, EchoIsTerminal()).c_str());
        }
        for (auto& l : c.listeners)
            if (l.threaded) l.fn(msg, type);
        // Only lines from other threads wait, so a main-thread line can reach these listeners
        // before a queued line that was written earlier.
        if (!onMain) {
            c.pending.emplace_back(msg, type);
            return;
        }
    }
    CallMain(c, msg, type);
}

int Debug::AddListener(Listener listener, bool threaded) {
    Console& c = TheConsole();
    std::lock_guard lock(c.mutex);
    int id = c.nextId++;
    c.listeners.push_back({id, threaded, std::move(listener)});
    return id;
}

void Debug::RemoveListener(int id) {
    Console& c = TheConsole();
    std::lock_guard lock(c.mutex);
    std::erase_if(c.listeners, [id](const ListenerEntry& l) { return l.id == id; });
}

void Debug::SetEcho(bool echo) { TheConsole().echo = echo; }

void Debug::SetMainThread(std::thread::id id) { TheConsole().mainThread = id; }

bool Debug::IsMainThread() {
    auto id = TheConsole().mainThread.load();
    // Before a player exists every caller counts as the main thread.
    return id == std::thread::id{} || id == std::this_thread::get_id();
}

void Debug::DeliverPending() {
    Console& c = TheConsole();
    std::vector<std::pair<std::string, LogType>> lines;
    {
        std::lock_guard lock(c.mutex);
        // Empties the queue in one step under the lock. Lines that other threads add during
        // delivery wait for the next call.
        lines.swap(c.pending);
    }
    for (auto& [msg, type] : lines) CallMain(c, msg, type);
}

} // namespace engine
