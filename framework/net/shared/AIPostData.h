#pragma once

#include "engine/core/Reflectable.h"
#include "framework/net/shared/MessagesData.h"

#include <string>
#include <vector>

namespace GameFramework {

/// Body of a chat-completion request: {"messages":[{"role":..,"content":..}, ...]}.
struct AIPostData : engine::Reflectable {
    ENGINE_TYPE("GameFramework.AIPostData")

public:
    std::vector<MessagesData> messages;

    /// The body as compact JSON text.
    std::string ToJson() const;
};

} // namespace GameFramework
