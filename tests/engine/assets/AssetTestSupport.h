#pragma once
// Helpers of the asset tests: a scratch folder per test and files holding a bundle at an offset.
#include "engine/io/SafeFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace assettest {

/// A folder that exists for the test's lifetime.
class ScratchFolder {
public:
    ScratchFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string leaf = std::string("engine_assets_") + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name();
        for (char& c : leaf)
            if (c == '/') c = '_';
        m_path = std::filesystem::temp_directory_path() / leaf;
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string File(const std::string& name) const { return (m_path / name).string(); }

    /// Writes `offset` filler bytes, then `bytes`, then `trailing` filler bytes.
    std::string WriteAt(const std::string& name, const std::vector<std::uint8_t>& bytes, std::size_t offset,
                        std::size_t trailing = 7) const {
        std::vector<std::uint8_t> file(offset, 0xEE);
        file.insert(file.end(), bytes.begin(), bytes.end());
        file.insert(file.end(), trailing, 0xEE);
        std::string path = File(name);
        EXPECT_TRUE(engine::SafeFile::WriteAllBytes(path, file));
        return path;
    }

private:
    std::filesystem::path m_path;
};

} // namespace assettest
