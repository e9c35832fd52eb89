#pragma once

#include "engine/core/Reflectable.h"

namespace GameFramework {

/// Token counts of a chat-completion reply.
struct Usage : engine::Reflectable {
    ENGINE_TYPE("GameFramework.Usage")

public:
    int completion_tokens = 0;
    int prompt_tokens = 0;
    int total_tokens = 0;
};

} // namespace GameFramework
