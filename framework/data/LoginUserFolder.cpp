/*
 * Turns the stored login user id into a folder name, or into an empty string when the id is empty
 * or refused.
 */
#include "framework/data/LoginUserFolder.h"

#include "framework/data/UserDataKey.h"
#include "framework/data/UserDataPrefs.h"
#include "framework/kernel/CLog.h"

#include <algorithm>

namespace GameFramework {

bool LoginUserFolder::IsSafeName(std::string_view id) {
    if (id.empty() || id == "." || id.find("..") != std::string_view::npos) return false;
    return std::none_of(id.begin(), id.end(), [](char c) {
        // Compared as unsigned, so UTF-8 bytes from 0x80 up are not mistaken for control
        // characters where char is signed.
        const auto u = static_cast<unsigned char>(c);
        return c == '/' || c == '\\' || u < 0x20 || u == 0x7F;
    });
}

std::string LoginUserFolder::Current() {
    std::string id = UserDataPrefs::GetString(UserDataKey::LoginUserID);
    if (id.empty() || IsSafeName(id)) return id;
    CLog::Error("LoginUserFolder: the login user id [" + id +
                "] cannot name a folder; the user's data stay in the game's shared folder");
    return {};
}

} // namespace GameFramework
