// MD5 digests of texts, byte arrays and files against published and independently computed
// digests.

#include "framework/data/MD5Utils.h"

#include "tests/framework/data/DataTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <system_error>

namespace GameFramework {
namespace {

using datatest::Bytes;
using datatest::BytesOf;

struct Known {
    std::string text;
    const char* digest;
};

class MD5Known : public ::testing::TestWithParam<Known> {};

TEST_P(MD5Known, TextAndBytesGiveTheKnownDigest) {
    EXPECT_EQ(MD5Utils::MD5(GetParam().text), GetParam().digest);
    EXPECT_EQ(MD5Utils::MD5ByteFile(BytesOf(GetParam().text)), GetParam().digest);
}

INSTANTIATE_TEST_SUITE_P(MD5Utils, MD5Known,
                         ::testing::Values(Known{"", "d41d8cd98f00b204e9800998ecf8427e"},
                                           Known{"abc", "900150983cd24fb0d6963f7d28e17f72"},
                                           Known{"The quick brown fox jumps over the lazy dog",
                                                 "9e107d9d372bb6826bd81d3542a419d6"},
                                           Known{"中文", "a7bac2239fcdcb3a067903d8077c4a07"},
                                           Known{std::string(1000000, 'a'), "7707d6ae4e027c70eea2a935c2296f21"}));

TEST(MD5Utils, FileDigestCoversTheWholeFileAndTellsItsSize) {
    datatest::TempFolder temp;
    Bytes content;
    for (int round = 0; round < 300; ++round)
        for (int b = 0; b < 256; ++b) content.push_back(static_cast<std::uint8_t>(b));  // several read buffers long
    datatest::WriteBytes(temp.Path() / "blob.bin", content);
    datatest::WriteText(temp.Path() / "abc.txt", "abc");
    datatest::WriteText(temp.Path() / "empty.txt", "");

    std::int64_t size = -1;
    EXPECT_EQ(MD5Utils::MD5File(temp / "blob.bin", size), "97ab7d414a0df5138afc887ee74a0aff");
    EXPECT_EQ(size, 76800);
    EXPECT_EQ(MD5Utils::MD5File(temp / "abc.txt", size), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(size, 3);
    EXPECT_EQ(MD5Utils::MD5File(temp / "empty.txt", size), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(size, 0);
}

TEST(MD5Utils, AMissingOrUnreadableFileThrows) {
    datatest::TempFolder temp;
    std::int64_t size = 7;
    EXPECT_THROW(MD5Utils::MD5File(temp / "missing.bin", size), std::system_error);
    EXPECT_THROW(MD5Utils::MD5File(temp.Path().string(), size), std::system_error);  // a folder
    EXPECT_EQ(size, 7);
}

} // namespace
} // namespace GameFramework
