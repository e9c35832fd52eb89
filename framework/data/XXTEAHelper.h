#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace GameFramework {

/// The XXTEA block cipher (Corrected Block TEA) over byte arrays. Bytes become little-endian
/// 32-bit words; enciphering appends the plain length as a last word, so N plain bytes give
/// 4 * (ceil(N / 4) + 1) enciphered bytes, and deciphering restores the length from it. Keys
/// shorter than 16 bytes are extended with zeros; bytes beyond the 16th take no part. Text keys
/// take part as their UTF-16 little-endian bytes, so only their first eight characters count.
/// Stateless; callable from any thread.
class XXTEAHelper {
public:
    /// Raised by Decrypt when the recovered length cannot belong to the data: a wrong key or
    /// damaged input. A wrong length that happens to fit gives wrong bytes instead.
    class InvalidDataError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // Bytes
    /// Enciphers `data` under the UTF-16 little-endian bytes of `key` (UTF-8 text).
    static std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> data, std::string_view key);
    /// Enciphers `data` with its length appended; empty data stays empty.
    static std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> data, std::span<const std::uint8_t> key);
    /// Deciphers `data` under the UTF-16 little-endian bytes of `key` (UTF-8 text).
    static std::vector<std::uint8_t> Decrypt(std::span<const std::uint8_t> data, std::string_view key);
    /// Deciphers `data` and cuts it to the length in its last word; empty data stays empty.
    /// Throws InvalidDataError when that length exceeds the data.
    static std::vector<std::uint8_t> Decrypt(std::span<const std::uint8_t> data, std::span<const std::uint8_t> key);

    // Words
    /// Enciphers `words` in place under key words 0..3 (missing ones count as 0) and answers
    /// them; fewer than two words stay unchanged.
    static std::span<std::uint32_t> Encrypt(std::span<std::uint32_t> words, std::span<const std::uint32_t> key);
    /// Deciphers `words` in place; the inverse of the word Encrypt.
    static std::span<std::uint32_t> Decrypt(std::span<std::uint32_t> words, std::span<const std::uint32_t> key);

    // Keys
    /// The UTF-16 little-endian bytes of a UTF-8 text, two per UTF-16 unit; malformed UTF-8
    /// counts as U+FFFD.
    static std::vector<std::uint8_t> KeyBytes(std::string_view key);
};

} // namespace GameFramework
