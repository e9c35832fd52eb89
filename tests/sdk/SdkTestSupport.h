#pragma once
// A fixture for the SDK layer: a player, the app's Java side with an empty profile, every
// process-wide flag the managers read put back, the console lines and framework messages kept.
#include "engine/log/Debug.h"
#include "engine/player/Player.h"
#include "framework/data/AppSetting.h"
#include "framework/data/GamePath.h"
#include "framework/data/GlobalData.h"
#include "framework/data/UserDataPrefs.h"
#include "framework/kernel/Any.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/kernel/SdkServices.h"
#include "framework/startup/RegisterTypes.h"
#include "platform/android/AndroidApp.h"
#include "sdk/hub/CashDataUtility.h"
#include "sdk/hub/ROZOVAZadezev.h"
#include "sdk/start/RegisterTypes.h"
#include "sdk/tools/SDKToolManager.h"

#include "tests/support/PlayerFolders.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sdktest {

/// One framework message as a listener saw it: its name and its arguments' texts.
struct SentMessage {
    std::string name;
    std::vector<std::string> args;
    bool operator==(const SentMessage&) const = default;
};

class SdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameFramework::RegisterFrameworkTypes();
        Sdk::RegisterTypes();
        ResetFlags();
        app.Reset();
        // The SDK's own files go to this test's folder.
        GameFramework::GamePath::Reset();
        m_log = engine::Debug::AddListener([this](const std::string& text, engine::LogType) { lines.push_back(text); }, false);
    }
    void TearDown() override {
        Sdk::ROZOVAZadezev::Shutdown();
        player.Step();
        engine::Debug::RemoveListener(m_log);
        GameFramework::MsgDispatcher::ClearEvent();
        app.Reset();
        ResetFlags();
        std::error_code ignored;
        std::filesystem::remove_all(TestFolder(), ignored);
        GameFramework::GamePath::Reset();
    }

    static void ResetFlags() {
        GameFramework::AppSetting::IsIgnoreSDK = false;
        GameFramework::AppSetting::IsVersionPackage = false;
        GameFramework::AppSetting::EPlatformType = GameFramework::EReleasePlatform::None;
        GameFramework::GlobalData::IsLookVideo = false;
        Sdk::ROZOVAZadezev::useCommonGameActHelper = true;
        Sdk::ROZOVAZadezev::CloseAdsTips = false;
        Sdk::CashDataUtility::Reset();
        Sdk::SDKToolManager::ResetStatics();
    }

    /// The built-in resources (the templates of the SDK's own screens) under the player's data
    /// folder, and a fresh user-data store.
    void UseBuiltInResources() {
        std::filesystem::create_directories(player.Settings().dataPath);
        std::filesystem::copy(std::filesystem::path(GF_SOURCE_ASSETS_DIR) / "resources", player.Settings().dataPath + "/Resources",
                              std::filesystem::copy_options::recursive);
        GameFramework::UserDataPrefs::Reset();
        GameFramework::UserDataPrefs::OnInit();
    }

    /// Starts the SDK layer and lets the frame end, so the switch actions are in place.
    void StartSdk() {
        Sdk::ROZOVAZadezev::InitSDK();
        player.Step();
    }

    /// Keeps every send of the framework message `name`.
    void Listen(std::string_view name) {
        const std::string key(name);
        GameFramework::MsgDispatcher::AddEventListener(
            name, GameFramework::EventHandler{this, "listen:" + key, [this, key](const GameFramework::ObjectArray* args) {
                                                  SentMessage m{key, {}};
                                                  if (args)
                                                      for (const auto& a : *args) m.args.push_back(a.ToString());
                                                  messages.push_back(std::move(m));
                                              }});
    }
    std::vector<SentMessage> MessagesNamed(std::string_view name) const {
        std::vector<SentMessage> out;
        for (const auto& m : messages)
            if (m.name == name) out.push_back(m);
        return out;
    }
    bool Logged(std::string_view fragment) const {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
    }
    /// Steps frames until `seconds` of real time have passed.
    void Pass(float seconds) { player.Run(static_cast<int>(seconds * 60.0f) + 1); }
    /// Texts of the toasts the app was asked to show.
    std::vector<std::string> Toasts() const {
        std::vector<std::string> out;
        for (const auto& call : app.CallsOf("showToast")) out.push_back(std::get<std::string>(call.args.at(0)));
        return out;
    }

    /// The test's data and persistent folders (removed before and after it).
    static std::filesystem::path TestFolder() { return testsupport::TestFolder("gf-sdk"); }
    static engine::PlayerSettings TestSettings() { return testsupport::FreshPlayerSettings("gf-sdk"); }

    engine::Player player{TestSettings()};
    platform::android::AndroidApp& app = platform::android::AndroidApp::Instance();
    std::vector<std::string> lines;
    std::vector<SentMessage> messages;

private:
    int m_log = 0;
};

} // namespace sdktest
