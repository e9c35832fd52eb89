// The rules for the store-rating prompt: seven gates in order, each refusal one line; the
// rewarded rating for "3.4" and "3.5"; one prompt only; the dialog opened through ShowEvaluate_M.
#include "framework/data/GlobalData.h"
#include "framework/data/UserDataPrefs.h"
#include "sdk/tools/EvaluateUI.h"
#include "sdk/tools/IDriveEvaluateProcedure.h"
#include "sdk/user/AppUserManager.h"
#include "sdk/report/ReportManager.h"
#include "tests/sdk/SdkTestSupport.h"

#include <functional>

namespace {

using GameFramework::GlobalData;
using Sdk::AppUserManager;
using Sdk::EvaluateUI;

// Goes through the app singleton, so the lambdas in the gate table can change the phone without
// capturing anything or using their fixture argument.
platform::android::DeviceProfile& Phone() { return platform::android::AndroidApp::Instance().Profile(); }

/// A game's rewarded rating that writes down what reached it.
class GameRating : public Sdk::IDriveEvaluateProcedure {
public:
    // The three hooks in the order they ran. Begin, the star count and the delay before the reward
    // come from the base class, so these lines show what the base class decided.
    std::vector<std::string> calls;
    void OpenDirveEvaluateUI() override { calls.push_back("open"); }
    void SendReward() override { calls.push_back("reward"); }
    void CloseDirveEvaluateUI() override { calls.push_back("close"); }
};

class RatingPromptTest : public sdktest::SdkTest {
protected:
    // Starts with all gates open. A test then closes the one it is about, and a refusal can only
    // come from that one.
    void SetUp() override {
        SdkTest::SetUp();
        UseBuiltInResources();
        Sdk::ReportManager::useReportType = Sdk::UseReportType::ALL;
        // Every gate open.
        app.Profile().SetFact("getNetworkingStateStatic", 1);
        app.Profile().SetFact("isShowEvaluate", true);
        app.Profile().SetFact("getDesignModeStatic", 0);
        // Twice the threshold of 300 that User() sets, so the duration gate passes unless a test
        // lowers this value.
        app.Profile().SetFact("getDurationTimeStatic", 600);
        app.Profile().SetOnlineParam("pingjia2020", "2.5");
    }
    // Drops the open dialog and the stored preferences. The table tests also call this between
    // rows, where a rated flag or a shown day left by one row would close a gate for the next.
    void TearDown() override {
        EvaluateUI::Reset();
        GameFramework::UserDataPrefs::Reset();
        SdkTest::TearDown();
    }
    // Sets the threshold to 300 on each call; a test that needs another value has to set it
    // afterwards.
    AppUserManager& User() {
        StartSdk();
        AppUserManager* user = AppUserManager::Instance();
        EXPECT_NE(user, nullptr);
        user->SetFirstEvaluateTimes(300);
        return *user;
    }
    // Cast to int so that the count can be compared with plain literals without mixing signed and
    // unsigned.
    int Calls(const char* method) const { return static_cast<int>(app.CallsOf(method).size()); }
};

TEST_F(RatingPromptTest, UsageExample) {
    AppUserManager& user = User();
    EXPECT_TRUE(user.IsCanShowEvaluate());
    EXPECT_TRUE(Logged("App运行时长为[600],设置的评价第一次显示时间为[300] 是否显示评价[True]"));
    EXPECT_EQ(Calls("getOrganicInstallStatic"), 0) << "no rewarded rating for 2.5";
}

TEST_F(RatingPromptTest, EachGateRefusesWithItsLine) {
    struct Case {
        const char* name;
        std::function<void(RatingPromptTest&)> close;
        const char* line;
    };
    // Each row closes one gate and expects the line that belongs to it. "too early" lowers the
    // duration to 200, below the threshold of 300. The value 9.9 is refused as unknown, with a
    // line of its own, and not treated as 0.
    const Case cases[] = {
        {"network off", [](RatingPromptTest&) { Phone().SetFact("getNetworkingStateStatic", 0); }, "显示评价失败----网络未打开"},
        {"already rated", [](RatingPromptTest&) { GlobalData::IsShowEvaluate(1); }, "显示评价失败----已经弹出了评价"},
        {"shown today", [](RatingPromptTest&) { GlobalData::LastShowEvaluateUIDay(GlobalData::Day()); }, "显示评价失败----今天已经弹出了评价了"},
        {"switch closed", [](RatingPromptTest&) { Phone().SetFact("isShowEvaluate", false); }, "显示评价失败----评价开关被关闭"},
        {"parameter 0", [](RatingPromptTest&) { Phone().SetOnlineParam("pingjia2020", "0"); }, "显示评价失败----pingjia2020在线参数为0"},
        {"parameter outside the table", [](RatingPromptTest&) { Phone().SetOnlineParam("pingjia2020", "9.9"); },
         "显示评价失败----pingjia2020在线参数[9.9]无效"},
        {"review mode", [](RatingPromptTest&) { Phone().SetFact("getDesignModeStatic", 1); }, "显示评价失败----开了审核"},
        {"too early", [](RatingPromptTest&) { Phone().SetFact("getDurationTimeStatic", 200); }, "显示评价失败----时长还未达到"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // After SetUp, which would open the gate again, and before the SDK starts.
        c.close(*this);
        AppUserManager& user = User();
        EXPECT_FALSE(user.IsCanShowEvaluate());
        EXPECT_TRUE(Logged(c.line));
        // ShowEvaluate_M goes through the same gates, so asking it directly does not get round a
        // refusal.
        EXPECT_FALSE(user.ShowEvaluate_M(nullptr, {}));
        EXPECT_EQ(EvaluateUI::Instance(), nullptr) << "no dialog";
    }
}

// 0 measured against a threshold of 0 counts as reached. The threshold is set after User(), which
// would put it back to 300.
TEST_F(RatingPromptTest, AThresholdOfZeroAlwaysPasses) {
    app.Profile().SetFact("getDurationTimeStatic", 0);
    AppUserManager& user = User();
    user.SetFirstEvaluateTimes(0);
    EXPECT_TRUE(user.IsCanShowEvaluate());
}

// "3.4" and "3.5" ask for the rewarded rating. It starts only for a user known not to be organic,
// with a procedure set and no ordinary dialog shown before. If the platform cannot tell the kind
// of user, the ordinary dialog takes its place; the other obstacles refuse outright.
TEST_F(RatingPromptTest, RewardedRatingBranches) {
    struct Case {
        const char* name;
        const char* value;
        // In this table 0 is an organic user, -1 means the platform cannot tell, and 1 and 2 are
        // users who may get the rewarded rating.
        int install;  ///< getOrganicInstallStatic
        bool procedure;
        int shownBefore;
        bool result;
        bool begun;
        bool dialog;  ///< the ordinary dialog opens through ShowEvaluate_M
        const char* line;
    };
    const Case cases[] = {
        {"organic", "3.4", 0, true, 0, false, false, false, "显示激励评价失败----该用户是自然量用户"},
        {"platform cannot tell", "3.5", -1, true, 0, true, false, true, "在线参数配置了激励评价，但是平台获取不到用户类型。使用2.5评价"},
        {"no procedure", "3.4", 2, false, 0, false, false, false, "显示激励评价失败----激励评价流程未赋值，请调用:SetDriveEvaluateProcedure"},
        {"dialog shown before", "3.5", 2, true, 1, false, false, false, "显示激励评价失败----已经显示了普通评价"},
        {"rewarded 3.4", "3.4", 2, true, 0, true, true, false, "使用激励评价"},
        {"rewarded 3.5", "3.5", 1, true, 0, true, true, false, "使用激励评价"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        app.Profile().SetOnlineParam("pingjia2020", c.value);
        app.Profile().SetFact("getOrganicInstallStatic", c.install);
        GlobalData::ShowEvaluateUICount(c.shownBefore);
        AppUserManager& user = User();
        auto rating = std::make_shared<GameRating>();
        if (c.procedure) user.SetDriveEvaluateProcedure(rating);
        EXPECT_EQ(user.ShowEvaluate_M(nullptr, {}), c.result);
        EXPECT_TRUE(Logged(c.line));
        // Where no procedure is set, the recorder was never handed over, and its list has to be
        // empty as well.
        EXPECT_EQ(rating->calls, c.begun ? std::vector<std::string>{"open"} : std::vector<std::string>{});
        if (c.begun) {
            // The digit after the point is the number of stars asked for: "3.4" asks for 4 and
            // "3.5" for 5.
            EXPECT_EQ(rating->RewardStars(), std::string(c.value) == "3.4" ? 4 : 5);
        }
        EXPECT_EQ(EvaluateUI::Instance() != nullptr && EvaluateUI::Instance()->IsOpen(), c.dialog) << "one prompt only";
    }
}

TEST_F(RatingPromptTest, TheRewardedChoicePaysAfterFiveSecondsOnlyFromTheAskedStars) {
    app.Profile().SetOnlineParam("pingjia2020", "3.5");
    app.Profile().SetFact("getOrganicInstallStatic", 3);
    AppUserManager& user = User();
    auto low = std::make_shared<GameRating>();
    user.SetDriveEvaluateProcedure(low);
    // This query is more than a check: with a rewarded value it also begins the rating, which is
    // where the first "open" comes from.
    ASSERT_TRUE(user.IsCanShowEvaluate());
    user.DriveEvaluateUserChoise(4);
    Pass(6);
    EXPECT_EQ(low->calls, (std::vector<std::string>{"open", "close"})) << "4 of 5 stars: no store page, no reward";
    EXPECT_EQ(Calls("showEvaluate"), 0);
    // The user counts as having rated even though no reward was paid. The prompt gates would now
    // refuse, so the second half starts its procedure directly with Begin.
    EXPECT_EQ(GlobalData::IsShowEvaluate(), 1);
    EXPECT_TRUE(Logged("jilihaoping"));

    auto high = std::make_shared<GameRating>();
    user.SetDriveEvaluateProcedure(high);
    high->Begin("3.4");
    // 4 stars meet the 4 that "3.4" asks for, so the store page opens. The choice of 5 that
    // follows is ignored.
    user.DriveEvaluateUserChoise(4);
    user.DriveEvaluateUserChoise(5);
    EXPECT_EQ(Calls("showEvaluate"), 1) << "one choice per procedure";
    // After 2 seconds the rating is closed but not yet paid. The next 4 bring the total to 6, past
    // the five-second wait.
    Pass(2);
    EXPECT_EQ(high->calls, (std::vector<std::string>{"open", "close"}));
    Pass(4);
    EXPECT_EQ(high->calls, (std::vector<std::string>{"open", "close", "reward"}));
}

TEST_F(RatingPromptTest, AChoiceWithoutAProcedureOnlyLogs) {
    User().DriveEvaluateUserChoise(5);
    EXPECT_TRUE(Logged("激励评价流程未赋值，请调用:SetDriveEvaluateProcedure"));
    EXPECT_EQ(Calls("showEvaluate"), 0);
}

// All gates are open here; the refusal comes from the missing template. Domain 3 is shown as C in
// the log line.
TEST_F(RatingPromptTest, TheDomainFormWithoutItsTemplateWarnsAndRefuses) {
    AppUserManager& user = User();
    EXPECT_FALSE(user.ShowEvaluate_M(3, {}));
    EXPECT_TRUE(Logged("显示评价失败：请导入对应域名[C]的相应评价资源"));
}

// The explicit std::function type selects the one-argument form, and an empty function is
// accepted. The second request is stopped by the day gate and not by the rated gate before it, so
// opening the dialog does not count as having rated.
TEST_F(RatingPromptTest, TheGameFormOpensTheBuiltInDialogOncePerDay) {
    AppUserManager& user = User();
    EXPECT_TRUE(user.ShowEvaluate_M(std::function<void()>()));
    ASSERT_NE(EvaluateUI::Instance(), nullptr);
    EXPECT_TRUE(EvaluateUI::Instance()->IsOpen());
    EXPECT_EQ(GlobalData::ShowEvaluateUICount(), 1);
    EXPECT_FALSE(user.ShowEvaluate_M(std::function<void()>()));
    EXPECT_TRUE(Logged("显示评价失败----今天已经弹出了评价了"));
}

} // namespace
