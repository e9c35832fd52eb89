#include "framework/net/transfer/RemoteLogReply.h"

#include <nlohmann/json.hpp>

namespace GameFramework {

std::optional<RemoteLogReply> RemoteLogReply::Parse(std::string_view text) {
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return std::nullopt;
    RemoteLogReply reply;
    for (auto [key, field] : {std::pair{"code", &reply.code}, std::pair{"msg", &reply.msg}}) {
        auto it = root.find(key);
        if (it == root.end()) continue;
        if (!it->is_string()) return std::nullopt;
        *field = it->get<std::string>();
    }
    return reply;
}

} // namespace GameFramework
