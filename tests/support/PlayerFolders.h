#pragma once
// A test's own data and persistent folders, named after the running test, and the player
// settings that point at them.
#include "engine/player/Player.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace testsupport {

/// "<temp>/<prefix>-<pid>-<suite>-<test>", unique to the running test and process.
inline std::filesystem::path TestFolder(const std::string& prefix) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = prefix + "-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name();
    std::replace(name.begin(), name.end(), '/', '_');
    return std::filesystem::temp_directory_path() / name;
}

/// The test's folder, emptied, with "data/StreamingAssets" made; the settings point the player's
/// data path at "data" and its persistent path at "persistent".
inline engine::PlayerSettings FreshPlayerSettings(const std::string& prefix) {
    const std::filesystem::path folder = TestFolder(prefix);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "data" / "StreamingAssets");
    std::filesystem::create_directories(folder / "persistent");
    engine::PlayerSettings settings;
    settings.dataPath = (folder / "data").string();
    settings.persistentDataPath = (folder / "persistent").string();
    return settings;
}

} // namespace testsupport
