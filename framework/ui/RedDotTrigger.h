#pragma once

#include "engine/core/Reflectable.h"
#include "engine/core/TypeRegistry.h"

#include <string>

namespace GameFramework {

/// Marks a registered class as the red-dot trigger of one type for one game.
class RedDotTrigger : public engine::Attribute {
public:
    RedDotTrigger(std::string gameName, int redDotType) : GameName(std::move(gameName)), RedDotType(redDotType) {}
    std::string GameName;
    int RedDotType;
};

/// Base of the arguments a game passes along with NotifyAll.
class RedDotArgsBase {
public:
    virtual ~RedDotArgsBase() = default;
};

/// Answers whether one red-dot type wants attention.
class RedDotTriggerBase : public engine::Reflectable {
    ENGINE_TYPE("GameFramework.RedDotTriggerBase")

public:
    virtual bool ShowRedDot(const RedDotArgsBase* /*args*/) { return false; }
};

} // namespace GameFramework
