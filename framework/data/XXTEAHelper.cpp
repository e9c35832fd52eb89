/*
 * Enciphers and deciphers byte arrays by turning them into 32-bit words, running the XXTEA rounds
 * in place and turning the words back. The text-key overloads go through KeyBytes to the byte-key
 * ones, which add or read the trailing length word. The word overloads run the same rounds on the
 * caller's memory and carry no length. EncipherWords and DecipherWords must mirror each other
 * exactly, down to the order in which words are visited, or data no longer survives the round
 * trip.
 */
#include "framework/data/XXTEAHelper.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <string>

namespace GameFramework {

namespace {

// Added to the running sum once per cycle; both directions have to use the same value.
constexpr std::uint32_t Delta = 0x9E3779B9u;

using KeyWords = std::array<std::uint32_t, 4>;

// Packs little-endian: key bytes 01 02 03 04 become the word 0x04030201. Words the key does not
// reach stay 0.
KeyWords KeyWordsOf(std::span<const std::uint8_t> key) {
    KeyWords k{};
    const std::size_t used = std::min<std::size_t>(key.size(), 16);
    for (std::size_t i = 0; i < used; ++i) k[i / 4] |= static_cast<std::uint32_t>(key[i]) << (8 * (i % 4));
    return k;
}

KeyWords KeyWordsOf(std::span<const std::uint32_t> key) {
    KeyWords k{};
    std::copy_n(key.begin(), std::min<std::size_t>(key.size(), 4), k.begin());
    return k;
}

/// Little-endian words of `bytes`, zero-padded to whole words, with `extra` zero words after them.
std::vector<std::uint32_t> ToWords(std::span<const std::uint8_t> bytes, std::size_t extra) {
    // Five bytes with one extra word give (5 + 3) / 4 + 1 = 3 words.
    std::vector<std::uint32_t> words((bytes.size() + 3) / 4 + extra, 0u);
    if constexpr (std::endian::native == std::endian::little) {
        if (!bytes.empty()) std::memcpy(words.data(), bytes.data(), bytes.size());
    } else {
        for (std::size_t i = 0; i < bytes.size(); ++i) words[i / 4] |= static_cast<std::uint32_t>(bytes[i]) << (8 * (i % 4));
    }
    return words;
}

/// The first `count` bytes of the little-endian form of `words`.
std::vector<std::uint8_t> ToBytes(const std::vector<std::uint32_t>& words, std::size_t count) {
    // The count must not exceed four times the number of words, since the copy does not check it;
    // both callers keep to that.
    std::vector<std::uint8_t> bytes(count);
    if constexpr (std::endian::native == std::endian::little) {
        if (count != 0) std::memcpy(bytes.data(), words.data(), count);
    } else {
        for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<std::uint8_t>(words[i / 4] >> (8 * (i % 4)));
    }
    return bytes;
}

// The mixing step shared by both directions: y is the word after position p and z the one before
// it, with the ends joined in a ring. The low bits of p, combined with e, pick one of the four key
// words. Arithmetic wraps at 32 bits, so a subtraction undoes an addition.
inline std::uint32_t Mx(std::uint32_t sum, std::uint32_t y, std::uint32_t z, std::size_t p, std::uint32_t e,
                        const KeyWords& k) {
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z));
}

// Needs at least two words, which the callers ensure; n = 0 would divide by zero. Short blocks get
// more cycles: 32 for two words, 6 from 53 words on.
void EncipherWords(std::uint32_t* v, std::size_t n, const KeyWords& k) {
    const std::size_t last = n - 1;
    std::uint32_t cycles = static_cast<std::uint32_t>(6 + 52 / n);
    std::uint32_t sum = 0;
    std::uint32_t z = v[last];
    while (cycles-- > 0) {
        sum += Delta;
        const std::uint32_t e = (sum >> 2) & 3;
        std::size_t p = 0;
        for (; p < last; ++p) {
            const std::uint32_t y = v[p + 1];
            // z takes the new value of this word, so each word depends on the one just enciphered.
            z = v[p] += Mx(sum, y, z, p, e, k);
        }
        // The last word's neighbour is the first, already changed in this cycle. Here p equals
        // last, as Mx expects.
        const std::uint32_t y = v[0];
        z = v[last] += Mx(sum, y, z, p, e, k);
    }
}

void DecipherWords(std::uint32_t* v, std::size_t n, const KeyWords& k) {
    const std::size_t last = n - 1;
    const std::uint32_t cycles = static_cast<std::uint32_t>(6 + 52 / n);
    // Starts from the sum that enciphering ended with, modulo 2^32, and steps back. Delta is odd,
    // so the sum cannot reach 0 before all cycles are done.
    std::uint32_t sum = cycles * Delta;
    std::uint32_t y = v[0];
    while (sum != 0) {
        const std::uint32_t e = (sum >> 2) & 3;
        std::size_t p = last;
        for (; p > 0; --p) {
            const std::uint32_t z = v[p - 1];
            // Going from the end, y is the word just restored, which is the value that enciphering
            // saw at this position.
            y = v[p] -= Mx(sum, y, z, p, e, k);
        }
        const std::uint32_t z = v[last];
        y = v[0] -= Mx(sum, y, z, p, e, k);
        sum -= Delta;
    }
}

/// Decodes one UTF-8 sequence at `i` (advancing it); malformed input answers U+FFFD.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(i++);
    if (lead < 0x80) return lead;
    int more = 0;
    char32_t cp = 0;
    char32_t min = 0;
    if ((lead & 0xE0) == 0xC0) { more = 1; cp = lead & 0x1F; min = 0x80; }
    else if ((lead & 0xF0) == 0xE0) { more = 2; cp = lead & 0x0F; min = 0x800; }
    else if ((lead & 0xF8) == 0xF0) { more = 3; cp = lead & 0x07; min = 0x10000; }
    else return U'\uFFFD';
    for (int j = 0; j < more; ++j) {
        // The offending byte is not consumed, so E2 82 41 gives one U+FFFD and then "A". This
        // differs from Utf8::Decode, which would give two, and swapping the two would change the
        // key bytes of malformed texts.
        if (i >= text.size() || (byte(i) & 0xC0) != 0x80) return U'\uFFFD';
        cp = (cp << 6) | (byte(i++) & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return U'\uFFFD';
    return cp;
}

} // namespace

std::vector<std::uint8_t> XXTEAHelper::KeyBytes(std::string_view key) {
    std::vector<std::uint8_t> bytes;
    // No UTF-8 byte yields more than one UTF-16 unit, so two bytes for each are enough.
    bytes.reserve(key.size() * 2);
    const auto unit = [&](std::uint32_t u) {
        // Low byte first: "A" becomes 41 00.
        bytes.push_back(static_cast<std::uint8_t>(u & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(u >> 8));
    };
    for (std::size_t i = 0; i < key.size();) {
        const char32_t cp = NextCodePoint(key, i);
        if (cp >= 0x10000) {
            unit(0xD800 + ((cp - 0x10000) >> 10));
            unit(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            unit(cp);
        }
    }
    return bytes;
}

std::vector<std::uint8_t> XXTEAHelper::Encrypt(std::span<const std::uint8_t> data, std::string_view key) {
    return Encrypt(data, KeyBytes(key));
}

std::vector<std::uint8_t> XXTEAHelper::Decrypt(std::span<const std::uint8_t> data, std::string_view key) {
    return Decrypt(data, KeyBytes(key));
}

std::vector<std::uint8_t> XXTEAHelper::Encrypt(std::span<const std::uint8_t> data, std::span<const std::uint8_t> key) {
    if (data.empty()) return {};
    // The length must fit a 32-bit word; the margin of 8 covers the padding and the length word as
    // well.
    if (data.size() > std::numeric_limits<std::uint32_t>::max() - 8)
        throw std::length_error("XXTEAHelper.Encrypt: " + std::to_string(data.size()) + " bytes do not fit the length word");
    std::vector<std::uint32_t> words = ToWords(data, 1);
    // The length goes in before enciphering and is scrambled along with the data. Five bytes make
    // two data words and this one, 12 bytes in all.
    words.back() = static_cast<std::uint32_t>(data.size());
    EncipherWords(words.data(), words.size(), KeyWordsOf(key));
    return ToBytes(words, words.size() * 4);
}

std::vector<std::uint8_t> XXTEAHelper::Decrypt(std::span<const std::uint8_t> data, std::span<const std::uint8_t> key) {
    if (data.empty()) return {};
    std::vector<std::uint32_t> words = ToWords(data, 0);
    // A single word has no neighbour to mix with, so it skips the rounds.
    if (words.size() >= 2) DecipherWords(words.data(), words.size(), KeyWordsOf(key));
    const std::uint64_t length = words.back();
    const std::uint64_t capacity = static_cast<std::uint64_t>(words.size()) * 4;
    // Besides detecting a wrong key, this check keeps ToBytes from reading past the words.
    if (length > capacity) {
        throw InvalidDataError("XXTEAHelper.Decrypt: the length word says " + std::to_string(length) + " bytes but " +
                               std::to_string(data.size()) + " bytes were given (wrong key or damaged data)");
    }
    return ToBytes(words, static_cast<std::size_t>(length));
}

std::span<std::uint32_t> XXTEAHelper::Encrypt(std::span<std::uint32_t> words, std::span<const std::uint32_t> key) {
    // Changes the caller's words directly; the returned span views the same memory.
    if (words.size() >= 2) EncipherWords(words.data(), words.size(), KeyWordsOf(key));
    return words;
}

std::span<std::uint32_t> XXTEAHelper::Decrypt(std::span<std::uint32_t> words, std::span<const std::uint32_t> key) {
    if (words.size() >= 2) DecipherWords(words.data(), words.size(), KeyWordsOf(key));
    return words;
}

} // namespace GameFramework
