// The XXTEA byte cipher: usage, known answers made by an independent implementation
// (scripts/gen_xxtea_vectors.py), round trips, keys, and wrong keys or damaged data.

#include "framework/data/XXTEAHelper.h"

#include "tests/framework/data/DataTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace GameFramework {
namespace {

using datatest::Bytes;
using datatest::BytesOf;

/// Deterministic bytes of any length.
Bytes Pattern(std::size_t length, std::uint32_t seed = 1) {
    // An xorshift generator whose state must not be zero, because zero stays zero under shifts and
    // XORs. The added 1 turns seed 0 into state 1; the multiplication spreads small seeds apart
    // and wraps, as unsigned arithmetic may.
    Bytes bytes(length);
    std::uint32_t x = seed * 2654435761u + 1;
    for (auto& b : bytes) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b = static_cast<std::uint8_t>(x);
    }
    return bytes;
}

TEST(XXTEAHelper, UsageExample) {
    const Bytes plain = BytesOf("hello, 世界");
    const Bytes cipher = XXTEAHelper::Encrypt(plain, "KarnLowe");
    // The data is padded to whole four-byte words and one word for its length is added. The text
    // is 13 bytes in UTF-8, so (13 + 3) / 4 = 4 data words plus 1 make 20 bytes.
    EXPECT_EQ(cipher.size(), 4 * ((plain.size() + 3) / 4 + 1));
    EXPECT_NE(cipher, plain);
    EXPECT_EQ(XXTEAHelper::Decrypt(cipher, "KarnLowe"), plain);
}

TEST(XXTEAHelper, MatchesTheIndependentKnownAnswers) {
    const std::vector<datatest::XxteaVector> vectors = datatest::LoadXxteaVectors();
    ASSERT_FALSE(vectors.empty()) << "no vectors in " << datatest::TestDataFolder() / "xxtea_vectors.txt";

    // These collect which kinds of vector were really run, so that a shortened vector file fails
    // below instead of quietly testing less.
    std::set<std::size_t> keyCharacters;
    std::set<std::size_t> lengths;
    bool byteKey = false;
    for (const auto& v : vectors) {
        const std::string label = v.textKey ? "text key \"" + v.keyText + "\"" : "byte key";
        SCOPED_TRACE(label + ", " + std::to_string(v.plain.size()) + " bytes");
        if (v.textKey) {
            EXPECT_EQ(XXTEAHelper::Encrypt(v.plain, v.keyText), v.cipher);
            EXPECT_EQ(XXTEAHelper::Decrypt(v.cipher, v.keyText), v.plain);
            // Each UTF-16 unit gives two key bytes, so half the size is the unit count. A count of
            // 10 can only turn up because KeyBytes returns the whole text; the cut to 16 bytes
            // comes later.
            keyCharacters.insert(XXTEAHelper::KeyBytes(v.keyText).size() / 2);
        } else {
            EXPECT_EQ(XXTEAHelper::Encrypt(v.plain, v.keyBytes), v.cipher);
            EXPECT_EQ(XXTEAHelper::Decrypt(v.cipher, v.keyBytes), v.plain);
            byteKey = true;
        }
        lengths.insert(v.plain.size());
    }
    // The file must keep covering the cases that tell key handling apart.
    for (std::size_t n : {0u, 6u, 8u, 10u}) EXPECT_TRUE(keyCharacters.contains(n)) << n << "-character key";
    EXPECT_TRUE(byteKey);
    // One to four bytes fill one data word, five to eight fill two, and nine needs a third, so the
    // lengths cover every padding remainder on both sides of a word boundary.
    for (std::size_t n : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 33u}) EXPECT_TRUE(lengths.contains(n)) << n << " bytes";
}

class XXTEARoundTrip : public ::testing::TestWithParam<std::size_t> {};

TEST_P(XXTEARoundTrip, RestoresEveryLength) {
    const std::size_t length = GetParam();
    // The seed depends on the length, so each case gets different content and not just a longer
    // run of the same bytes.
    const Bytes plain = Pattern(length, static_cast<std::uint32_t>(length) + 7);
    const Bytes cipher = XXTEAHelper::Encrypt(plain, "mivRel");
    // Empty input gets no length word at all. Otherwise 1 and 4 bytes both give 8, 5 bytes give
    // 12, and 1 << 20 bytes give 1048580.
    EXPECT_EQ(cipher.size(), length == 0 ? 0 : 4 * ((length + 3) / 4 + 1));
    EXPECT_EQ(XXTEAHelper::Decrypt(cipher, "mivRel"), plain);
}

INSTANTIATE_TEST_SUITE_P(XXTEAHelper, XXTEARoundTrip,
                         ::testing::Values(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, std::size_t{1} << 20));

TEST(XXTEAHelper, TextKeysAreTheirUtf16Bytes) {
    const Bytes plain = Pattern(21);
    // Two bytes per character, so eight characters fill the key and the rest takes no part.
    EXPECT_EQ(XXTEAHelper::Encrypt(plain, "TemoKaVurl"), XXTEAHelper::Encrypt(plain, "TemoKaVu"));
    EXPECT_EQ(XXTEAHelper::Encrypt(plain, "TemoKaVurl"), XXTEAHelper::Encrypt(plain, "TemoKaVuXYZ"));
    // The eighth character is the last that counts: changing it changes the cipher, while the
    // characters after it above did not.
    EXPECT_NE(XXTEAHelper::Encrypt(plain, "TemoKaVu"), XXTEAHelper::Encrypt(plain, "TemoKaVx"));
    // Each character is stored low byte first, so the text and the explicit byte key must agree.
    EXPECT_EQ(XXTEAHelper::Encrypt(plain, "ab"), XXTEAHelper::Encrypt(plain, Bytes{'a', 0, 'b', 0}));
    // Short keys are zero-extended.
    EXPECT_EQ(XXTEAHelper::Encrypt(plain, ""), XXTEAHelper::Encrypt(plain, Bytes(16, 0)));
    // Six characters make 12 key bytes, and the lambda adds the four zero bytes that the text form
    // is expected to supply by itself.
    EXPECT_EQ(XXTEAHelper::Encrypt(plain, "mivRel"), XXTEAHelper::Encrypt(plain, [] {
                  Bytes key = XXTEAHelper::KeyBytes("mivRel");
                  key.resize(16, 0);
                  return key;
              }()));
    // The second character lies beyond 16 bits and becomes the surrogate pair D83D DE00, so it
    // uses four key bytes, or two of the eight character places.
    EXPECT_EQ(XXTEAHelper::KeyBytes("é😀"), (Bytes{0xE9, 0x00, 0x3D, 0xD8, 0x00, 0xDE}));
}

// The word form adds no length word: the caller's words are overwritten and their count stays the
// same, which is why the original is copied first.
TEST(XXTEAHelper, WordFormWorksInPlace) {
    std::vector<std::uint32_t> words{0x01020304u, 0x05060708u, 0x090A0B0Cu};
    const std::vector<std::uint32_t> original = words;
    const std::vector<std::uint32_t> key{7u, 11u};
    const std::span<std::uint32_t> answered = XXTEAHelper::Encrypt(words, key);
    EXPECT_EQ(answered.data(), words.data());
    EXPECT_NE(words, original);
    std::vector<std::uint32_t> copy = original;
    XXTEAHelper::Encrypt(copy, std::vector<std::uint32_t>{7u, 11u, 0u, 0u, 99u});  // words past the fourth take no part
    EXPECT_EQ(copy, words);
    XXTEAHelper::Decrypt(words, key);
    EXPECT_EQ(words, original);

    // XXTEA mixes neighbouring words and is defined for two or more, so a single word is an edge
    // case. Only the restored value is checked here.
    std::vector<std::uint32_t> single{42u};
    XXTEAHelper::Encrypt(single, key);
    XXTEAHelper::Decrypt(single, key);
    EXPECT_EQ(single, std::vector<std::uint32_t>{42u});
    // The published test value of XXTEA: two zero words under the zero key.
    std::vector<std::uint32_t> zeros{0u, 0u};
    XXTEAHelper::Encrypt(zeros, std::vector<std::uint32_t>{0u, 0u, 0u, 0u});
    EXPECT_EQ(zeros, (std::vector<std::uint32_t>{0x053704ABu, 0x575D8C80u}));
}

TEST(XXTEAHelper, EmptyDataStaysEmpty) {
    EXPECT_TRUE(XXTEAHelper::Encrypt(Bytes{}, "KarnLowe").empty());
    // Empty input is accepted although it holds no length word; other input that is too short
    // raises InvalidDataError.
    EXPECT_TRUE(XXTEAHelper::Decrypt(Bytes{}, "KarnLowe").empty());
}

// One way to spoil a cipher. The function takes its bytes by value, so it may edit them freely,
// and lambdas without captures convert to the plain pointer.
struct Damage {
    const char* name;
    Bytes (*apply)(Bytes cipher);
};

class XXTEADamage : public ::testing::TestWithParam<Damage> {};

// Two outcomes are accepted: a bounded answer that differs from the plain data, or
// InvalidDataError naming the length word. Another exception type would escape the catch and fail
// the test.
TEST_P(XXTEADamage, NeverAnswersMoreThanTheInputOrCrashes) {
    for (std::size_t length : {1u, 5u, 16u, 33u, 1000u}) {
        SCOPED_TRACE(std::to_string(length) + " bytes");
        const Bytes plain = Pattern(length, 3);
        const Bytes damaged = GetParam().apply(XXTEAHelper::Encrypt(plain, "mivRel"));
        try {
            const Bytes answer = XXTEAHelper::Decrypt(damaged, "mivRel");
            // The damaged size may not be a multiple of four, so the limit rounds up: 1003 bytes
            // allow an answer of 1004.
            EXPECT_LE(answer.size(), (damaged.size() + 3) / 4 * 4);
            EXPECT_NE(answer, plain);
        } catch (const XXTEAHelper::InvalidDataError& e) {
            EXPECT_NE(std::string(e.what()).find("length word"), std::string::npos);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    XXTEAHelper, XXTEADamage,
    ::testing::Values(Damage{"WrongKey",
                             [](Bytes c) {
                                 // The plain data is encrypted again under another key, so the
                                 // test's own Decrypt call becomes the one with the wrong key.
                                 return XXTEAHelper::Encrypt(XXTEAHelper::Decrypt(c, "mivRel"), "KarnLowe");
                             }},
                      Damage{"FlippedFirstByte",
                             [](Bytes c) {
                                 c[0] ^= 0x01;
                                 return c;
                             }},
                      Damage{"LastWordCut",
                             [](Bytes c) {
                                 // The shortest cipher used is 8 bytes, for one plain byte, so at
                                 // least one word remains and the subtraction cannot wrap.
                                 c.resize(c.size() - 4);
                                 return c;
                             }},
                      Damage{"OneByteCut",
                             [](Bytes c) {
                                 c.pop_back();
                                 return c;
                             }},
                      Damage{"GarbageAppended",
                             [](Bytes c) {
                                 // Five bytes are added so that the size also stops being a
                                 // multiple of four.
                                 c.insert(c.end(), {0xDE, 0xAD, 0xBE, 0xEF, 0x01});
                                 return c;
                             }}),
    [](const auto& info) { return info.param.name; });

TEST(XXTEAHelper, AWrongKeyRaisesACatchableError) {
    const Bytes cipher = XXTEAHelper::Encrypt(BytesOf("{\"coins\":5}"), "mivRel");
    // Data and keys are fixed, so the outcome is the same on every run and the exception can be
    // demanded, unlike in the damage cases above.
    EXPECT_THROW(XXTEAHelper::Decrypt(cipher, "KarnLowe"), XXTEAHelper::InvalidDataError);
    EXPECT_THROW(XXTEAHelper::Decrypt(Bytes{1, 2, 3}, "mivRel"), XXTEAHelper::InvalidDataError);
    EXPECT_THROW(XXTEAHelper::Decrypt(Bytes{0xFF, 0xFF, 0xFF, 0xFF}, "mivRel"), XXTEAHelper::InvalidDataError);
}

} // namespace
} // namespace GameFramework
