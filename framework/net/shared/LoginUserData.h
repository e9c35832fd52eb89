#pragma once

#include <string>

/// The text fields of a logged-in user, in their wire order: field, whether it is a secret that
/// never leaves memory (the stored login file leaves it out).
#define GF_LOGIN_USER_FIELDS(X) \
    X(userId, false)            \
    X(userName, false)          \
    X(password, true)           \
    X(nickName, false)          \
    X(icon, false)              \
    X(phone, false)             \
    X(age, false)               \
    X(gender, false)            \
    X(email, false)             \
    X(type, false)              \
    X(openId, false)            \
    X(unionId, false)           \
    X(qq_vipLevel, false)       \
    X(qq_yellowVipLevel, false) \
    X(city, false)              \
    X(province, false)          \
    X(country, false)           \
    X(lon, false)               \
    X(lat, false)               \
    X(app_version, false)       \
    X(app_name, false)          \
    X(plat, false)              \
    X(ext, false)               \
    X(deviceId, false)

namespace GameFramework {

/// A logged-in user as the platform reports it; every field starts empty.
struct LoginUserData {
#define GF_LOGIN_USER_MEMBER(Name, Secret) std::string Name;
    GF_LOGIN_USER_FIELDS(GF_LOGIN_USER_MEMBER)
#undef GF_LOGIN_USER_MEMBER

    bool operator==(const LoginUserData&) const = default;
};

} // namespace GameFramework
