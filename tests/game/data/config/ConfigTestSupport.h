/*
 * Isolates the configuration tests from one another, although the singletons, device hooks and log
 * listeners they use are shared by the whole process. SetUp clears that state and points the hooks
 * at the fixture's own device record. A test fills the record and then calls Boot, which installs
 * a table bundle and initializes a new manager. Values placed in the record after that have no
 * effect on parameters already resolved. TearDown undoes the hooks and the listener, which hold a
 * pointer to the fixture.
 */
#pragma once
// A quiet fixture for the configuration tests: a fresh reader, configuration manager and
// online parameters, a device whose answers the test sets, and the log lines written.
#include "engine/app/Application.h"
#include "engine/log/Debug.h"
#include "framework/kernel/StartupFailure.h"
#include "framework/resources/ConfigRead.h"
#include "game/data/config/ConfigMgr.h"
#include "game/data/config/OnlineDataConfig.h"
#include "game/data/meta/ChangeSkinCtr.h"
#include "tests/game/data/config/ConfigBundleSupport.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace configtest {

using namespace Proj_ylm;
using nlohmann::json;

/// What the device answers.
struct FakeDevice {
    // A key missing here is answered with an empty text, which the parameters treat as no remote
    // value.
    std::map<std::string, std::string> remote;
    int channel = 0;
    int region = 0;
    int language = 0;
    bool installVersion = false;
    bool designMode = false;
    int appDebug = 1;  ///< a tester's device: the online parameters log what they resolve
    std::vector<int> channelsSet;
};

class ConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        Fresh();
        engine::Debug::SetEcho(false);
        // The listener captures this, so it must be removed in TearDown before the fixture is
        // destroyed. The same goes for the device hooks below, which ResetDevice drops.
        m_listener = engine::Debug::AddListener([this](const std::string& t, engine::LogType) { lines.push_back(t); }, false);
        auto& d = OnlineDataConfig::Device();
        d.GetOnlineConfigParams = [this](const std::string& key) {
            auto it = device.remote.find(key);
            return it == device.remote.end() ? std::string() : it->second;
        };
        d.GetAppChannelId = [this] { return device.channel; };
        d.SetAppChannelId = [this](int id) { device.channelsSet.push_back(id); };
        d.GetDeviceLocalStatic = [this] { return device.region; };
        d.GetLocaleLanguageCode = [this] { return device.language; };
        d.IsInstallVersion = [this] { return device.installVersion; };
        d.IsDesignMode = [this] { return device.designMode; };
        d.GetAppDebugStatic = [this] { return device.appDebug; };
    }
    void TearDown() override {
        engine::Debug::RemoveListener(m_listener);
        engine::Debug::SetEcho(true);
        Fresh();
        OnlineDataConfig::ResetDevice();
    }
    static void Fresh() {
        GameFramework::ConfigRead::Reset();
        GameFramework::StartupFailure::Reset();
        ConfigMgr::Release();
        OnlineDataConfig::Release();
        ChangeSkinCtr::Release();
    }

    /// The shipped tables with `changes`, read by a fresh configuration manager.
    ConfigMgr* Boot(const std::map<std::string, std::optional<std::string>>& changes = {}) {
        // Pointers from an earlier Boot are stale after this. ChangeSkinCtr is not released here,
        // so skins granted earlier in a test survive a second Boot.
        ConfigMgr::Release();
        OnlineDataConfig::Release();
        GameFramework::StartupFailure::Reset();
        // A text in changes replaces that table and nullopt takes it out of the bundle. The bundle
        // is kept in a member so that it lives as long as the test.
        m_bundle = configsupport::UseConfigBundle(changes);
        ConfigMgr::I()->Initialize();
        return ConfigMgr::I();
    }

    // Searches the lines caught since SetUp or the last lines.clear(). Clear first when a line is
    // expected to be absent.
    bool Logged(const std::string& fragment) const {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
    }
    int CountLogged(const std::string& fragment) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(fragment) != std::string::npos; }));
    }

    FakeDevice device;
    std::vector<std::string> lines;

private:
    int m_listener = 0;
    std::shared_ptr<engine::AssetBundle> m_bundle;
};

} // namespace configtest
