#include "framework/net/transfer/RemoteLogFilter.h"

#include "framework/net/transfer/SecretMask.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace GameFramework {

namespace {

/// Lower-case marks of user data and identifiers (secrets are SecretMask's).
constexpr std::array<std::string_view, 17> kPrivateMarks = {
    "addwebrequest:",  // the account server's request bodies: save data, user records
    "username", "user_name", "nickname", "nick_name", "phone", "email", "e-mail",
    "deviceid", "device_id", "dev_id", "idfa", "idfv", "oaid", "imei", "android_id", "设备id",
};

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

} // namespace

bool RemoteLogFilter::Withholds(std::string_view text) {
    if (SecretMask::IsSecretName(text)) return true;
    const std::string lower = Lower(text);
    return std::any_of(kPrivateMarks.begin(), kPrivateMarks.end(),
                       [&](std::string_view mark) { return lower.find(mark) != std::string::npos; });
}

std::string RemoteLogFilter::MaskValue(std::string text, std::string_view deviceId) {
    if (deviceId.empty()) return text;
    for (std::size_t at = text.find(deviceId); at != std::string::npos; at = text.find(deviceId, at + 3))
        text.replace(at, deviceId.size(), "***");
    return text;
}

} // namespace GameFramework
