// Permission prompts: thresholds from the online parameters, the choice by priority on each
// home-screen entry, and the tracking reward entry. An other-platform SDK stands in for the
// platform, which on the Android path answers neither permission.
#include "engine/ui/Button.h"
#include "framework/data/UserDataPrefs.h"
#include "sdk/start/FrameworkBridge.h"
#include "sdk/tools/IDFAEntryView.h"
#include "sdk/tools/PermissionMgr.h"
#include "tests/sdk/SdkTestSupport.h"

namespace {

using GameFramework::UserDataPrefs;
using Sdk::PermissionMgr;
using Sdk::PermissionType;

/// A platform that asks the player: it counts its prompts and answers with states a test sets.
class PromptingSdk : public Sdk::ISDK {
public:
    // The tests use -1 for a player not yet asked, 0 for tracking decided, 1 for allowed and 2 for
    // the state that hides the reward entry.
    int trackState = -1;
    // Stays 0 in these tests, so the notification permission remains missing and its prompt can
    // become due.
    int notificationAllowed = 0;
    // A prompt is counted but changes no state; a test sets trackState itself to play the player's
    // answer.
    int trackPrompts = 0;
    int notificationPrompts = 0;
    int designMode = 0;
    std::map<std::string, std::string> online;
    std::vector<std::string> events;

    std::int32_t GetATTrackStateStatic() override { return trackState; }
    void ShowAllowedUserATTrackStatic() override { ++trackPrompts; }
    std::int32_t IsAllowedUserNotificationStatic() override { return notificationAllowed; }
    void ShowAllowedUserNotificationStatic() override { ++notificationPrompts; }
    std::int32_t GetDesignModeStatic() override { return designMode; }
    // An absent parameter reads as empty text.
    std::string GetOnlineConfigParams(const std::string& param) override {
        auto it = online.find(param);
        return it == online.end() ? std::string() : it->second;
    }
    void OnEventOnlyOnce(const std::string& id, const std::string& label) override { events.push_back(id + " " + label); }
};

// Fixture that routes the permission questions to a PromptingSdk, so a test can script the answers
// and count the prompts. The permission list, the reward helper and the stored preferences are
// static state, and are therefore cleared on both sides of a test.
class PermissionTest : public sdktest::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        Sdk::InstallFrameworkBridge();
        UserDataPrefs::Reset();
        UserDataPrefs::OnInit();
        PermissionMgr::ResetPermissions();
        Sdk::IDFAHelper::Reset();
        GameFramework::AppSetting::EPlatformType = GameFramework::EReleasePlatform::RPWebGL_DY;
        // The game name completes the parameter key of the reward entry: Arena gives
        // IDFA_Game_Arena.
        GameFramework::AppSetting::MineGameName = "Arena";
        StartSdk();
        // Comes after StartSdk because the hub instance has to exist before it can take the
        // platform.
        Sdk::ROZOVAZadezev::Instance()->OtherPlatformSdk(sdk);
    }
    void TearDown() override {
        PermissionMgr::ResetPermissions();
        Sdk::IDFAHelper::Reset();
        UserDataPrefs::Reset();
        GameFramework::AppSetting::MineGameName.clear();
        SdkTest::TearDown();
        GameFramework::SdkServices::Install(nullptr);
    }
    // The fixture keeps its own pointer, so a test can change answers and read counts after the
    // hub has received the platform.
    std::shared_ptr<PromptingSdk> sdk = std::make_shared<PromptingSdk>();
};

// A parameter reads as entry_seconds, and both parts must be reached. An unreadable one falls back
// to the stored text, and with nothing stored to entry 1 at 0 seconds.
TEST_F(PermissionTest, TheNotificationPromptWaitsForTheThresholdsOfItsOnlineParameter) {
    const struct {
        const char* name;
        std::optional<std::string> param;
        std::string stored;
        int firstEntry;
        float firstSeconds;
    } cases[] = {
        {"3_120", "3_120", "", 3, 120},
        {"absent", std::nullopt, "", 1, 0},
        {"abc with stored 2_30", "abc", "2_30", 2, 30},
        {"abc with nothing stored", "abc", "", 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one fixture, so permissions, preferences and counts are emptied first.
        // Otherwise the 2_30 stored for the third case would become the fallback of the fourth.
        PermissionMgr::ResetPermissions();
        UserDataPrefs::DeleteAll();
        sdk->notificationPrompts = 0;
        sdk->online.clear();
        if (c.param) sdk->online["Notice_touchtime"] = *c.param;
        if (!c.stored.empty()) UserDataPrefs::SetString("GF_NoticeTouchtime", c.stored);
        PermissionMgr::DefineRequestPermission(PermissionType::Push);
        // Entries below either threshold run nothing.
        if (c.firstEntry > 1) PermissionMgr::TryRequestPermission(c.firstEntry - 1, c.firstSeconds + 1000);
        // For 3_120 the two refused tries are entry 2 at 1120 seconds and entry 8 at 119 seconds:
        // each fails one threshold while passing the other. Then entry 3 at exactly 120 seconds
        // prompts, so both limits are inclusive.
        if (c.firstSeconds > 0) PermissionMgr::TryRequestPermission(c.firstEntry + 5, c.firstSeconds - 1);
        EXPECT_EQ(sdk->notificationPrompts, 0);
        PermissionMgr::TryRequestPermission(c.firstEntry, c.firstSeconds);
        EXPECT_EQ(sdk->notificationPrompts, 1);
        EXPECT_EQ(UserDataPrefs::GetInt("GF_NoticeCount", 0), 1);
        // A readable parameter is saved, which is what makes it available as the fallback later.
        if (c.param == "3_120") {
            EXPECT_EQ(UserDataPrefs::GetString("GF_NoticeTouchtime", ""), "3_120");
        }
    }
}

TEST_F(PermissionTest, TheHigherPriorityRunsAndEqualPrioritiesKeepTheFirstDefined) {
    sdk->online["IDFA_touchtime"] = "1_0";
    PermissionMgr::DefineRequestPermission(PermissionType::Push);
    PermissionMgr::DefineRequestPermission(PermissionType::IDFA);
    PermissionMgr::DefineRequestPermission(PermissionType::IDFA);
    EXPECT_TRUE(Logged("权限申请错误---重复的权限申请=[IDFA]"));
    // Both permissions are due at entry 1, so priority decides: tracking runs although Push was
    // defined first, and this entry shows no second prompt.
    PermissionMgr::TryRequestPermission(1, 0);
    EXPECT_EQ(sdk->trackPrompts, 1);
    EXPECT_EQ(sdk->notificationPrompts, 0);
    // Once tracking is decided only the notification prompt is due.
    sdk->trackState = 0;
    PermissionMgr::TryRequestPermission(2, 5);
    EXPECT_EQ(sdk->trackPrompts, 1);
    EXPECT_EQ(sdk->notificationPrompts, 1);
}

TEST_F(PermissionTest, ReviewModeAsksForTrackingAtTheDefaultsAndNeverForNotifications) {
    sdk->designMode = 1;  // the platform reports review mode: DesignMode closed
    PermissionMgr::DefineRequestPermission(PermissionType::Push);
    PermissionMgr::DefineRequestPermission(PermissionType::IDFA);
    // No touch-time parameter is set here. Entry 1 is refused even at 100 seconds, while entry 2
    // at 60 seconds asks for tracking.
    PermissionMgr::TryRequestPermission(1, 100);
    EXPECT_EQ(sdk->trackPrompts, 0);
    PermissionMgr::TryRequestPermission(2, 60);
    EXPECT_EQ(sdk->trackPrompts, 1);
    EXPECT_EQ(sdk->notificationPrompts, 0);
    // A direct request skips the entry thresholds, but review mode still refuses it and logs the
    // refusal.
    PermissionMgr::ActivelyRequestPermission(PermissionType::Push);
    EXPECT_TRUE(Logged("审核开，不进行推送权限申请！！！！"));
}

TEST_F(PermissionTest, TheRewardEntryGrantsOnceWhenTrackingIsAllowedWhileItIsShown) {
    sdk->online["IDFA_Game_Arena"] = "1";
    sdk->trackState = -1;
    EXPECT_TRUE(Sdk::IDFAHelper::RefreshIDFAEnterState());
    auto* root = engine::GameObject::Create("IDFAEntry");
    auto* open = engine::GameObject::Create("Open");
    auto* receive = engine::GameObject::Create("Receive");
    auto* tips = engine::GameObject::Create("Tips");
    auto* view = root->AddComponent<Sdk::IDFAEntryView>();
    view->btnOpenIDFA = engine::Ref<engine::Button>(open->AddComponent<engine::Button>());
    view->btnReceiveAward = engine::Ref<engine::Button>(receive->AddComponent<engine::Button>());
    view->objReceiveTips = engine::Ref<engine::GameObject>(tips);
    int rewards = 0;
    view->ReceiveAwardCallBack = [&] { ++rewards; };
    // The first frame lets the view choose its buttons from the current state: open is shown,
    // receive is hidden.
    player.Step();
    EXPECT_TRUE(open->ActiveSelf());
    EXPECT_FALSE(receive->ActiveSelf());
    view->btnOpenIDFA->onClick.Invoke();
    EXPECT_EQ(sdk->trackPrompts, 1);
    sdk->trackState = 1;  // the player allows tracking
    // Nothing notifies the view of the new state, so it has to notice the change by itself as time
    // passes.
    Pass(1.5f);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(UserDataPrefs::GetInt("GF_ReceiveAward", 0), 1);
    EXPECT_TRUE(tips->ActiveSelf());
    EXPECT_FALSE(open->ActiveSelf());
    // Tracking is still allowed during these seconds, so a second grant would show up here.
    Pass(3);
    EXPECT_EQ(rewards, 1);
    // The next launch remembers the reward; a tracking state 2 hides everything.
    Sdk::IDFAHelper::Reset();
    // Reset drops the helper's memory, but the stored GF_ReceiveAward of 1 survives and keeps the
    // entry hidden.
    EXPECT_FALSE(Sdk::IDFAHelper::RefreshIDFAEnterState());
    sdk->trackState = 2;
    EXPECT_EQ(Sdk::IDFAHelper::RefreshState(), Sdk::TrackingRewardState::NoIDFA);
}

// The value 0 is not a quiet off switch: it is logged as a configuration error as well.
TEST_F(PermissionTest, AnEntryParameterOtherThan1KeepsTheEntryHidden) {
    sdk->online["IDFA_Game_Arena"] = "0";
    EXPECT_FALSE(Sdk::IDFAHelper::RefreshIDFAEnterState());
    EXPECT_TRUE(Logged("IDFA:在线参数配置错误"));
}

} // namespace
