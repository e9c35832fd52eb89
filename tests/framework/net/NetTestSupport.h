/*
 * Gives each test its own folder, a running player, an SDK layer that records what it is told, and
 * a capture of console lines. SetUp builds them in that order, because the player's paths lie
 * inside the folder, and TearDown takes them apart starting with the player. A test moves time
 * itself by stepping the player until a condition holds, then reads the recorded reports and
 * lines. A derived fixture that overrides SetUp or TearDown has to call the base version.
 */
#pragma once
// The fixture of the network-layer tests: a player with a fresh persistent folder, the SDK
// layer as a recorder of network reports and device answers, and a console capture.

#include "engine/log/Debug.h"
#include "engine/player/Player.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/SdkServices.h"
#include "tests/support/StepUntil.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nettest {

/// One network-quality report.
struct NetReport {
    int netType;
    std::string url;
    std::string result;
    int errorCode;
    std::string errorMsg;
    int time;
};

/// The SDK layer as the network layer sees it: records reports, answers device values.
class RecordingNetSdk : public GameFramework::SdkServices {
public:
    void ReportGameNetInfo(int netType, const std::string& url, const std::string& result, int errorCode,
                           const std::string& errorMsg, int time) override {
        // Reports are kept in order of arrival. There is no lock, so calls and reads must not
        // overlap on different threads.
        reports.push_back({netType, url, result, errorCode, errorMsg, time});
    }
    std::string GetVersionName() override { return versionName; }
    std::string GetPackageName() override { return packageName; }
    std::string GetZelId() override { return zelId; }
    std::string GetDeviceId() override {
        // Counts the queries, so a test can tell a repeated question from a remembered answer.
        ++deviceIdQueries;
        return deviceId;
    }

    std::vector<NetReport> reports;
    std::string versionName = "1.2.3";
    std::string packageName = "com.test.arena";
    std::string zelId = "zel-7";
    std::string deviceId;
    int deviceIdQueries = 0;
};

/// Console lines written while it lives (main-thread delivery).
class LineCapture {
public:
    LineCapture() {
        m_id = engine::Debug::AddListener(
            [this](const std::string& text, engine::LogType type) {
                std::lock_guard lock(m_mutex);
                m_lines.push_back({text, type});
            },
            false);
    }
    // Unregisters before the members are destroyed, since the listener writes to them through
    // `this`. That pointer is also why copying is ruled out.
    ~LineCapture() { engine::Debug::RemoveListener(m_id); }
    LineCapture(const LineCapture&) = delete;
    LineCapture& operator=(const LineCapture&) = delete;

    // Counts lines, not occurrences: a line that contains the fragment twice counts once.
    int Count(std::string_view fragment) const {
        std::lock_guard lock(m_mutex);
        return static_cast<int>(std::count_if(m_lines.begin(), m_lines.end(),
                                              [&](const auto& l) { return l.first.find(fragment) != std::string::npos; }));
    }
    int Count(engine::LogType type, std::string_view fragment) const {
        std::lock_guard lock(m_mutex);
        return static_cast<int>(std::count_if(m_lines.begin(), m_lines.end(), [&](const auto& l) {
            return l.second == type && l.first.find(fragment) != std::string::npos;
        }));
    }

private:
    mutable std::mutex m_mutex;
    int m_id = 0;
    std::vector<std::pair<std::string, engine::LogType>> m_lines;
};

class NetTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEcho(std::getenv("GF_NET_ECHO") != nullptr);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test's full name keep test processes that run side by side out of
        // each other's folders.
        std::string name = "gf-net-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name();
        // Parameterised tests have slashes in their names, which would otherwise turn into nested
        // directories.
        std::replace(name.begin(), name.end(), '/', '_');
        folder = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        GameFramework::CLog::SetIsShowLog(true);
        player.emplace(engine::PlayerSettings{.dataPath = folder.string(), .persistentDataPath = (folder / "persistent").string()});
        sdk = std::make_shared<RecordingNetSdk>();
        GameFramework::SdkServices::Install(sdk);
        // Starts last, so lines written during the set-up are not counted.
        capture.emplace();
    }
    void TearDown() override {
        // The player goes while the capture and the SDK layer are still in place, so whatever it
        // logs or reports on its way out still has a receiver.
        player.reset();
        capture.reset();
        GameFramework::SdkServices::Install(nullptr);
        GameFramework::CLog::SetIsShowLog(true);
        // With an error code, a folder that cannot be deleted does not throw and fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        engine::Debug::SetEcho(true);
    }

    /// Frames (1 ms of real time before each) until `done` holds or `maxFrames` ran.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        return testsupport::StepUntil(*player, done, maxFrames);
    }

    std::filesystem::path folder;
    std::optional<engine::Player> player;
    std::shared_ptr<RecordingNetSdk> sdk;
    std::optional<LineCapture> capture;
};

} // namespace nettest
