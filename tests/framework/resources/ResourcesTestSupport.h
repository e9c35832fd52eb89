#pragma once
// Console capture and temporary folders for the resource layer's tests.
#include "engine/log/Debug.h"
#include "framework/data/CipherKeys.h"
#include "framework/kernel/CLog.h"

#include "tests/framework/data/DataTestSupport.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace resourcestest {

/// Bytes 3, 10, 17, ... so that neighbouring positions differ.
inline std::vector<std::uint8_t> Pattern(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
    return bytes;
}

/// Console lines written while it lives, with their level.
using LineCapture = datatest::ConsoleCapture;

/// Puts the log switch, tag mask and keys back around each test, and gives it a fresh folder.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Restore();
        // A parameterised test's name holds a '/': kept as one folder, not two.
        std::string leaf = "gf_resources_" + std::to_string(::getpid()) + "_" +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(leaf.begin(), leaf.end(), '/', '_');
        m_dir = std::filesystem::temp_directory_path() / leaf;
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override {
        Restore();
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }

    std::string PathOf(std::string_view name) const { return (m_dir / name).string(); }

    static void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    static std::vector<std::uint8_t> ReadBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    static void Restore() {
        GameFramework::CLog::SetIsShowLog(true);
        GameFramework::CLog::ActiveLogTag(GameFramework::CLog::DefaultActiveTags);
        GameFramework::CipherKeys::Reset();
    }

    std::filesystem::path m_dir;
};

} // namespace resourcestest
