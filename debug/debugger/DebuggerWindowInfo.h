#pragma once

#include "debug/debugger/IDebuggerWindow.h"

#include <memory>
#include <string>

namespace CommonGameModule::Debugger {

/// A registration made while the overlay is off, waiting to join the tree.
struct DebuggerWindowInfo {
    std::string path;
    std::shared_ptr<GameFramework::Debugger::IDebuggerWindow> debuggerWindow;
    GameFramework::ObjectArray args;
};

} // namespace CommonGameModule::Debugger
