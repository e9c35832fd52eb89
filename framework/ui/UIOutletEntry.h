#pragma once

#include "engine/core/Reflectable.h"

#include <string>

namespace GameFramework {

/// One stored outlet of a template: its name and the path of the part below the outlet's
/// object ("" for the object itself).
struct UIOutletEntry : engine::Reflectable {
    ENGINE_TYPE("GameFramework.UIOutletEntry")

public:
    std::string Name;
    std::string ComponentType;
    std::string Path;
};

} // namespace GameFramework
