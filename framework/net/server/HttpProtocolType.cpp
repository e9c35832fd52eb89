/*
 * Maps protocol ids to their names and URL paths through one constant table, which both lookups
 * index with the id minus 1.
 */
#include "framework/net/server/HttpProtocolType.h"

#include <array>
#include <string>

namespace GameFramework {

namespace {
struct Row {
    std::string_view name;
    std::string_view path;
};
// Row order must follow HttpProtocolType: Login is 3, so it stands at index 2. The array's size,
// Last and the enumeration have to grow together.
constexpr std::array<Row, 19> kTable{{
    {"Heart", ""},
    {"ServerTime", "/sys/nowTime"},
    {"Login", "/auth/login"},
    {"UpLoadPlayerData", "/data/private/update"},
    {"GetAllPlayerData", "/data/private/getall"},
    {"GetPlayerData", "/data/private/get"},
    {"DeletePlayerData", "/data/private/delete"},
    {"GetOtherPlayerData", "/data/visit/get"},
    {"UploadCommonData", "/data/public/update"},
    {"GetCommonData", "/data/public/get"},
    {"DeleteCommonData", "/data/public/delete"},
    {"Version", "/data/private/version"},
    {"UserIsExists", "/data/private/exists"},
    {"CutoverLogin", "/data/bind"},
    {"LoginOut", "/data/unreg"},
    {"UploadUserExt", "/data/user/ext"},
    {"LoginForcedBind", "/auth/unsafe/bind"},
    {"DataUploaded", "/data/user/uploaded"},
    {"GetUserAttachment", "/data/attachment/get"},
}};
} // namespace

std::string_view HttpProtocolTable::Name(int id) {
    if (id >= First && id <= Last) return kTable[static_cast<std::size_t>(id - 1)].name;
    // The returned view needs storage that outlives the call. It stays valid until this thread
    // asks for another unknown id, so copy it to keep it.
    static thread_local std::string text;
    text = std::to_string(id);
    return text;
}

std::optional<std::string_view> HttpProtocolTable::Path(int id) {
    if (id <= First || id > Last) return std::nullopt;
    return kTable[static_cast<std::size_t>(id - 1)].path;
}

} // namespace GameFramework
