#pragma once

#include "framework/net/server/IServerWebRequests.h"

#include <functional>
#include <optional>
#include <string>

namespace GameFramework {

/// The result handling shared by the manager's route and the transmitters': errors become
/// framework messages, analytics events and warnings; a reply is logged (without a login
/// token), its envelope read, and its raw text handed to `dispatch`. A reply that is not JSON is
/// dropped with an error line. `transmitterId` is none for the manager's route.
void HandleServerWebResult(const ServerWebResult& result, std::optional<int> transmitterId,
                           const std::function<void(int protocolId, const std::string& text)>& dispatch);

/// The reply text as logged: for the login, cut-over and forced-bind replies the token is left out.
std::string LoggableReply(int protocolId, const std::string& text);

} // namespace GameFramework
