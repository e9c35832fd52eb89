/*
 * Maps chat request and reply records to and from JSON through the engine's type registry. Both
 * directions call RegisterTypes first, since the mapper finds members by their registered names.
 * Parse reports each rejected text as a JsonException.
 */
#include "framework/net/shared/AIRespondData.h"

#include "engine/core/TypeRegistry.h"
#include "framework/data/Json.h"
#include "framework/data/JsonException.h"
#include "framework/net/shared/AIPostData.h"

namespace GameFramework {

AIRespondData AIRespondData::Parse(std::string_view text) {
    RegisterTypes();
    const JsonReadResult read = Json::Read(text);
    // The reader's own error text is preferred; the fixed one covers a reader that gave none.
    if (!read.root) throw JsonException(read.error.empty() ? std::string("the reply is not JSON") : read.error);
    // Valid JSON such as [1] or 5 is stopped here, before mapping to fields.
    if (read.root->Type() != "object") throw JsonException("the reply is not a JSON object");
    std::optional<AIRespondData> reply = Json::GetT<AIRespondData>(read.root.get());
    if (!reply) throw JsonException("the reply has no fields");
    // Moves the record out of the optional, sparing a copy of the choices and their texts.
    return std::move(*reply);
}

std::string AIPostData::ToJson() const {
    AIRespondData::RegisterTypes();
    return Json::ToJson(*this);
}

// Each string is the JSON member name, so changing one changes the wire format; a new member needs
// a Field line here to be mapped.
void AIRespondData::RegisterTypes() {
    auto& r = engine::TypeRegistry::Instance();
    r.Register<MessagesData>().Field("role", &MessagesData::role).Field("content", &MessagesData::content);
    r.Register<AIPostData>().Field("messages", &AIPostData::messages);
    r.Register<CompletionChoice::Message>()
        .Field("role", &CompletionChoice::Message::role)
        .Field("content", &CompletionChoice::Message::content);
    r.Register<CompletionChoice>()
        .Field("index", &CompletionChoice::index)
        .Field("finish_reason", &CompletionChoice::finish_reason)
        .Field("message", &CompletionChoice::message);
    r.Register<Usage>()
        .Field("completion_tokens", &Usage::completion_tokens)
        .Field("prompt_tokens", &Usage::prompt_tokens)
        .Field("total_tokens", &Usage::total_tokens);
    r.Register<AIRespondData>()
        .Field("id", &AIRespondData::id)
        .Field("object", &AIRespondData::object)
        .Field("created", &AIRespondData::created)
        .Field("model", &AIRespondData::model)
        .Field("choices", &AIRespondData::choices)
        .Field("usage", &AIRespondData::usage);
}

} // namespace GameFramework
