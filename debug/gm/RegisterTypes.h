#pragma once

namespace CommonGameModule::GM {

/// Registers the GM menu's page base and row widgets with the engine's type registry.
void RegisterGmTypes();

} // namespace CommonGameModule::GM
