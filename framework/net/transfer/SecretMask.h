#pragma once

#include <string>
#include <string_view>

namespace GameFramework {

/// Keeps secrets out of what the network layer logs: passwords, tokens, keys and the like.
class SecretMask {
public:
    /// Whether a JSON member or header of this name, or a text naming one, holds a secret: it
    /// holds "password", "passwd", "pwd", "token", "secret", "authorization" or "cookie", in any case.
    static bool IsSecretName(std::string_view name);
    /// `json` with the value of every secret member, at any depth, written as "***"; a text that
    /// is not JSON comes back as "<N bytes, not JSON>" so nothing in it is shown.
    static std::string MaskJson(std::string_view json);
};

} // namespace GameFramework
