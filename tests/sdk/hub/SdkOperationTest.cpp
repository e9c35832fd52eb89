// Operations of the SDK layer: a Java error in a platform call that the game or the framework
// makes straight from its frame ends that call alone, with a line naming the manager operation,
// and the empty answer; the frame and the next calls go on.
#include "engine/core/Behaviour.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/hub/AppInfoManager.h"
#include "sdk/hub/SdkOperation.h"
#include "sdk/iap/IapManager.h"
#include "sdk/report/ReportManager.h"
#include "sdk/tools/SDKToolManager.h"
#include "sdk/user/AppUserManager.h"
#include "tests/sdk/SdkTestSupport.h"

#include <algorithm>
#include <functional>

namespace {

using namespace sdktest;

/// A screen of the game that asks the platform a question every frame.
class AskingScreen : public engine::Behaviour {
    ENGINE_TYPE("SdkOperationTest.AskingScreen")

public:
    void Update() override {
        versions.push_back(Sdk::AppInfoManager::GetVersionName());
    }
    std::vector<std::string> versions;
};

class SdkOperationTest : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        StartSdk();
    }
};

struct DirectCall {
    const char* operation;  // the manager operation the line names
    const char* method;     // its Java method, broken for the test
    // Calls it as the game does; answers the result's text ("" for an action).
    std::function<std::string()> call;
    const char* empty;      // the empty answer's text
};

std::string Text(bool value) { return value ? "True" : "False"; }

TEST_F(SdkOperationTest, AJavaErrorInADirectCallEndsThatCallWithTheEmptyAnswer) {
    const std::vector<DirectCall> cases{
        {"AppInfoManager.GetVersionName", "getVersionName", [] { return Sdk::AppInfoManager::GetVersionName(); }, ""},
        {"AppInfoManager.GetOnlineConfigParams", "getOnlineConfigParams",
         [] { return Sdk::AppInfoManager::GetOnlineConfigParams("EnShare"); }, ""},
        {"AppInfoManager.GetDeviceLocalStatic", "getDeviceLocalStatic",
         [] { return std::to_string(Sdk::AppInfoManager::GetDeviceLocalStatic()); }, "0"},
        {"AppUserManager.GetUnderAgeLimitLevelStatic", "getUnderAgeLimitLevelStatic",
         [] { return std::to_string(Sdk::AppUserManager::GetUnderAgeLimitLevelStatic()); }, "0"},
        {"SDKToolManager.GetAppInfoPageVersion", "getAppInfoPageVersion",
         [] { return std::to_string(Sdk::SDKToolManager::GetAppInfoPageVersion()); }, "0"},
        {"IapManager.IsNeedResotreStatic", "isNeedResotreStatic", [] { return Text(Sdk::IapManager::IsNeedResotreStatic()); }, "False"},
        {"IapManager.StartRestoreStatic", "startRestoreStatic",
         [] {
             Sdk::IapManager::StartRestoreStatic();
             return std::string();
         },
         ""},
        {"ReportManager.OnEvent", "onEvent",
         [] {
             Sdk::ReportManager::Instance()->OnEvent("level", "1");
             return std::string();
         },
         ""},
        {"AdsManager.IsVideoReadyStatic", "isVideoReadyStatic", [] { return Text(Sdk::AdsManager::Instance()->IsVideoReadyStatic()); },
         "False"},
    };
    for (const DirectCall& c : cases) {
        SCOPED_TRACE(c.operation);
        const std::string working = c.call();

        app.Break(c.method);
        lines.clear();
        std::string answer = "not answered";
        EXPECT_NO_THROW(answer = c.call());
        EXPECT_TRUE(Logged(std::string("SDK操作异常结束：") + c.operation + " java.lang.IllegalStateException: " + c.method));
        EXPECT_EQ(answer, c.empty);
        EXPECT_FALSE(Sdk::SdkOperation::IsOpen());

        app.Break(c.method, false);
        lines.clear();
        EXPECT_EQ(c.call(), working);
        EXPECT_FALSE(Logged("SDK操作异常结束："));
    }
}

// The game's frame goes on: the screen keeps asking, each broken frame gets the empty answer.
TEST_F(SdkOperationTest, TheFrameOfTheCallingScreenGoesOn) {
    auto* screen = engine::GameObject::Create("AskingScreen")->AddComponent<AskingScreen>();
    player.Run(2);
    ASSERT_FALSE(screen->versions.empty());
    const std::string version = screen->versions.back();
    ASSERT_FALSE(version.empty());
    const std::size_t before = screen->versions.size();

    lines.clear();
    app.Break("getVersionName");
    player.Run(3);
    app.Break("getVersionName", false);
    player.Run(1);
    ASSERT_EQ(screen->versions.size(), before + 4);
    EXPECT_EQ(std::vector<std::string>(screen->versions.begin() + static_cast<std::ptrdiff_t>(before), screen->versions.end()),
              (std::vector<std::string>{"", "", "", version}));
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("SDK操作异常结束：AppInfoManager.GetVersionName") != std::string::npos; }),
              3);
}

// Inside an operation (here a phone answer) the error goes on to that operation's end, which
// names it: the answer stops there.
TEST_F(SdkOperationTest, InsideAnOperationTheErrorEndsThatOperation) {
    app.Break("getOnlineConfigParams");
    lines.clear();
    ASSERT_TRUE(Sdk::SdkOperation::Run("Test.Answer", [] {
        Sdk::AppInfoManager::GetOnlineConfigParams("EnShare");
        ADD_FAILURE() << "the operation went on after the error";
    }) == false);
    EXPECT_TRUE(Logged("SDK操作异常结束：Test.Answer java.lang.IllegalStateException: getOnlineConfigParams"));
    EXPECT_FALSE(Logged("SDK操作异常结束：AppInfoManager.GetOnlineConfigParams"));
    EXPECT_FALSE(Sdk::SdkOperation::IsOpen());
}

TEST(SdkOperationName, IsTheClassAndMethodOfTheSignature) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"static std::string Sdk::AppInfoManager::GetVersionName()", "AppInfoManager.GetVersionName"},
        {"static void Sdk::IapManager::StartRestoreStatic()", "IapManager.StartRestoreStatic"},
        {"Sdk::AppUserManager::IsShowShare()::<lambda()>", "AppUserManager.IsShowShare"},
        {"Sdk::AppInfoManager::GetVersionName()::{lambda()#1}", "AppInfoManager.GetVersionName"},
        {"Sdk::IapManager::HasUnFinishOrderStatic(std::string const&)::{lambda()#1}::operator()() const::{lambda()#2}",
         "IapManager.HasUnFinishOrderStatic"},
        {"Sdk::(anonymous namespace)::Poll()::{lambda()#1}", "Poll"},
        {"std::function<void(int)> Sdk::ReportManager::Listener(const std::map<int, int>&)", "ReportManager.Listener"},
        {"bool Sdk::AdsManager::IsVideoReadyStatic() const", "AdsManager.IsVideoReadyStatic"},
        {"int main()", "main"},
        {"", ""},
    };
    for (const auto& [signature, name] : cases) EXPECT_EQ(Sdk::SdkOperation::NameOf(signature), name) << signature;
}

namespace named {
struct Manager {
    static const std::type_info& Site() {
        auto call = [] { return 1; };
        return typeid(call);
    }
};
} // namespace named

TEST(SdkOperationName, OfALambdaIsTheFunctionItIsWrittenIn) {
    EXPECT_EQ(Sdk::SdkOperation::NameOfSite(named::Manager::Site()), "named.Manager.Site");
}

} // namespace
