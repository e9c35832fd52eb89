#pragma once

namespace GameFramework {

/// Account type of the current login. Values above 9 keep local data files; above 10 use the
/// account server.
enum class AccountType {
    TryGame = 1,    ///< a trial without an account: nothing is written to disk
    OnlyLogin = 2,  ///< a login that keeps no local data
    None = 10,      ///< no login has set a type yet
    Tourist = 11,   ///< a guest account on the server
    Account = 12,   ///< a full account on the server
};

} // namespace GameFramework
