#pragma once
// Fixture of the SDK tests: a player, the hub's analytics manager on a fresh state, the
// phone's analytics record emptied, and a quiet console whose lines the test can read.
#include "engine/core/Player.h"
#include "engine/log/Debug.h"
#include "framework/data/AppSetting.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/startup/RegisterTypes.h"
#include "platform/android/PhoneSide.h"
#include "sdk/hub/CashDataUtility.h"
#include "sdk/report/ReportManager.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sdktest {

using platform::android::AnalyticsRecord;
using platform::android::PhoneSide;

class SdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEcho(false);
        m_listener = engine::Debug::AddListener([this](const std::string& text, engine::LogType) { lines.push_back(text); }, false);
        GameFramework::RegisterFrameworkTypes();
        GameFramework::AppSetting::Reset();
        GameFramework::AppSetting::MineGameName = "g1";
        GameFramework::MsgDispatcher::ClearEvent();
        Sdk::ReportManager::useReportType = Sdk::UseReportType::ALL;
        Sdk::ReportManager::mode_Level = 0;
        Sdk::CashDataUtility::Reset();
        engine::PlayerSettings settings;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::temp_directory_path() /
                 ("gf-sdk-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "data" / "StreamingAssets");
        settings.persistentDataPath = (folder / "persistent").string();
        settings.dataPath = (folder / "data").string();
        player.emplace(settings);
        report = Sdk::ReportManager::Instance();
        PhoneSide::ClearAnalytics();
    }

    void TearDown() override {
        player.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        GameFramework::MsgDispatcher::ClearEvent();
        GameFramework::AppSetting::Reset();
        engine::Debug::RemoveListener(m_listener);
        engine::Debug::SetEcho(true);
    }

    /// "id json" (new style) or "method id label n" of each record received since the last call.
    std::vector<std::string> Received() {
        std::vector<std::string> out;
        for (const AnalyticsRecord& r : PhoneSide::Analytics()) {
            if (r.method == "onNewEvent" || r.method == "onNewEventOnlyOnce")
                out.push_back((r.method == "onNewEvent" ? "" : "once ") + r.eventId + " " + r.text);
            else
                out.push_back(r.method + " " + r.eventId + (r.text.empty() ? "" : " " + r.text) +
                              (r.number ? " " + std::to_string(*r.number) : ""));
        }
        PhoneSide::ClearAnalytics();
        return out;
    }

    bool Logged(std::string_view fragment) const {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
    }

    std::filesystem::path folder;  ///< the test's data and persistent folders, removed afterwards
    std::optional<engine::Player> player;
    Sdk::ReportManager* report = nullptr;
    std::vector<std::string> lines;

private:
    int m_listener = 0;
};

} // namespace sdktest
