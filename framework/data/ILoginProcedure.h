#pragma once

#include "framework/data/AccountType.h"

#include <string>

namespace GameFramework {

struct LoginUserData;

/// The game's login procedure, through which the account manager reports login results. The
/// game provides Init and loginCallback; the other hooks do nothing unless overridden. While a
/// login runs the data models save nothing.
class ILoginProcedure {
public:
    virtual ~ILoginProcedure() = default;

    /// Account type of the current login; None until a login sets it. Main thread.
    static inline AccountType accountType = AccountType::None;
    /// Set when the account server answered that the login is no longer valid.
    static inline bool IsLoginInvalid = false;

    /// True while a login runs.
    bool IsLogining() const { return m_isLogining; }
    /// Sets the flag and switches saving of all data off (or back on) with it.
    void IsLogining(bool value);

    // Hooks, in slot order
    /// The server no longer accepts the login.
    virtual void LoginInvalid() {}
    /// The platform logged the user out.
    virtual void SdkLinginOutCallBack() {}
    /// The server no longer accepts the login, with its error code.
    virtual void LoginInvalid(int errorCode) { (void)errorCode; }
    virtual void Init(const std::string& first, const std::string& second) = 0;
    /// The platform's login answer: its code and the user text.
    virtual void loginCallback(int code, const std::string& userInfo) = 0;
    /// The platform's login answer with the user read from it.
    virtual void loginCallback3p0(int code, const LoginUserData& user) { (void)code, (void)user; }

private:
    bool m_isLogining = false;
};

} // namespace GameFramework
