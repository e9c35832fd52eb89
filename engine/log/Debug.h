#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

namespace engine {

enum class LogType { Log, Warning, Error, Exception };

/// The engine console: three levels, callable from any thread. Lines are echoed to standard
/// error (unless switched off) and handed to listeners: threaded listeners at once on the
/// writing thread, main-thread listeners on the main thread (lines from other threads wait for
/// the next main-thread post phase).
class Debug {
public:
    using Listener = std::function<void(const std::string& message, LogType type)>;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogException(std::exception_ptr error);
    static void Write(LogType type, std::string_view message);

    /// Adds a listener; answers its id. `threaded` listeners run on the writing thread under the
    /// console's lock, so they must be quick and must not log themselves.
    static int AddListener(Listener listener, bool threaded);
    static void RemoveListener(int id);

    /// Echo of every line to standard error (on by default).
    static void SetEcho(bool echo);

    // Player hooks
    static void SetMainThread(std::thread::id id);
    static bool IsMainThread();
    /// Delivers lines written off the main thread to the main-thread listeners.
    static void DeliverPending();
};

} // namespace engine
