#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace GameFramework {

/// MD5 digests as 32 lower-case hexadecimal digits. Stateless; callable from any thread.
class MD5Utils {
public:
    /// MD5 of the text's bytes (UTF-8); on any failure logs the error and answers "".
    static std::string MD5(std::string_view text);
    /// MD5 of the whole file at `path`; `size` receives its length in bytes. A missing or
    /// unreadable file throws std::system_error.
    static std::string MD5File(const std::string& path, std::int64_t& size);
    /// MD5 of `bytes`.
    static std::string MD5ByteFile(std::span<const std::uint8_t> bytes);
};

} // namespace GameFramework
