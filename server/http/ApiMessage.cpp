#include "server/http/ApiMessage.h"

namespace saveserver {

std::string ApiReply::Body() const {
    std::string text;
    WriteBody(text);
    return text;
}

void ApiReply::WriteBody(std::string& out) const {
    // The envelope {code, data, msg} (a JSON object writes its members by name) written around
    // the data's own text, so the data is not copied into an envelope object first.
    constexpr auto kReplace = nlohmann::json::error_handler_t::replace;
    out.assign("{\"code\":");
    out += std::to_string(code);
    out += ",\"data\":";
    out += data.dump(-1, ' ', false, kReplace);
    out += ",\"msg\":";
    out += nlohmann::json(msg).dump(-1, ' ', false, kReplace);
    out += '}';
}

} // namespace saveserver
