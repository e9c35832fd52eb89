#pragma once

namespace CommonGameModule::Debugger {

/// Registers the debugger overlay's components with the engine's type registry.
void RegisterDebuggerTypes();

} // namespace CommonGameModule::Debugger
