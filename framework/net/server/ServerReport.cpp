/*
 * Forwards each event to one process-wide sink and drops it while none is set.
 */
#include "framework/net/server/ServerReport.h"

namespace GameFramework {

void ServerReport::SetSink(Sink sink) { s_sink = std::move(sink); }

void ServerReport::Send(const std::string& event, const Properties& properties) {
    if (s_sink) s_sink(event, properties);
}

} // namespace GameFramework
