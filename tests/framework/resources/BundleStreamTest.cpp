#include "framework/resources/BundleForms.h"
#include "framework/resources/BundleStream.h"
#include "tests/framework/resources/ResourcesTestSupport.h"

#include <stdexcept>
#include <system_error>

using namespace GameFramework;
using resourcestest::Pattern;
using resourcestest::ResourcesTest;

namespace {

class BundleStreamTest : public ResourcesTest {
protected:
    void SetUp() override {
        ResourcesTest::SetUp();
        m_plain = Pattern(1000);
        m_path = PathOf("stream.pakx");
        WriteBytes(m_path, BundleForms::Write(BundleStoredForm::Stream, "b", m_plain));
    }

    std::vector<std::uint8_t> m_plain;
    std::string m_path;
};

TEST_F(BundleStreamTest, OneReadGivesThePlainFile) {
    BundleStream stream(m_path);
    EXPECT_EQ(stream.Length(), 1000);
    std::vector<std::uint8_t> buffer(1200, 0xEE);
    EXPECT_EQ(stream.Read(buffer, 0, buffer.size()), 1000u);
    EXPECT_TRUE(std::equal(m_plain.begin(), m_plain.end(), buffer.begin()));
    EXPECT_TRUE(std::all_of(buffer.begin() + 1000, buffer.end(), [](std::uint8_t b) { return b == 0xEE; }));
    EXPECT_EQ(stream.Position(), 1000);
}

TEST_F(BundleStreamTest, ChunkedReadsOfAnySizeGiveTheSameBytes) {
    for (std::size_t chunk : {1u, 3u, 4u, 7u, 64u, 999u}) {
        BundleStream stream(m_path);
        std::vector<std::uint8_t> all;
        std::vector<std::uint8_t> buffer(chunk + 5);
        while (true) {
            const std::size_t n = stream.Read(buffer, 5, chunk);
            if (n == 0) break;
            all.insert(all.end(), buffer.begin() + 5, buffer.begin() + 5 + static_cast<std::ptrdiff_t>(n));
        }
        EXPECT_EQ(all, m_plain) << "chunk " << chunk;
    }
}

TEST_F(BundleStreamTest, SeekingGivesTheBytesOfThatPosition) {
    struct Case {
        std::int64_t offset;
        BundleStream::SeekOrigin origin;
        std::int64_t position;
    };
    const Case cases[] = {{0, BundleStream::SeekOrigin::Begin, 0},     {513, BundleStream::SeekOrigin::Begin, 513},
                          {-10, BundleStream::SeekOrigin::End, 990},   {-1, BundleStream::SeekOrigin::End, 999},
                          {100, BundleStream::SeekOrigin::Current, 200}, {-50, BundleStream::SeekOrigin::Current, 50}};
    BundleStream stream(m_path);
    std::vector<std::uint8_t> buffer(8);
    for (const Case& c : cases) {
        stream.Seek(100, BundleStream::SeekOrigin::Begin);
        EXPECT_EQ(stream.Seek(c.offset, c.origin), c.position);
        EXPECT_EQ(stream.Position(), c.position);
        const std::size_t n = stream.Read(buffer, 0, buffer.size());
        ASSERT_EQ(n, std::min<std::size_t>(8, 1000 - static_cast<std::size_t>(c.position)));
        EXPECT_TRUE(std::equal(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(n),
                               m_plain.begin() + c.position))
            << "position " << c.position;
    }
    EXPECT_EQ(stream.Length(), 1000);
}

TEST_F(BundleStreamTest, ReadChangesOnlyItsRange) {
    BundleStream stream(m_path);
    std::vector<std::uint8_t> buffer(4096, 0x55);
    ASSERT_EQ(stream.Read(buffer, 10, 100), 100u);
    EXPECT_TRUE(std::all_of(buffer.begin(), buffer.begin() + 10, [](std::uint8_t b) { return b == 0x55; }));
    EXPECT_TRUE(std::equal(buffer.begin() + 10, buffer.begin() + 110, m_plain.begin()));
    EXPECT_TRUE(std::all_of(buffer.begin() + 110, buffer.end(), [](std::uint8_t b) { return b == 0x55; }));
}

TEST_F(BundleStreamTest, ReadAtTheEndAnswersZeroAndChangesNothing) {
    BundleStream stream(m_path);
    std::vector<std::uint8_t> buffer(16, 0x11);
    EXPECT_EQ(stream.Seek(0, BundleStream::SeekOrigin::End), 1000);
    EXPECT_EQ(stream.Read(buffer, 0, 16), 0u);
    EXPECT_EQ(stream.Seek(50, BundleStream::SeekOrigin::End), 1050);  // past the end, as files allow
    EXPECT_EQ(stream.Read(buffer, 0, 16), 0u);
    EXPECT_TRUE(std::all_of(buffer.begin(), buffer.end(), [](std::uint8_t b) { return b == 0x11; }));
}

TEST_F(BundleStreamTest, MisuseThrowsAndLeavesTheStreamUsable) {
    BundleStream stream(m_path);
    std::vector<std::uint8_t> buffer(16, 0x22);
    EXPECT_THROW(stream.Read(buffer, 10, 7), std::out_of_range);
    EXPECT_THROW(stream.Read(buffer, 17, 0), std::out_of_range);
    EXPECT_THROW(stream.Read(buffer, 1, SIZE_MAX), std::out_of_range);
    EXPECT_THROW(stream.Seek(-1, BundleStream::SeekOrigin::Begin), std::out_of_range);
    EXPECT_THROW(stream.Seek(INT64_MAX, BundleStream::SeekOrigin::End), std::out_of_range);
    EXPECT_TRUE(std::all_of(buffer.begin(), buffer.end(), [](std::uint8_t b) { return b == 0x22; }));
    EXPECT_EQ(stream.Position(), 0);
    EXPECT_EQ(stream.Read(buffer, 0, 4), 4u);
    stream.Close();
    EXPECT_FALSE(stream.IsOpen());
    EXPECT_THROW(stream.Read(buffer, 0, 4), std::logic_error);
    EXPECT_THROW(stream.Length(), std::logic_error);
}

TEST_F(BundleStreamTest, MissingFileOrFolderDoesNotOpen) {
    EXPECT_THROW(BundleStream(PathOf("none.pakx")), std::system_error);
    EXPECT_THROW(BundleStream(PathOf("")), std::system_error);
}

TEST_F(BundleStreamTest, EmptyFileHasLengthZero) {
    const std::string path = PathOf("empty.pakx");
    WriteBytes(path, {});
    BundleStream stream(path);
    std::vector<std::uint8_t> buffer(4, 1);
    EXPECT_EQ(stream.Length(), 0);
    EXPECT_EQ(stream.Read(buffer, 0, 4), 0u);
}

} // namespace
