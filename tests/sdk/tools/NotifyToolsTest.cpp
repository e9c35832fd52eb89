// Local notifications handed to the phone: the JSON object it receives and the id it clears.
#include "sdk/tools/SDKToolManager.h"

#include "tests/sdk/SdkTestSupport.h"

namespace {

using Sdk::NotifyData;
using Sdk::SDKToolManager;

// Checks how notification requests travel from the static tool calls to the simulated phone. The
// phone keeps two views: Notifies() logs the requests handed over, clears included, while
// Scheduled() holds what is still pending. The SDK layer is not started here; the static calls
// work without it.
class NotifyToolsTest : public sdktest::SdkTest {};

// Quotes in a text are escaped and the Chinese title stays as it is. An unset number gives 0, not
// null.
TEST_F(NotifyToolsTest, APartlySetRecordGivesAllEightKeysInOrderWithNullForTheUnsetTexts) {
    NotifyData data;
    data.notifyId = "n1";
    data.title = "标题";
    data.content = "a \"quoted\" text";
    data.startTimeStr = "2027-01-02 20:00";
    EXPECT_EQ(data.ToJson(), R"({"notifyId":"n1","content":"a \"quoted\" text","startTimeStr":"2027-01-02 20:00","repeatType":0,)"
                             R"("endTimeStr":null,"title":"标题","imgUrl":null,"mParams":null})");
}

TEST_F(NotifyToolsTest, CreateAndClearReachThePhoneWhichKeepsWhatIsScheduled) {
    NotifyData first;
    first.notifyId = "a";
    first.repeatType = 2;
    NotifyData second;
    second.notifyId = "b";
    SDKToolManager::CreateNotify(first);
    SDKToolManager::CreateNotify(second);
    ASSERT_EQ(app.Notifies().size(), 2u);
    EXPECT_EQ(app.Notifies()[0].method, "gameShowDelayNotify");
    EXPECT_EQ(app.Notifies()[0].text, first.ToJson());
    ASSERT_EQ(app.Scheduled().size(), 2u);

    // Clearing by id removes that one entry and leaves b; the empty id further down clears
    // whatever remains.
    SDKToolManager::ClearNotify("a");
    ASSERT_EQ(app.Scheduled().size(), 1u);
    EXPECT_EQ(app.Scheduled()[0].first, "b");
    SDKToolManager::ClearNotify("");
    EXPECT_TRUE(app.Scheduled().empty());
    EXPECT_EQ(app.Notifies().back().method, "gameClearLocalNotify");
    EXPECT_EQ(app.Notifies().back().text, "");
}

TEST_F(NotifyToolsTest, WithTheSdkLayerOffNothingReachesThePhone) {
    // The switch is read at call time, so setting it after SetUp is enough.
    GameFramework::AppSetting::IsIgnoreSDK = true;
    NotifyData data;
    data.notifyId = "a";
    SDKToolManager::CreateNotify(data);
    SDKToolManager::ClearNotify("a");
    EXPECT_TRUE(app.Notifies().empty());
    EXPECT_TRUE(app.CallsOf("gameShowDelayNotify").empty());
}

} // namespace
