#pragma once

#include "engine/core/Reflectable.h"

#include <string>

namespace GameFramework {

/// One answer of a chat-completion reply.
struct CompletionChoice : engine::Reflectable {
    ENGINE_TYPE("GameFramework.CompletionChoice")

public:
    /// The answering message.
    struct Message : engine::Reflectable {
        ENGINE_TYPE("GameFramework.CompletionChoice.Message")

    public:
        std::string role;
        std::string content;  ///< the answer text
    };

    int index = 0;
    std::string finish_reason;
    Message message;
};

} // namespace GameFramework
