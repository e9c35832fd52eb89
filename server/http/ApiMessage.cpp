#include "server/http/ApiMessage.h"

namespace saveserver {

std::string ApiReply::Body() const {
    // The envelope {code, data, msg} (a JSON object writes its members by name) written around
    // the data's own text, so the data is not copied into an envelope object first.
    constexpr auto kReplace = nlohmann::json::error_handler_t::replace;
    std::string text = "{\"code\":";
    text += std::to_string(code);
    text += ",\"data\":";
    text += data.dump(-1, ' ', false, kReplace);
    text += ",\"msg\":";
    text += nlohmann::json(msg).dump(-1, ' ', false, kReplace);
    text += '}';
    return text;
}

} // namespace saveserver
