#pragma once

#include "engine/core/Reflectable.h"

#include <string>

namespace GameFramework {

/// One message of a chat-completion request.
struct MessagesData : engine::Reflectable {
    ENGINE_TYPE("GameFramework.MessagesData")

public:
    std::string role;     ///< "system", "user" or "assistant"
    std::string content;  ///< the message text
};

} // namespace GameFramework
