#pragma once

#include "engine/core/Reflectable.h"
#include "framework/net/shared/CompletionChoice.h"
#include "framework/net/shared/Usage.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace GameFramework {

/// A chat-completion reply; the JSON member names are the field names.
struct AIRespondData : engine::Reflectable {
    ENGINE_TYPE("GameFramework.AIRespondData")

public:
    std::string id;
    std::string object;
    std::int64_t created = 0;  ///< seconds since 1970 (UTC)
    std::string model;
    std::vector<CompletionChoice> choices;
    Usage usage;

    /// The reply in `text`; throws JsonException when the text is not JSON or does not fit.
    static AIRespondData Parse(std::string_view text);
    /// Registers the chat records' fields for the JSON mapper (idempotent).
    static void RegisterTypes();
};

} // namespace GameFramework
