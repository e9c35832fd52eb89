#pragma once
// Row classes and a fixture for the configuration-table tests: the fixture packs table texts
// into an in-memory bundle behind a ResourcesInfo and hands it to ConfigRead.

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleWriter.h"
#include "engine/assets/TextAsset.h"
#include "engine/player/Player.h"
#include "framework/data/AppSetting.h"
#include "framework/data/BaseConfig.h"
#include "framework/kernel/CLog.h"
#include "framework/resources/ConfigRead.h"
#include "framework/resources/ResourcesInfo.h"
#include "tests/framework/data/DataTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace configtest {

using GameFramework::BaseConfig;
using GameFramework::ConfigKey;

/// Columns of RoleConfig: F(type, member, default); the members and the reader follow from it.
#define TEST_ROLE_CONFIG_COLUMNS(F)                                                                 \
    F(int, id, 0)                                                                                   \
    F(std::string, name, "none")                                                                    \
    F(float, speed, 1.5f)                                                                           \
    F(bool, boss, false)                                                                            \
    F(std::vector<int>, skins, {})                                                                  \
    F(std::vector<ListArrayInt>, waves, {})                                                         \
    F(std::vector<ListArrayString>, lines, {})

/// A row with a column of every kind.
struct RoleConfig : BaseConfig {
    GF_CONFIG_MEMBERS(TEST_ROLE_CONFIG_COLUMNS)
    ConfigKey UniqueID() const override { return id; }
};
GF_CONFIG_ROW(RoleConfig, TEST_ROLE_CONFIG_COLUMNS)

/// Columns of WordConfig: F(type, member, default); the members and the reader follow from it.
#define TEST_WORD_CONFIG_COLUMNS(F)                                                                 \
    F(std::string, key, {})                                                                         \
    F(std::string, text, {})

/// A row keyed by text.
struct WordConfig : BaseConfig {
    GF_CONFIG_MEMBERS(TEST_WORD_CONFIG_COLUMNS)
    ConfigKey UniqueID() const override { return key; }
};
GF_CONFIG_ROW(WordConfig, TEST_WORD_CONFIG_COLUMNS)

/// Columns of NoKeyConfig: F(type, member, default); the members and the reader follow from it.
#define TEST_NO_KEY_CONFIG_COLUMNS(F)                                                               \
    F(int, id, 0)

/// A row class that forgot its UniqueID.
struct NoKeyConfig : BaseConfig {
    GF_CONFIG_MEMBERS(TEST_NO_KEY_CONFIG_COLUMNS)
};
GF_CONFIG_ROW(NoKeyConfig, TEST_NO_KEY_CONFIG_COLUMNS)

/// Ids of rows, in order.
template <class T>
std::vector<int> Ids(const std::vector<std::shared_ptr<T>>& rows) {
    std::vector<int> ids;
    for (const auto& row : rows) ids.push_back(row->id);
    return ids;
}

/// Ids of a keyed map, in key order.
template <class Map>
std::vector<int> MapIds(const Map& map) {
    std::vector<int> ids;
    for (const auto& [key, row] : map) ids.push_back(row->id);
    return ids;
}

/// Resets ConfigRead and the application settings around each test, captures the console and
/// serves tables from an in-memory bundle through a ResourcesInfo.
class ConfigReadTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameFramework::ConfigRead::Reset();
        GameFramework::AppSetting::Reset();
        capture.emplace();
    }
    void TearDown() override {
        GameFramework::ConfigRead::Reset();
        GameFramework::AppSetting::Reset();
        if (bundle) bundle->Unload(true);
        capture.reset();
    }

    /// Packs `tables` (name to text) into a bundle and makes its handle ConfigRead's source.
    void UseTables(const std::map<std::string, std::string>& tables) {
        engine::AssetBundleWriter writer;
        for (const auto& [name, text] : tables) ASSERT_TRUE(writer.AddAsset(engine::TextAsset(name, text)));
        if (bundle) bundle->Unload(true);
        bundle = engine::AssetBundle::LoadFromMemory(writer.ToBytes());
        ASSERT_NE(bundle, nullptr);
        auto handle = std::make_shared<GameFramework::ResourcesInfo>("data/config.pakx");
        handle->SetAssetBundle(bundle);
        GameFramework::ConfigRead::configRes = handle;
    }

    int Errors(std::string_view fragment) const { return capture->Count(engine::LogType::Error, fragment); }

    std::shared_ptr<engine::AssetBundle> bundle;
    std::optional<datatest::ConsoleCapture> capture;
};

} // namespace configtest
