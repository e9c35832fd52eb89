#include "server/http/ApiMessage.h"

namespace saveserver {

std::string ApiReply::Body() const {
    std::string text;
    WriteBody(text);
    return text;
}

void ApiReply::WriteBody(std::string& out) const {
    // The envelope {code, data, msg} (a JSON object writes its members by name) written around
    // the data's own text, so the data is not copied into an envelope object first. The texts
    // are written as dump(-1, ' ', false, replace) writes them, by one writer per thread kept
    // from reply to reply (each dump() makes a writer of its own, with a text of 512 bytes).
    using Writer = nlohmann::detail::serializer<nlohmann::json>;
    thread_local std::string text;
    thread_local Writer writer(nlohmann::detail::output_adapter<char>(text), ' ', nlohmann::json::error_handler_t::replace);
    text.clear();
    text.append("{\"code\":").append(std::to_string(code)).append(",\"data\":");
    writer.dump(data, false, false, 0);
    text.append(",\"msg\":");
    writer.dump(nlohmann::json(msg), false, false, 0);
    text += '}';
    // The writer's text keeps the room `out` had, for the next reply.
    out.swap(text);
}

} // namespace saveserver
