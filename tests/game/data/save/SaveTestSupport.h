/*
 * Runs the save manager against real files in a temporary folder, so that tests can store a text,
 * start the program on it and look at what was saved. BootOn writes the text through the cipher
 * and calls Boot, which rebuilds the managers; SaveAll writes the record back and StoredJson reads
 * it again. The managers, settings and log listeners are global, so the fixture resets them around
 * each test. A manager pointer is good until the next Boot or Reset.
 */
#pragma once
// A saved record on a temporary data folder: the data-manager pool with the game's save
// manager, the setting row the load defaults come from, and the framework log collected.

#include "engine/player/Player.h"
#include "engine/player/RegisterTypes.h"
#include "engine/log/Debug.h"
#include "framework/data/AppSetting.h"
#include "framework/data/DataCipher.h"
#include "framework/data/DataManagerPool.h"
#include "framework/data/GamePath.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/startup/RegisterTypes.h"
#include "game/start/GameTypes.h"
#include "game/data/config/ConfigMgr.h"
#include "game/data/hub/GameDefine.h"
#include "game/data/hub/MVRModule.h"
#include "game/data/save/MVRGameDataManage.h"
#include "game/data/save/MVRLoaclDataManager.h"
#include "tests/support/PlayerFolders.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace savetest {

namespace fs = std::filesystem;
using namespace Proj_ylm;

inline constexpr const char* kKey = "MVRLoaclDataManager";

/// Collects log lines while it lives.
struct Log {
    std::vector<std::string> lines;
    int id = 0;
    // The listener holds a pointer to this object, so a Log must stay where it was made and must
    // not be copied. Create it before the action whose lines are wanted.
    Log() {
        engine::Debug::SetEcho(false);
        id = engine::Debug::AddListener([this](const std::string& t, engine::LogType) { lines.push_back(t); }, false);
    }
    // Removing the listener first keeps later log lines from reaching a destroyed object.
    ~Log() {
        engine::Debug::RemoveListener(id);
        engine::Debug::SetEcho(true);
    }
    bool Has(const std::string& fragment) const {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
    }
    // Counts lines that contain the fragment; a line with it twice counts once.
    int Count(const std::string& fragment) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(fragment) != std::string::npos; }));
    }
};

class SaveTest : public ::testing::Test {
protected:
    // Types are registered once for the suite, before the first player or manager is made.
    static void SetUpTestSuite() {
        engine::RegisterEngineTypes();
        GameFramework::RegisterFrameworkTypes();
        RegisterGameTypes();
    }
    void SetUp() override {
        // Clears what a run that ended early may have left behind.
        fs::remove_all(m_temp);
        fs::create_directories(m_temp);
        player = std::make_unique<engine::Player>(
            engine::PlayerSettings{.dataPath = (m_temp / "data").string(), .persistentDataPath = (m_temp / "save").string()});
        Reset();
        auto setting = std::make_shared<SettingConfig>();
        setting->HorCameraSpeedDefault = 12;
        setting->VerCameraSpeedDefault = 7;
        // This must follow Reset, which releases ConfigMgr and would drop the row.
        ConfigMgr::I()->settingConfig = setting;
    }
    void TearDown() override {
        // The globals are reset while the player still exists, and the folder goes last.
        Reset();
        player.reset();
        fs::remove_all(m_temp);
    }
    void Reset() {
        GameFramework::MsgDispatcher::ClearEvent();
        GameFramework::DataManagerPool::Instance()->Reset();
        GameFramework::GamePath::Reset();
        GameFramework::AppSetting::MineGameName = GameDefine::MineGameName;
        MVRModule::Release();
        ConfigMgr::Release();
    }

    /// Starts the program on the folder: the pool creates the save manager, which loads.
    MVRLoaclDataManager* Boot() {
        // The old managers go before OnInit creates new ones. ConfigMgr is left alone, so the
        // setting row survives a restart.
        GameFramework::DataManagerPool::Instance()->Reset();
        MVRModule::Release();
        GameFramework::DataManagerPool::Instance()->OnInit();
        return MVRModule::LocalData();
    }
    /// Boots on a stored record text.
    MVRLoaclDataManager* BootOn(const std::string& text) {
        Store(text);
        return Boot();
    }
    // Writing, reading and the path use the same key and the same false argument; they must agree
    // to meet in one file.
    static void Store(const std::string& text) { GameFramework::DataCipher::SaveDataFile(kKey, text, false); }
    static std::string Stored() { return GameFramework::DataCipher::ReadDataFile(kKey, false); }
    static std::string FilePath() { return GameFramework::DataCipher::DataFilePath(kKey, false); }
    static void SaveAll() { GameFramework::DataManagerPool::Instance()->SaveData(); }
    /// The stored record as JSON.
    static nlohmann::ordered_json StoredJson() { return nlohmann::ordered_json::parse(Stored()); }
    bool KeptAside() const {
        const fs::path folder = fs::path(FilePath()).parent_path();
        // Iterating over a missing folder would throw, and nothing can have been kept aside there.
        if (!fs::exists(folder)) return false;
        for (auto& e : fs::directory_iterator(folder))
            if (e.path().string().find(".corrupt") != std::string::npos) return true;
        return false;
    }

    fs::path m_temp = testsupport::TestFolder("gf-save");
    std::unique_ptr<engine::Player> player;
};

} // namespace savetest
