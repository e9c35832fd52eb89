#pragma once

#include "debug/debugger/IDebuggerWindow.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace CommonGameModule::Debugger {

/// The overlay's own pages with their paths, in registration order.
std::vector<std::pair<std::string, std::shared_ptr<GameFramework::Debugger::IDebuggerWindow>>> CreateBuiltInWindows();

} // namespace CommonGameModule::Debugger
