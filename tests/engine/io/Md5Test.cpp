// MD5 digests against the published ones, whatever the sizes of the pieces they are fed in.
#include "engine/io/Md5.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace engine {
namespace {

struct Known {
    std::string text;
    const char* digest;
};

std::string DigestInPieces(const std::string& text, std::size_t piece) {
    Md5 md5;
    for (std::size_t at = 0; at < text.size(); at += piece) md5.Update(text.data() + at, std::min(piece, text.size() - at));
    return md5.FinishHex();
}

class Md5Known : public ::testing::TestWithParam<Known> {};

TEST_P(Md5Known, AnySplitOfTheBytesGivesThePublishedDigest) {
    const auto& [text, digest] = GetParam();
    // Pieces that end inside, at and across the 64-byte blocks and the 56-byte padding bound.
    for (std::size_t piece : {std::size_t{1}, std::size_t{3}, std::size_t{55}, std::size_t{56}, std::size_t{63},
                              std::size_t{64}, std::size_t{65}, std::size_t{1000}})
        EXPECT_EQ(DigestInPieces(text, piece), digest) << "pieces of " << piece;
}

// RFC 1321's test suite, then lengths at the padding bounds (digests from md5sum).
INSTANTIATE_TEST_SUITE_P(
    Texts, Md5Known,
    ::testing::Values(Known{"", "d41d8cd98f00b204e9800998ecf8427e"}, Known{"a", "0cc175b9c0f1b6a831c399e269772661"},
                      Known{"abc", "900150983cd24fb0d6963f7d28e17f72"},
                      Known{"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
                      Known{"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
                      Known{"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
                            "d174ab98d277d9f5a5611c2c9f419d9f"},
                      Known{"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
                            "57edf4a22be3c955ac49da2e2107b67a"},
                      Known{std::string(55, 'x'), "04364420e25c512fd958a70738aa8f72"},
                      Known{std::string(56, 'x'), "668a72d5ba17f08e62dabcafad6db14b"},
                      Known{std::string(64, 'x'), "c1bb4f81d892b2d57947682aeb252456"},
                      Known{std::string(119, 'x'), "ab347a5f68c8a443cfcddc633f12c24f"},
                      Known{std::string(120, 'x'), "fb98667f98096de92620b64f46e1c5b5"}));

} // namespace
} // namespace engine
