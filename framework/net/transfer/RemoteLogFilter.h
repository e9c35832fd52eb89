#pragma once

#include <string>
#include <string_view>

namespace GameFramework {

/// Decides which log lines may leave the device for the log collector. Withheld are lines that
/// may carry secrets (passwords, tokens, keys, cookies), user data (request bodies of the
/// account server, user names, nicknames, phone numbers, e-mail addresses) or device and
/// advertising identifiers; the device id a batch carries in its own field is masked wherever
/// else it appears.
class RemoteLogFilter {
public:
    RemoteLogFilter() = delete;

    /// Whether the line must not be sent.
    static bool Withholds(std::string_view text);
    /// `text` with every occurrence of `deviceId` (when not empty) written as "***".
    static std::string MaskValue(std::string text, std::string_view deviceId);
};

} // namespace GameFramework
