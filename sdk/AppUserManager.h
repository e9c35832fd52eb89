#pragma once

#include <string>

namespace Sdk {

/// Accounts.
class AppUserManager {
public:
    /// Asks the platform side for its update dialog (nothing with the SDK switched off).
    static void ShowUpdateDalogStatic();
};

} // namespace Sdk
