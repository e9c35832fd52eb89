#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace saveserver {

/// One request as the handlers see it, apart from the connection it came on.
struct ApiRequest {
    std::string method;               ///< "GET", "POST", ...
    std::string path;                 ///< the target without its query
    std::optional<std::string> token; ///< the "token" header, when present
    std::string body;
};

/// One reply: the HTTP status and the envelope {code, msg, data}.
struct ApiReply {
    int status = 200;
    int code = 0;
    std::string msg = "ok";
    nlohmann::json data = nlohmann::json::object();
    std::int64_t uid = 0; ///< the account it served, for the log line; 0 for none

    /// The envelope as JSON text.
    std::string Body() const;
    /// Writes the envelope into `out` in place of what it held.
    void WriteBody(std::string& out) const;
};

} // namespace saveserver
