#pragma once

#include <string>
#include <string_view>

namespace GameFramework {

/// The login user id as the name of the user's data folder (LocalFile/game/<id>/). An id that
/// could lead a path out of the game folder is refused: the user's files then stay in the
/// shared folder of the game. Static; main thread.
class LoginUserFolder {
public:
    /// Whether `id` can name a folder inside the game folder: not empty, not ".", no "..", no
    /// "/" or "\", no control characters.
    static bool IsSafeName(std::string_view id);
    /// The stored login user id (GlobalData::LoginUserID) when it is a safe folder name;
    /// otherwise "" (an unsafe id is logged as an error).
    static std::string Current();
};

} // namespace GameFramework
