#pragma once
// Helpers shared by the module host and boot chain tests: a console capture, a recording SDK
// layer and a fixture that puts every process-wide framework flag back before and after a test
// and gives each test a player whose persistent folder is a fresh temporary one.
#include "engine/app/Application.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Debug.h"
#include "engine/player/Player.h"
#include "framework/data/AppSetting.h"
#include "framework/data/Converter.h"
#include "framework/data/DataManagerPool.h"
#include "framework/data/GamePath.h"
#include "framework/data/GlobalData.h"
#include "framework/data/ILoginProcedure.h"
#include "framework/data/UserDataPrefs.h"
#include "framework/effects_audio/AudioManager.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/kernel/GameFrameModule.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/kernel/RunServices.h"
#include "framework/kernel/SdkServices.h"
#include "framework/kernel/StartupFailure.h"
#include "framework/net/server/GameDataVersionMgr.h"
#include "framework/net/server/HttpManager.h"
#include "framework/resources/ConfigRead.h"
#include "framework/startup/GameStartEntry.h"
#include "framework/startup/RegisterTypes.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace frameworktest {

/// One sequence of what happened, in order: console lines, hooks, SDK calls.
using Journal = std::vector<std::string>;

/// Text of a tagged CLog line after its "[<tag>:] </color>" label; empty when the line has another tag.
inline std::optional<std::string> TaggedText(const std::string& line, std::string_view tag) {
    const std::string label = "[" + std::string(tag) + ":] </color>";
    auto at = line.find(label);
    if (at == std::string::npos) return std::nullopt;
    return line.substr(at + label.size());
}

/// Collects the console lines written while it lives; GameTAG1 lines (the start-up log) also go
/// into an optional journal as their bare text.
class ConsoleCapture {
public:
    struct Line {
        std::string text;
        engine::LogType type;
    };

    explicit ConsoleCapture(Journal* journal = nullptr) : m_journal(journal) {
        m_id = engine::Debug::AddListener(
            [this](const std::string& text, engine::LogType type) {
                m_lines.push_back({text, type});
                if (!m_journal) return;
                if (auto game = TaggedText(text, "GameTAG1")) m_journal->push_back(*game);
            },
            false);
    }
    ~ConsoleCapture() { engine::Debug::RemoveListener(m_id); }
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    const std::vector<Line>& Lines() const { return m_lines; }
    void Clear() { m_lines.clear(); }
    /// Lines of that type containing `fragment`.
    int Count(engine::LogType type, std::string_view fragment) const {
        return static_cast<int>(std::count_if(m_lines.begin(), m_lines.end(), [&](const Line& l) {
            return l.type == type && l.text.find(fragment) != std::string::npos;
        }));
    }
    int Count(std::string_view fragment) const {
        return static_cast<int>(std::count_if(m_lines.begin(), m_lines.end(),
                                              [&](const Line& l) { return l.text.find(fragment) != std::string::npos; }));
    }
    /// Bare texts of the GameTAG1 lines, in order.
    std::vector<std::string> GameLines() const {
        std::vector<std::string> out;
        for (const auto& l : m_lines)
            if (auto game = TaggedText(l.text, "GameTAG1")) out.push_back(*game);
        return out;
    }

private:
    Journal* m_journal;
    int m_id = 0;
    std::vector<Line> m_lines;
};

/// The SDK layer as the framework sees it, writing "sdk:<call>" into a journal; answers are fields.
class RecordingSdk : public GameFramework::SdkServices {
public:
    explicit RecordingSdk(Journal* journal) : m_journal(journal) {}

    bool debugVer = true;
    bool supportLog = false;
    bool hasAds = false;
    bool homeOwnEngine = false;
    std::vector<std::pair<int, float>> permissionRequests;  ///< (home count, game seconds)
    /// Client errors reported, (code, text); kept out of the journal, which follows the chain.
    std::vector<std::pair<int, std::string>> clientErrors;
    /// Infos of the "user data saved" events.
    std::vector<std::string> savedUserDataReports;

    void InitSDK() override { Note("InitSDK"); }
    void SetGameId(int gameId) override { Note("SetGameId(" + std::to_string(gameId) + ")"); }
    void StartMineGame() override { Note("StartMineGame"); }
    void ReportGMLogOpen() override { Note("ReportGMLogOpen"); }
    void Reportclient_error(int code, const std::string& message) override { clientErrors.emplace_back(code, message); }
    void ReportSaveUserData(const std::string& info) override { savedUserDataReports.push_back(info); }
    void AppGameStart_Override() override { Note("AppGameStart_Override"); }
    bool IsSupportLogStatic() override { return supportLog; }
    void ShowToast(const std::string& message) override { Note("ShowToast(" + message + ")"); }
    bool IsDebugVer() override { return debugVer; }
    bool IsGameHomeOwnEngine() override { return homeOwnEngine; }
    void CloseIapProcedure() override { Note("CloseIapProcedure"); }
    bool HasAdsManager() override { return hasAds; }
    void SetAdsGameName(const std::string& name) override { Note("SetAdsGameName(" + name + ")"); }
    void HideBanner() override { Note("HideBanner"); }
    void ShowUpdateDalogStatic() override { Note("ShowUpdateDalogStatic"); }
    void TryRequestPermission(int enterHomeCount, float gameSeconds) override {
        permissionRequests.emplace_back(enterHomeCount, gameSeconds);
        Note("TryRequestPermission(" + std::to_string(enterHomeCount) + ")");
    }
    void PermissionShutdown() override { Note("PermissionShutdown"); }

private:
    void Note(std::string call) { m_journal->push_back("sdk:" + std::move(call)); }
    Journal* m_journal;
};

/// A module that writes "<ShortName>.<call>" into `RecordingModule::journal` and remembers
/// what it was given. Init completes at once unless `completeOnInit` is cleared.
class RecordingModule : public GameFramework::GameFrameModule {
public:
    static inline Journal* journal = nullptr;

    bool completeOnInit = true;
    GameFramework::ObjectArray initArgs;
    bool callbackSetDuringInit = false;
    int updates = 0;
    float lastElapse = -1.0f;
    float lastRealElapse = -1.0f;

    void Init(const GameFramework::ObjectArray& args) override {
        Note("Init");
        initArgs = args;
        callbackSetDuringInit = static_cast<bool>(initCallback);
        if (completeOnInit) FinishInit();
    }
    void Start() override { Note("Start"); }
    void Update(float elapseSeconds, float realElapseSeconds) override {
        ++updates;
        lastElapse = elapseSeconds;
        lastRealElapse = realElapseSeconds;
        Note("Update");
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void Shutdown() override { Note("Shutdown"); }

private:
    void Note(const char* call) {
        if (journal) journal->push_back(std::string(engine::ShortTypeName(GetTypeName())) + "." + call);
    }
};

/// Test modules of the framework's namespace, with the priorities the ordering tests need.
class TestModuleA : public RecordingModule {
    ENGINE_TYPE("GameFramework.TestModuleA")
public:
    int Priority() const override { return 30; }
};
class TestModuleB : public RecordingModule {
    ENGINE_TYPE("GameFramework.TestModuleB")
public:
    int Priority() const override { return 130; }
};
class TestModuleC : public RecordingModule {
    ENGINE_TYPE("GameFramework.TestModuleC")
public:
    int Priority() const override { return 60; }
};
class TestModuleD : public RecordingModule {
    ENGINE_TYPE("GameFramework.TestModuleD")
public:
    int Priority() const override { return 30; }
};

inline void RegisterTestModules() {
    auto& r = engine::TypeRegistry::Instance();
    r.Register<TestModuleA>().Base<GameFramework::GameFrameModule>();
    r.Register<TestModuleB>().Base<GameFramework::GameFrameModule>();
    r.Register<TestModuleC>().Base<GameFramework::GameFrameModule>();
    r.Register<TestModuleD>().Base<GameFramework::GameFrameModule>();
}

/// Every process-wide flag of the framework back at its default, the module host empty.
inline void ResetFrameworkState() {
    using namespace GameFramework;
    GameFrameEntry::disposableActions.clear();
    GameFrameEntry::Shutdown();
    GameFrameEntry::GameMenuSceneName.clear();
    GameFrameEntry::IsGoGameMenu = false;
    GameFrameEntry::EnterHomeCount = 0;
    MsgDispatcher::ClearEvent();
    AppSetting::Reset();
    GlobalData::ResetFlags();
    GameStartEntry::EnterGame = false;
    StartupFailure::Reset();
    CLog::SetIsShowLog(true);
    CLog::ActiveLogTag(CLog::DefaultActiveTags);
    UserDataPrefs::Reset();
    GamePath::Reset();
    GamePath::SetUserIdSource(nullptr);
    DataManagerPool::Instance()->Reset();
    ILoginProcedure::accountType = AccountType::None;
    ILoginProcedure::IsLoginInvalid = false;
    HttpManager::Reset();
    GameDataVersionMgr::Instance()->Reset();
    GamePath::findCount = 0;
    ConfigRead::Reset();
    Utility::Converter::ScreenDpi = 96.0f;
    AudioManager::Instance()->Destroy();
    SdkServices::Install(nullptr);
    engine::Culture::SetCurrent("zh-CN");
}

/// Fixture of the framework tests: resets the framework around the test, owns the player (with
/// a temporary persistent folder), a console capture feeding `journal`, and a recording SDK
/// layer (installed by default).
class FrameworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEcho(false);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "gf-kernel-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name();
        std::replace(name.begin(), name.end(), '/', '_');
        persistentFolder = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(persistentFolder);
        ResetFrameworkState();
        GameFramework::RegisterFrameworkTypes();
        RegisterTestModules();
        RecordingModule::journal = &journal;
        StartPlayer();
        sdk = std::make_shared<RecordingSdk>(&journal);
        GameFramework::SdkServices::Install(sdk);
        capture.emplace(&journal);
    }

    void TearDown() override {
        // Next-frame loads still waiting finish here, so no routine outlives the player.
        if (player) player->Run(2);
        ResetFrameworkState();
        // The player ends the run it booted; services made without a boot end here, after it.
        player.reset();
        GameFramework::RunServices::End();
        capture.reset();
        RecordingModule::journal = nullptr;
        std::error_code ignored;
        std::filesystem::remove_all(persistentFolder, ignored);
        engine::Debug::SetEcho(true);
    }

    /// Replaces the player (only one may exist); without a persistent folder of its own it
    /// gets the test's temporary one.
    void StartPlayer(engine::PlayerSettings settings = {}) {
        player.reset();
        if (settings.persistentDataPath.empty()) settings.persistentDataPath = persistentFolder.string();
        player.emplace(std::move(settings));
    }

    /// Entries of the journal that `keep` accepts, in order.
    template <class Pred>
    Journal JournalWhere(Pred keep) const {
        Journal out;
        std::copy_if(journal.begin(), journal.end(), std::back_inserter(out), keep);
        return out;
    }

    std::filesystem::path persistentFolder;  ///< the player's persistent folder, removed after the test
    Journal journal;
    std::optional<engine::Player> player;
    std::shared_ptr<RecordingSdk> sdk;
    std::optional<ConsoleCapture> capture;
};

} // namespace frameworktest
