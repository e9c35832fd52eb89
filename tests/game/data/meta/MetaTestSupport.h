#pragma once
// The meta controllers over a booted saved record: the time and UI modules, stand-in screens
// registered under the names the controllers open (when the real screens are not in the
// build), the tables the controllers read, a clock the test moves, and what the phone's
// analytics side received.
#include "tests/game/data/save/SaveTestSupport.h"
#include "tests/game/data/config/ConfigBundleSupport.h"

#include "engine/app/PlayerPrefs.h"
#include "engine/core/TypeRegistry.h"
#include "engine/time/WallClock.h"
#include "framework/data/AppSetting.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/kernel/TimeModule.h"
#include "framework/kernel/UpdateManager.h"
#include "framework/resources/ResourcesModule.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/UIModule.h"
#include "game/data/config/OnlineDataConfig.h"
#include "game/data/hub/GameCtrl.h"
#include "game/support/TimeUtils.h"
#include "engine/time/Time.h"
#include "platform/android/AndroidApp.h"
#include "sdk/report/ReportManager.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace metatest {

using namespace savetest;
using namespace Proj_ylm;
using GameFramework::ObjectArray;

#define METATEST_SCREEN(Name)                                \
    class Fake##Name : public GameFramework::BaseUI {        \
        ENGINE_TYPE("Proj_ylm." #Name)                       \
    public:                                                  \
        void Refresh() override {}                           \
    };

METATEST_SCREEN(GameOverUI)
METATEST_SCREEN(KillRankUI)
METATEST_SCREEN(KillRankOverUI)
METATEST_SCREEN(CommonPropUI)
METATEST_SCREEN(WinPackUI)
METATEST_SCREEN(DevilAngelUI)
METATEST_SCREEN(TimelimitPackUI)
METATEST_SCREEN(RemoveADTipUI)
METATEST_SCREEN(InsertPackUI)
METATEST_SCREEN(LoadVideoUI)
#undef METATEST_SCREEN

/// Registers the stand-in of `T` unless a screen of that name is already registered.
template <class T>
void RegisterStandIn() {
    auto& registry = engine::TypeRegistry::Instance();
    if (!registry.Find(T::StaticTypeName())) registry.Register<T>().template Base<GameFramework::BaseUI>();
}

/// One analytics event as the phone received it.
struct Event {
    std::string id;
    nlohmann::json props;
};

class MetaTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        RegisterStandIn<FakeGameOverUI>();
        RegisterStandIn<FakeKillRankUI>();
        RegisterStandIn<FakeKillRankOverUI>();
        RegisterStandIn<FakeCommonPropUI>();
        RegisterStandIn<FakeWinPackUI>();
        RegisterStandIn<FakeDevilAngelUI>();
        RegisterStandIn<FakeTimelimitPackUI>();
        RegisterStandIn<FakeRemoveADTipUI>();
        RegisterStandIn<FakeInsertPackUI>();
        RegisterStandIn<FakeLoadVideoUI>();
        engine::PlayerPrefs::SetInt("isLocal", 1);  // the device clock, which the test moves
        SetClock(1767225600000);                    // 2026-01-01 00:00 UTC
        GameFramework::AppSetting::IsIgnoreSDK = false;
        Sdk::ReportManager::useReportType = Sdk::UseReportType::ALL;
        OnlineDataConfig::Release();
        m_bundle = configsupport::UseConfigBundle();
        ConfigMgr::I()->Initialize();
        Boot();
        auto* time = GameFramework::GameFrameEntry::GetModule<GameFramework::TimeModule>();
        GameFramework::GameFrameEntry::Initialize(time, nullptr);
        GameFramework::GameFrameEntry::GetModule<GameFramework::UIModule>();
        GameFramework::GameFrameEntry::Start();
        Sdk::ReportManager::Instance();
        app().ClearCalls();
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        GameFramework::GameFrameEntry::ShutdownModule<GameFramework::UIModule>();
        if (GameFramework::GameFrameEntry::HaveModule<GameFramework::ResourcesModule>())
            GameFramework::GameFrameEntry::ShutdownModule<GameFramework::ResourcesModule>();
        GameFramework::GameFrameEntry::ShutdownModule<GameFramework::TimeModule>();
        engine::WallClock::SetSource({});
        engine::PlayerPrefs::DeleteAll();
        app().Reset();
        OnlineDataConfig::Release();
        SaveTest::TearDown();
    }

    static platform::android::AndroidApp& app() { return platform::android::AndroidApp::Instance(); }

    /// The wall clock stands at `unixMs` until moved.
    void SetClock(std::int64_t unixMs) {
        m_clockMs = unixMs;
        engine::WallClock::SetSource([this] { return std::chrono::system_clock::time_point(std::chrono::milliseconds(m_clockMs)); });
    }
    void AdvanceClock(std::int64_t ms) { m_clockMs += ms; }
    /// Stores the pause time as the meta hub does when the app loses focus.
    static void StorePauseTime() { MVRModule::GameData()->OfflineTime(MVR::TimeUtils::GetUTCTimeZone()); }
    std::int64_t ClockMs() const { return m_clockMs; }

    /// Frames of 1/60 s with the framework modules ticked before each, the wall clock moving along.
    void Frames(int frames) {
        const float seconds = player->Settings().frameSeconds;
        for (int i = 0; i < frames; ++i) {
            GameFramework::GameFrameEntry::Update(seconds * engine::Time::TimeScale(), seconds);
            player->Step();
            m_clockMs += static_cast<std::int64_t>(seconds * 1000.0f);
        }
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
    /// Frames until `done` holds, at most `limit`; the frames it took (-1 when it never held).
    int FramesUntil(const std::function<bool()>& done, int limit = 6000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return i;
            Frames(1);
        }
        return done() ? limit : -1;
    }

    static GameFramework::UIModule* UI() { return MVRModule::UI(); }
    static bool IsOpen(const std::string& name) { return UI()->GetUI(name) != nullptr; }
    static void Close(const std::string& name) { UI()->CloseForName(name); }
    /// The names of the open screens, in the order they opened.
    static std::vector<std::string> OpenScreens() {
        std::vector<std::string> out;
        for (const auto& [name, ui] : UI()->UIList()) out.push_back(name);
        return out;
    }

    /// The new-style analytics events the phone received since the last read.
    std::vector<Event> Received() {
        std::vector<Event> out;
        for (const auto& call : app().Calls()) {
            if (call.method != "onNewEvent" || call.args.empty()) continue;
            Event e{std::get<std::string>(call.args[0]), nlohmann::json::object()};
            if (call.args.size() > 1) e.props = nlohmann::json::parse(std::get<std::string>(call.args[1]));
            out.push_back(std::move(e));
        }
        app().ClearCalls();
        return out;
    }
    /// The events named `id` among those received.
    std::vector<Event> ReceivedOf(const std::string& id) {
        std::vector<Event> out;
        for (Event& e : Received())
            if (e.id == id) out.push_back(std::move(e));
        return out;
    }

    static MVRLoaclDataManager* Local() { return MVRModule::LocalData(); }
    static MVRGameDataManage* Game() { return MVRModule::GameData(); }
    static OnlineDataConfig* Online() { return OnlineDataConfig::I(); }

private:
    std::int64_t m_clockMs = 0;
    std::shared_ptr<engine::AssetBundle> m_bundle;
};

} // namespace metatest
