#pragma once
// The shipped configuration tables (assets/config and assets/lang) packed into a bundle in
// memory and handed to the table reader, as the configuration bundle of a phone build.
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleWriter.h"
#include "engine/assets/TextAsset.h"
#include "framework/resources/ConfigRead.h"
#include "framework/resources/ResourcesInfo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace configsupport {

namespace fs = std::filesystem;

inline const fs::path kShippedAssets = GF_GAME_ASSETS_DIR;

inline std::string FileText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

/// Table name (file stem) to text of every shipped table, read once per process: the tests
/// only read the shipped files.
inline const std::map<std::string, std::string>& ShippedTables() {
    static const std::map<std::string, std::string> tables = [] {
        std::map<std::string, std::string> read;
        for (const char* folder : {"config", "lang"})
            for (const auto& e : fs::directory_iterator(kShippedAssets / folder)) {
                const fs::path p = e.path();
                if (p.extension() == ".json" || p.extension() == ".txt") read[p.stem().string()] = FileText(p);
            }
        return read;
    }();
    return tables;
}

/// The text of one shipped table.
inline std::string ShippedTable(const std::string& name) { return ShippedTables().at(name); }

/// A bundle of tables as bytes, and the tables the writer refused.
struct ConfigBundleBytes {
    std::vector<std::uint8_t> bytes;
    std::vector<std::string> refused;

    explicit ConfigBundleBytes(const std::map<std::string, std::string>& tables) {
        engine::AssetBundleWriter writer;
        for (const auto& [name, text] : tables)
            if (!writer.AddAsset(engine::TextAsset(name, text))) refused.push_back(name);
        bytes = writer.ToBytes();
    }
};

/// Packs `tables` into a bundle and makes it the reader's configuration bundle; a table given
/// as nothing is left out. The bundle stays loaded until the next call. Each call loads a
/// bundle of its own; the bytes of the shipped tables as they are are packed once per process.
inline std::shared_ptr<engine::AssetBundle> UseConfigBundle(const std::map<std::string, std::optional<std::string>>& changes = {}) {
    std::optional<ConfigBundleBytes> changed;
    if (!changes.empty()) {
        auto tables = ShippedTables();
        for (const auto& [name, text] : changes) {
            if (text) tables[name] = *text;
            else tables.erase(name);
        }
        changed.emplace(tables);
    }
    static const ConfigBundleBytes shipped(ShippedTables());
    const ConfigBundleBytes& packed = changed ? *changed : shipped;
    for (const std::string& name : packed.refused) ADD_FAILURE() << "the bundle writer refused " << name;
    auto bundle = engine::AssetBundle::LoadFromMemory(packed.bytes);
    EXPECT_NE(bundle, nullptr);
    auto handle = std::make_shared<GameFramework::ResourcesInfo>("data/config.pakx");
    handle->SetAssetBundle(bundle);
    GameFramework::ConfigRead::configRes = handle;
    static std::shared_ptr<engine::AssetBundle> kept;
    if (kept) kept->Unload(true);
    kept = bundle;
    return bundle;
}

} // namespace configsupport
