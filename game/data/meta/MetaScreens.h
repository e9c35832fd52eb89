#pragma once

#include "framework/kernel/Any.h"

#include <string>

namespace Proj_ylm::MetaScreens {

/// Whether the UI module has the screen of that class name open (asked to open and not closed).
bool IsOpen(const std::string& name);
/// Asks the UI module to open the screen of class Proj_ylm.<name>; nothing without a UI module.
/// Answers whether the screen is registered.
bool Open(const std::string& name, GameFramework::ObjectArray args = {});

} // namespace Proj_ylm::MetaScreens
