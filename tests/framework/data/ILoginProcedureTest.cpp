// The login procedure base: the game's procedure derives from it; the account type decides
// whether the server and the data models' server hook apply.
#include "framework/data/ILoginProcedure.h"
#include "framework/data/DataManagerPool.h"
#include "framework/net/shared/LoginUserData.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using GameFramework::AccountType;
using GameFramework::ILoginProcedure;

/// A game login procedure that writes down what reached it.
class GameLogin : public ILoginProcedure {
public:
    // Transcript in call order. A hook that is not overridden here leaves no entry.
    std::vector<std::string> calls;
    void Init(const std::string& a, const std::string& b) override { calls.push_back("Init " + a + " " + b); }
    void loginCallback(int code, const std::string& info) override { calls.push_back("login " + std::to_string(code) + " " + info); }
    void loginCallback3p0(int code, const GameFramework::LoginUserData& user) override {
        calls.push_back("login3p0 " + std::to_string(code) + " " + user.userId);
    }
};

class ILoginProcedureTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The account type, the invalid-login flag and the pool's saving switch are process-wide.
        // Without this reset a value set in one test would reach the next, and the checks of the
        // initial values would depend on test order.
        ILoginProcedure::accountType = AccountType::None;
        ILoginProcedure::IsLoginInvalid = false;
        GameFramework::DataManagerPool::SetSaveDisabled(false);
    }
};

TEST_F(ILoginProcedureTest, UsageExample) {
    GameLogin login;
    // The calls go through the base reference, so the entries also show that the hooks are
    // dispatched virtually.
    ILoginProcedure& base = login;
    base.Init("a", "b");
    base.loginCallback(1, "{userId=7}");
    GameFramework::LoginUserData user;
    user.userId = "7";
    base.loginCallback3p0(1, user);
    // Both forms of LoginInvalid and the SDK callback can be called on a game that does not
    // override them. They add nothing to the transcript, which therefore ends after three entries.
    base.LoginInvalid();
    base.LoginInvalid(1004);
    base.SdkLinginOutCallBack();
    EXPECT_EQ(login.calls, (std::vector<std::string>{"Init a b", "login 1 {userId=7}", "login3p0 1 7"}));
}

TEST_F(ILoginProcedureTest, AccountTypesKeepTheirValues) {
    // The comparisons of the account layer rely on these values.
    EXPECT_EQ(static_cast<int>(AccountType::TryGame), 1);
    EXPECT_EQ(static_cast<int>(AccountType::OnlyLogin), 2);
    EXPECT_EQ(static_cast<int>(AccountType::None), 10);
    EXPECT_EQ(static_cast<int>(AccountType::Tourist), 11);
    EXPECT_EQ(static_cast<int>(AccountType::Account), 12);
    EXPECT_EQ(ILoginProcedure::accountType, AccountType::None);
    EXPECT_FALSE(ILoginProcedure::IsLoginInvalid);
}

TEST_F(ILoginProcedureTest, ARunningLoginSwitchesTheGlobalSavingOff) {
    GameLogin login;
    // The setter is more than a stored flag: it also drives the pool's saving switch, on the way
    // in and on the way out.
    login.IsLogining(true);
    EXPECT_TRUE(login.IsLogining());
    EXPECT_TRUE(GameFramework::DataManagerPool::IsSaveDisabled());
    login.IsLogining(false);
    EXPECT_FALSE(GameFramework::DataManagerPool::IsSaveDisabled());
}

} // namespace
