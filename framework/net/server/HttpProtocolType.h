#pragma once

#include <optional>
#include <string_view>

namespace GameFramework {

/// The account and save-data server's protocols; the path is appended to the base URL.
enum class HttpProtocolType {
    Heart = 1,
    ServerTime = 2,
    Login = 3,
    UpLoadPlayerData = 4,
    GetAllPlayerData = 5,
    GetPlayerData = 6,
    DeletePlayerData = 7,
    GetOtherPlayerData = 8,
    UploadCommonData = 9,
    GetCommonData = 10,
    DeleteCommonData = 11,
    Version = 12,
    UserIsExists = 13,
    CutoverLogin = 14,
    LoginOut = 15,
    UploadUserExt = 16,
    LoginForcedBind = 17,
    DataUploaded = 18,
    GetUserAttachment = 19,
};

/// The protocol table: name and path of ids 1 to 19 (id 1 has no path).
struct HttpProtocolTable {
    /// The enumeration name of `id` ("Login"), or the id as text for an unknown one.
    static std::string_view Name(int id);
    /// The path of `id`, or none (id 1 and unknown ids).
    static std::optional<std::string_view> Path(int id);
    static constexpr int First = 1;
    static constexpr int Last = 19;
};

} // namespace GameFramework
