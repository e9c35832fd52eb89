#include "server/http/ApiMessage.h"

namespace saveserver {

std::string ApiReply::Body() const {
    nlohmann::json envelope = {{"code", code}, {"msg", msg}, {"data", data}};
    return envelope.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace saveserver
