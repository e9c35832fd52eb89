#pragma once

#include <string>

namespace Sdk {

/// The purchase facade.
class IapManager {
public:
    static IapManager* Instance();
    /// Drops the active purchase procedure.
    void CloseIapProcedure() { m_hasProcedure = false; }
    /// Purchases are supported on this device (switch `isSupportIap`).
    static bool IsSupportPayStatic() { return false; }
    /// Earlier purchases may need restoring (switch `isNeedResotre`).
    static bool IsNeedResotreStatic() { return false; }
    /// Restores earlier purchases.
    static void StartRestoreStatic() {}

private:
    bool m_hasProcedure = false;
};

} // namespace Sdk
