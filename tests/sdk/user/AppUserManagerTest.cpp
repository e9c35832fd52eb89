// The account manager: the platform's login answers reaching the game's login procedure, the
// server-login answer's user type, the account server's token errors turning uploads off,
// cancellation, sharing and the pass-throughs with their call-log lines.
#include "framework/data/ILoginProcedure.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/net/shared/LoginUserData.h"
#include "sdk/hub/Util.h"
#include "sdk/user/AppUserManager.h"
#include "tests/sdk/SdkTestSupport.h"

#include <nlohmann/json.hpp>

namespace {

using GameFramework::AccountType;
using GameFramework::ILoginProcedure;
using Sdk::AppUserManager;

/// A game login procedure that writes down what reached it.
class GameLogin : public ILoginProcedure {
public:
    // One line per callback, in arrival order. Tests compare the whole list, so a repeated,
    // missing or out-of-order call fails as surely as a wrong code.
    std::vector<std::string> calls;
    // The user from the latest loginCallback3p0; it stays default-constructed until one arrives,
    // and a later answer overwrites it whole.
    GameFramework::LoginUserData user;
    void Init(const std::string&, const std::string&) override {}
    void loginCallback(int code, const std::string& info) override { calls.push_back("login " + std::to_string(code) + " " + info); }
    // The line carries only the code; the user is kept aside so that tests can compare its fields
    // one at a time.
    void loginCallback3p0(int code, const GameFramework::LoginUserData& u) override {
        calls.push_back("3p0 " + std::to_string(code));
        user = u;
    }
    // The two LoginInvalid overloads write different lines, so a test can tell which one ran and
    // in what order.
    void LoginInvalid() override { calls.push_back("invalid"); }
    void LoginInvalid(int code) override { calls.push_back("invalid " + std::to_string(code)); }
    void SdkLinginOutCallBack() override { calls.push_back("logged out"); }
};

class AppUserManagerTest : public sdktest::SdkTest {
protected:
    // Both values are static and outlive the fixture. Left as they were, an account type set by
    // one test would change what IsUseServer answers in the next.
    void TearDown() override {
        ILoginProcedure::accountType = AccountType::None;
        ILoginProcedure::IsLoginInvalid = false;
        SdkTest::TearDown();
    }
    // Starts the SDK and hands the current `login` to the manager. A test that wants a fresh
    // recorder must replace `login` before this call, and one that wants no procedure must clear
    // LoginProcedure after it.
    AppUserManager& User() {
        StartSdk();
        AppUserManager* user = AppUserManager::Instance();
        EXPECT_NE(user, nullptr);
        user->LoginProcedure = login;
        return *user;
    }
    // Runs the player after sending, so that callers can check the effects on the next line.
    void Answer(const std::string& method, const std::string& text) {
        app.Send(method, text);
        player.Run(2);
    }
    // Shared with the manager through LoginProcedure, so the test can still read the calls after
    // handing the object over.
    std::shared_ptr<GameLogin> login = std::make_shared<GameLogin>();
};

// One platform answer goes two ways: to the game's login procedure and to the callback given with
// the request, which is then dropped.
TEST_F(AppUserManagerTest, UsageExample) {
    AppUserManager& user = User();
    std::vector<std::string> answers;
    // The code is a string in the JSON and reaches both receivers as the integer 1. The userInfo
    // text is not JSON itself and is passed on unchanged.
    app.Profile().SetFact("loginComStatic", R"({"code":"1","userInfo":"{userId=42}"})");
    AppUserManager::LoginComStatic_Override(1, [&](int code, const std::string& info) { answers.push_back(std::to_string(code) + info); });
    player.Run(2);
    EXPECT_EQ(login->calls, std::vector<std::string>{"login 1 {userId=42}"});
    EXPECT_EQ(answers, std::vector<std::string>{"1{userId=42}"});
    EXPECT_FALSE(user.LoginCallBack) << "one-shot";
    EXPECT_TRUE(Logged("Login:收到登陆回调"));
    // The procedure did receive this text, so its absence here shows that the log leaves it out,
    // not that it was lost on the way.
    EXPECT_FALSE(Logged("userId=42")) << "no user text in the log";
}

// A login answer that cannot be used is still reported, as code 0 with empty info, so the game's
// login flow is not left waiting.
TEST_F(AppUserManagerTest, BadLoginAnswersReachTheProcedureWithCodeZero) {
    User();
    // A text cut in the middle, an array instead of an object, a code that is not a number, and no
    // text at all.
    for (const char* bad : {R"({"code":"1","userInfo":"{us)", "[1,2]", R"({"code":"x"})", ""}) {
        login->calls.clear();
        Answer("loginCallback", bad);
        // The trailing space is the recorder's separator in front of the empty info.
        EXPECT_EQ(login->calls, std::vector<std::string>{"login 0 "}) << bad;
    }
}

TEST_F(AppUserManagerTest, BadOrUnrequestedAnswersLogInNobody) {
    // The game sets no procedure: answers cut short, of the wrong kind or never asked for are
    // logged and change nothing of the account; share and achievement answers have no receiver.
    struct Case {
        const char* method;
        const char* text;
        const char* line;
    };
    // Each row names the line at which handling ends. The third row is well formed and gets as far
    // as the missing procedure, while the two before it stop at parsing. The row with type "1"
    // goes on to fetch the user text, which is where it fails.
    const Case cases[] = {
        {"loginCallback", R"({"code":"1","userInfo":"{userId=4)", "登录回调数据解析异常"},
        {"loginCallback", R"(["code",1])", "登录回调数据解析异常"},
        {"loginCallback", R"({"code":"1","userInfo":"{userId=42}"})", "登录流程为null"},
        {"serverLoginResultCallBack", R"({"type":"1")", "Login:3.0登陆回调不是JSON对象"},
        {"serverLoginResultCallBack", R"({"type":["1"]})", "Login:收到3.0登陆回调"},
        {"serverLoginResultCallBack", R"({"type":"1"})", "Login:登录异常，SDK返回的accountInfo账号信息为空"},
        {"shareCallback", R"({"result":"1"})", "no receiver on ROZOVAZadezev for shareCallback"},
        {"gameServiceUnlockAchievementsCallBack", R"({"id":"first_win")", "no receiver on ROZOVAZadezev"},
    };
    AppUserManager& user = User();
    user.LoginProcedure = nullptr;
    // The user text is cut off after the opening bracket of accountInfo. It holds a token so that
    // the loop can also check that a text that fails to parse is not copied into the log.
    app.Profile().SetFact("serverLoginGetUserInfoStatic", R"({"userId":"u7","token":"secret-token","accountInfo":[)");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.text);
        Answer(c.method, c.text);
        EXPECT_TRUE(Logged(c.line));
        EXPECT_EQ(ILoginProcedure::accountType, AccountType::None);
        EXPECT_FALSE(AppUserManager::IsUseServer());
        EXPECT_EQ(Sdk::Util::ReadLoginUserInfo(), nullptr) << "no login is stored";
        // "userId=4" is also the start of "userId=42", so this one check covers both login texts
        // in the table.
        EXPECT_FALSE(Logged("userId=4")) << "no user text in the log";
        EXPECT_FALSE(Logged("secret-token"));
    }
    // An answer nobody asked for reaches no one-shot receiver; the next request gets its own.
    std::vector<int> codes;
    app.Profile().SetFact("loginComStatic", R"({"code":"1")");
    AppUserManager::LoginComStatic_Override(1, [&](int code, const std::string&) { codes.push_back(code); });
    player.Run(2);
    // A single entry also shows that none of the earlier unrequested answers was held back and
    // given to this request.
    EXPECT_EQ(codes, std::vector<int>{0}) << "a cut answer to a request reads as code 0";
}

// The answer parses but carries no userInfo; with the procedure cleared it ends in a log line and
// not in a call through null.
TEST_F(AppUserManagerTest, WithoutAProcedureTheLoginAnswerIsLogged) {
    AppUserManager& user = User();
    user.LoginProcedure = nullptr;
    Answer("loginCallback", R"({"code":"1"})");
    EXPECT_TRUE(Logged("登录流程为null"));
}

// The platform's type and subType pair becomes the game's user type: 2 with 3 gives "7", for
// example. A subType without a mapping, here 4, gives an empty type but keeps the user id. Type 5
// gives "0" and takes the device id as the user id.
TEST_F(AppUserManagerTest, TheServerLoginAnswerMapsTheAccountType) {
    struct Case {
        int type, subType;
        const char* userType;
        const char* userId;
    };
    const Case cases[] = {{2, 1, "2", "u7"},  {2, 2, "1", "u7"},  {2, 3, "7", "u7"}, {2, 7, "8", "u7"},
                          {2, 8, "11", "u7"}, {5, 0, "0", "dev9"}, {2, 4, "", "u7"}};
    for (const Case& c : cases) {
        // Joins the pair into one number for the failure message: type 2 with subType 7 shows as
        // 27.
        SCOPED_TRACE(std::to_string(c.type * 10 + c.subType));
        // Restarts the fixture by hand so that each row gets a fresh SDK. The calls stay paired,
        // because the framework's own SetUp precedes the first TearDown here and its own TearDown
        // follows the last SetUp.
        TearDown();
        SetUp();
        // Must come before User(), which passes this object to the manager. With the old recorder
        // the calls of earlier rows would add up and the one-call check would fail.
        login = std::make_shared<GameLogin>();
        // The additional braces around the account make accountInfo an array with one object in
        // it.
        app.Profile().SetFact("serverLoginGetUserInfoStatic",
                              nlohmann::json{{"userId", "u7"}, {"token", "secret-token"},
                                             {"accountInfo", {{{"type", c.type}, {"subType", c.subType}, {"name", "n"}}}},
                                             {"userInfo", {{"deviceId", "dev9"}}}}
                                  .dump());
        User();
        // The message carries only the result type; the user is read from
        // serverLoginGetUserInfoStatic, so that fact has to be set first.
        Answer("serverLoginResultCallBack", R"({"type":"1"})");
        EXPECT_EQ(login->calls, std::vector<std::string>{"3p0 1"});
        EXPECT_EQ(login->user.type, c.userType);
        EXPECT_EQ(login->user.userId, c.userId);
        EXPECT_EQ(login->user.deviceId, "dev9");
        EXPECT_FALSE(Logged("secret-token")) << "the user text is left out of the call log";
    }
}

// A message that is not a JSON object never reaches the procedure. One that is an object does,
// even when the user text behind it is unusable, and then the user is left empty.
TEST_F(AppUserManagerTest, BadServerLoginAnswers) {
    User();
    Answer("serverLoginResultCallBack", "not json");
    EXPECT_TRUE(login->calls.empty()) << "not an object: ignored";
    app.Profile().SetFact("serverLoginGetUserInfoStatic", R"({"userId":"u","accountInfo":[]})");
    Answer("serverLoginResultCallBack", R"({"type":"1"})");
    EXPECT_TRUE(Logged("Login:登录异常，SDK返回的accountInfo账号信息为空"));
    EXPECT_EQ(login->user.type, "");
    // The text breaks off after "userInfo", so it fails as a whole: the numeric userId and the odd
    // type in it are never looked at.
    app.Profile().SetFact("serverLoginGetUserInfoStatic", R"({"userId":5,"accountInfo":[{"type":"x"}],"userInfo":)");
    Answer("serverLoginResultCallBack", R"({"type":"1"})");
    EXPECT_TRUE(Logged("Login:登录异常，SDK返回的accountInfo账号信息为空")) << "a cut user text reads as no keys";
    Answer("serverLoginResultCallBack", R"({"type":"2"})");
    // Two answers of type 1 and one of type 2. The "not json" message at the start added no entry.
    EXPECT_EQ(login->calls, (std::vector<std::string>{"3p0 1", "3p0 1", "3p0 2"}));
    EXPECT_EQ(login->user, GameFramework::LoginUserData{}) << "no user for a type other than 1";
}

// The message needs two arguments, the code and a text, and only the codes 1004, 1006 and 1019
// count as token errors.
TEST_F(AppUserManagerTest, TokenErrorsTurnTheServerOff) {
    User();
    // A tourist account uses the server, so the answer starts as true and a later false has to
    // come from the error message.
    ILoginProcedure::accountType = AccountType::Tourist;
    EXPECT_TRUE(AppUserManager::IsUseServer());
    GameFramework::MsgDispatcher::SendMessage("GF_HttpServerErrorCode", GameFramework::ObjectArray{1005, std::string("x")});
    // 1006 is a token error, but without its second argument the message is dropped.
    GameFramework::MsgDispatcher::SendMessage("GF_HttpServerErrorCode", GameFramework::ObjectArray{1006});
    EXPECT_TRUE(AppUserManager::IsUseServer()) << "another code, or one argument: ignored";
    EXPECT_TRUE(login->calls.empty());
    for (int code : {1004, 1006, 1019}) {
        // Clears the flag and the recorded calls before each code, so that the outcome of the
        // previous one cannot make this one pass.
        ILoginProcedure::IsLoginInvalid = false;
        login->calls.clear();
        GameFramework::MsgDispatcher::SendMessage("GF_HttpServerErrorCode", GameFramework::ObjectArray{code, std::string("bad token")});
        EXPECT_FALSE(AppUserManager::IsUseServer()) << code;
        // The overload without a code runs first, then the one with it: 1004 gives "invalid" and
        // then "invalid 1004".
        EXPECT_EQ(login->calls, (std::vector<std::string>{"invalid", "invalid " + std::to_string(code)}));
    }
}

// Runs without starting the SDK, since the answer needs only static state. IsLoginInvalid has to
// be false here, which TearDown sees to after each test.
TEST_F(AppUserManagerTest, IsUseServerByAccountType) {
    const std::pair<AccountType, bool> cases[] = {
        {AccountType::TryGame, false}, {AccountType::OnlyLogin, false}, {AccountType::None, false}, {AccountType::Tourist, true}, {AccountType::Account, true}};
    for (const auto& [type, used] : cases) {
        ILoginProcedure::accountType = type;
        EXPECT_EQ(AppUserManager::IsUseServer(), used) << static_cast<int>(type);
    }
}

// Cancelling an account removes what belongs to the account and keeps what belongs to the device.
// Both are saved beforehand so that the difference shows.
TEST_F(AppUserManagerTest, CancellationRaisesTheEventAndTellsTheProcedure) {
    AppUserManager& user = User();
    const std::vector<Sdk::Commodity> goods{{"NoAds", "0", 2, ""}};
    Sdk::Util::SaveCommodityInfo(goods);
    GameFramework::LoginUserData saved;
    saved.userId = "u1";
    Sdk::Util::SaveLoginUserInfo(saved);
    int raised = 0;
    // The id is the handle for unsubscribing. After it is removed below, a second answer leaves
    // the count at 1.
    const int id = user.AddLoginOutUserOver([&] { ++raised; });
    Answer("serverLoginUserOverCallBack", "{}");
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(login->calls, std::vector<std::string>{"logged out"});
    EXPECT_TRUE(Logged("收到注销回调：serverLoginUserOverCallBack"));
    EXPECT_TRUE(Logged("清空本地数据文件夹"));
    EXPECT_EQ(Sdk::Util::ReadLoginUserInfo(), nullptr) << "the account's login is gone";
    EXPECT_EQ(Sdk::Util::ReadCommodityInfo().size(), 1u) << "the device's owned goods are kept";
    user.RemoveLoginOutUserOver(id);
    Answer("serverLoginUserOverCallBack", "{}");
    EXPECT_EQ(raised, 1);
}

// The online parameter EnShare, when set, replaces the title given by the caller. The link is
// appended directly, so any space between them has to be part of the title, as in "Join me ". The
// second argument shows up in neither call.
TEST_F(AppUserManagerTest, ShowShareSharesTheOnlineTitleOrTheDefaultWithTheLink) {
    User();
    app.Profile().SetFact("getShareUrl", "https://s.example/x");
    AppUserManager::ShowShare("Play!", "ignored");
    app.Profile().SetOnlineParam("EnShare", "Join me ");
    AppUserManager::ShowShare("Play!", "ignored");
    const auto calls = app.CallsOf("shareText");
    // Has to stop the test on failure, because both entries are indexed below.
    ASSERT_EQ(calls.size(), 2u);
    // std::get throws on an argument of another type, so this also checks that every argument
    // passed is a string.
    const auto texts = [](const platform::android::JavaCall& call) {
        std::vector<std::string> out;
        for (const auto& a : call.args) out.push_back(std::get<std::string>(a));
        return out;
    };
    EXPECT_EQ(texts(calls[0]), (std::vector<std::string>{"Play!https://s.example/x", "Play!https://s.example/x", "https://s.example/x"}));
    EXPECT_EQ(texts(calls[1]), (std::vector<std::string>{"Join me https://s.example/x", "Join me https://s.example/x", "https://s.example/x"}));
}

// Each wrapper leaves a log line with its arguments or its result, except that the login call is
// logged by name alone because its arguments include a password.
TEST_F(AppUserManagerTest, PassThroughsWriteTheirLines) {
    User();
    app.Profile().SetFact("gameServiceIsShowAchievements", true);
    AppUserManager::GameServiceUnlockAchievements(1, "first_win", 2);
    AppUserManager::GameServiceShowAchievements();
    EXPECT_TRUE(AppUserManager::GameServiceIsShowAchievements());
    // Expected in the log as one JSON object with its keys in alphabetical order, so content comes
    // before title although title is passed first.
    AppUserManager::FirebaseDynamicLinks("t", "c", "p=1");
    AppUserManager::ShowShareApp(2, "T", "C", std::vector<std::string>{"a", "b"});
    AppUserManager::ServerNoUiLoginAppStatic("1", "open", "pa55word");
    for (const char* line : {"调用代理层gameServiceUnlockAchievements:atype[1]achievementId[first_win]increment[2]",
                             "调用代理层gameServiceShowAchievements:", "调用代理层gameServiceIsShowAchievements: 结果为:[True]",
                             R"(调用代理层gameShareDynamicLinks:aJson[{"content":"c","title":"t","urlparam":"p=1"}])", "调用安卓shareApp",
                             "调用安卓serverNoUiLoginAppStatic"})
        EXPECT_TRUE(Logged(line)) << line;
    EXPECT_FALSE(Logged("pa55word"));
    EXPECT_EQ(app.CallsOf("shareApp").size(), 1u);
}

// Both platform facts stay true throughout; IsVersionPackage alone turns the two answers to false.
TEST_F(AppUserManagerTest, TheVersionPackageHidesShareAndLogin) {
    User();
    app.Profile().SetFact("isShowShare", true);
    app.Profile().SetFact("showLogin", true);
    EXPECT_TRUE(AppUserManager::IsShowShare_Override());
    EXPECT_TRUE(AppUserManager::ShowLogin_Override());
    GameFramework::AppSetting::IsVersionPackage = true;
    EXPECT_FALSE(AppUserManager::IsShowShare_Override());
    EXPECT_FALSE(AppUserManager::ShowLogin_Override());
}

} // namespace
