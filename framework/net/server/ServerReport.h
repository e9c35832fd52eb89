#pragma once

#include <functional>
#include <map>
#include <string>

namespace GameFramework {

/// Where the server client and the save-data sync send their analytics events (an event name
/// and its properties); the SDK layer above installs its report manager. Main thread.
class ServerReport {
public:
    using Properties = std::map<std::string, std::string>;
    using Sink = std::function<void(const std::string& event, const Properties& properties)>;

    /// Null drops the events.
    static void SetSink(Sink sink);
    static void Send(const std::string& event, const Properties& properties);

private:
    static inline Sink s_sink;
};

} // namespace GameFramework
