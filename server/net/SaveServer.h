#pragma once

#include "server/main/ServerSettings.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace saveserver {

class SaveStore;

/// The HTTP/1.1 server: one io_context run by a few threads, one coroutine per connection
/// reading requests (within the limits and time-outs) and answering them through the route
/// table of the service. Writes one log line per request, never a body or a token.
class SaveServer {
public:
    using LogSink = std::function<void(const std::string& line)>;

    /// `log` receives each line (default: standard output).
    SaveServer(ServerSettings settings, SaveStore& store, LogSink log = {});
    ~SaveServer();
    SaveServer(const SaveServer&) = delete;
    SaveServer& operator=(const SaveServer&) = delete;

    /// Binds and starts serving; throws std::runtime_error when the address cannot be bound.
    void Start();
    /// The bound port (after Start).
    std::uint16_t Port() const;
    /// Stops accepting, closes idle connections, lets requests under way finish.
    void Drain();
    /// Drains on SIGTERM or SIGINT.
    void DrainOnSignals();
    /// Blocks until every connection is done and the threads have ended.
    void Wait();

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace saveserver
