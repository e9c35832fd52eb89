/*
 * Makes random tokens and hashes them; both functions throw std::runtime_error on failure, which
 * SaveApi's Guarded answers with status 500.
 */
#include "server/api/Tokens.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>

namespace saveserver {

std::string NewToken() {
    std::array<unsigned char, 32> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
        throw std::runtime_error("the system's random source failed");
    static constexpr char kHex[] = "0123456789abcdef";
    std::string token;
    token.reserve(bytes.size() * 2);
    for (unsigned char b : bytes) {
        // High half first, so the byte 0xAF becomes "af".
        token.push_back(kHex[b >> 4]);
        token.push_back(kHex[b & 15]);
    }
    return token;
}

std::string TokenDigest(std::string_view token) {
    // Fetched once: SHA256() looks the algorithm up again on every call.
    static EVP_MD* const sha256 = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    // A failed fetch stays null for the life of the process, so each later call throws here too.
    if (!sha256 || EVP_Digest(token.data(), token.size(), digest.data(), nullptr, sha256, nullptr) != 1)
        throw std::runtime_error("SHA-256 is not available");
    // Built with a length, as the raw digest may hold zero bytes.
    return std::string(reinterpret_cast<const char*>(digest.data()), digest.size());
}

} // namespace saveserver
