#pragma once

#include <string>
#include <string_view>

namespace saveserver {

/// A fresh login token: 256 bits from the system's cryptographic random, as 64 hex digits.
/// Throws std::runtime_error when the random source fails.
std::string NewToken();

/// The SHA-256 digest of a token (32 raw bytes): the only form the store keeps.
std::string TokenDigest(std::string_view token);

} // namespace saveserver
