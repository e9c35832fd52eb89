#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace GameFramework {

/// The log collector's answer to one batch.
struct RemoteLogReply {
    std::string code;  ///< "0" when the batch was accepted
    std::string msg;   ///< the collector's explanation

    /// The reply in `text`, or none when it is not a JSON object whose `code` and `msg` are texts
    /// (a missing member reads as empty text).
    static std::optional<RemoteLogReply> Parse(std::string_view text);
};

} // namespace GameFramework
