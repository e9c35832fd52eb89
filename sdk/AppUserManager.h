#pragma once

#include <string>

namespace Sdk {

/// Accounts.
class AppUserManager {
public:
    /// Asks the platform side for its update dialog (nothing with the SDK switched off).
    static void ShowUpdateDalogStatic();
    /// Non-zero when an under-age limit level applies, as the platform side reports it.
    static int GetUnderAgeLimitLevelStatic() { return underAgeLimitLevel; }
    /// The platform side's under-age limit level; 0 without one.
    static inline int underAgeLimitLevel = 0;
};

} // namespace Sdk
