#pragma once

#include "framework/data/AccountType.h"

namespace GameFramework {

/// A login procedure as the data layer sees it: the account type of the current login and
/// whether a login is running. While one runs the data models save nothing.
class ILoginProcedure {
public:
    virtual ~ILoginProcedure() = default;

    /// Account type of the current login; None until a login sets it. Main thread.
    static inline AccountType accountType = AccountType::None;

    /// True while a login runs.
    bool IsLogining() const { return m_isLogining; }
    /// Sets the flag and switches saving of all data off (or back on) with it.
    void IsLogining(bool value);

private:
    bool m_isLogining = false;
};

} // namespace GameFramework
