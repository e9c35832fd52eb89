#pragma once
// The saved record the arena leaves under its data folder, found and read as the game reads it.
#include "framework/data/DataCipher.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace Arena {

/// The record file under the data folder; empty when there is none.
inline std::filesystem::path RecordFile(const std::filesystem::path& dataDir) {
    if (!std::filesystem::exists(dataDir)) return {};
    for (auto& e : std::filesystem::recursive_directory_iterator(dataDir))
        if (e.path().filename() == "MVRLoaclDataManager.txt") return e.path();
    return {};
}

/// The record's JSON; null when there is no record, discarded when it does not parse.
inline nlohmann::json Record(const std::filesystem::path& dataDir) {
    const std::filesystem::path file = RecordFile(dataDir);
    if (file.empty()) return {};
    return nlohmann::json::parse(GameFramework::DataCipher::ReadGameDataFile(file.string()), nullptr, false);
}

} // namespace Arena
