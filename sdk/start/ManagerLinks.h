#pragma once

namespace Sdk {
/// Links the folders that reach the managers above them through what they declare: the hub's
/// `HubManagers`, the reports' `ModeStartListener` and the tools' `RatingPages` (idempotent).
void LinkManagers();
} // namespace Sdk
